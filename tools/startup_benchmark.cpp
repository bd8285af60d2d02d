// Measures how long each program takes to show its first window and leave, and its peak memory,
// against a bare Qt window started the same way. Prints the medians and both ratios.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double milliseconds;
    double cpuMilliseconds;
    long peakKilobytes;
};

bool runOnce(const std::string& program, Run& run)
{
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    run.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.peakKilobytes = usage.ru_maxrss;
    return true;
}

template <class T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BARE_WINDOW [REFERENCE...] PROGRAM...\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("FORM_EXIT_WHEN_SHOWN", "1", 1);
    // Qt wants a runtime directory of the user's own.
    char runtimeDirectory[] = "/tmp/startup-benchmark-XXXXXX";
    const bool ownRuntimeDirectory = !std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtimeDirectory);
    if (ownRuntimeDirectory)
        setenv("XDG_RUNTIME_DIR", runtimeDirectory, 1);

    // Round after round over all programs, so a busy moment of the machine touches them alike.
    const int rounds = 31;
    const int programs = argc - 1;
    std::vector<std::vector<double>> times(programs), cpuTimes(programs);
    std::vector<std::vector<long>> peaks(programs);
    for (int round = 0; round < rounds; ++round)
        for (int i = 0; i < programs; ++i) {
            Run run{};
            if (!runOnce(argv[i + 1], run)) {
                std::fprintf(stderr, "%s did not start and leave cleanly\n", argv[i + 1]);
                return 1;
            }
            times[i].push_back(run.milliseconds);
            cpuTimes[i].push_back(run.cpuMilliseconds);
            peaks[i].push_back(run.peakKilobytes);
        }

    const double bareTime = median(times[0]);
    const long bareMemory = median(peaks[0]);
    std::printf("%-16s %9s %7s %9s %11s %7s\n", "program", "start ms", "ratio", "(cpu ms)", "peak KiB", "ratio");
    bool within = true;
    for (int i = 0; i < programs; ++i) {
        const double timeRatio = median(times[i]) / bareTime;
        const double memoryRatio = double(median(peaks[i])) / double(bareMemory);
        std::string name = argv[i + 1];
        name = name.substr(name.find_last_of('/') + 1);
        std::printf("%-16s %9.1f %7.2f %9.1f %11ld %7.2f\n", name.c_str(), median(times[i]), timeRatio,
                    median(cpuTimes[i]), median(peaks[i]), memoryRatio);
        if (name.rfind("bare", 0) != 0)
            within = within && timeRatio <= 1.2 && memoryRatio <= 1.2;
    }
    std::printf(within ? "every program within 1.2x of the bare window\n" : "some program above 1.2x of the bare window\n");
    if (ownRuntimeDirectory)
        std::filesystem::remove_all(runtimeDirectory);
    return 0;
}
