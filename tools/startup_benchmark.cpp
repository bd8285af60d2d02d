// Measures how long each program takes to show its first window and leave, and its peak memory,
// against a bare Qt window started the same way. Prints the medians and both ratios.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double milliseconds;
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
    if (!std::getenv("XDG_RUNTIME_DIR"))
        setenv("XDG_RUNTIME_DIR", "/tmp", 1);

    // Round after round over all programs, so a busy moment of the machine touches them alike.
    const int rounds = 15;
    const int programs = argc - 1;
    std::vector<std::vector<double>> times(programs);
    std::vector<std::vector<long>> peaks(programs);
    for (int round = 0; round < rounds; ++round)
        for (int i = 0; i < programs; ++i) {
            Run run{};
            if (!runOnce(argv[i + 1], run)) {
                std::fprintf(stderr, "%s did not start and leave cleanly\n", argv[i + 1]);
                return 1;
            }
            times[i].push_back(run.milliseconds);
            peaks[i].push_back(run.peakKilobytes);
        }

    const double bareTime = median(times[0]);
    const long bareMemory = median(peaks[0]);
    std::printf("%-12s %9s %9s %11s %9s\n", "program", "start ms", "ratio", "peak KiB", "ratio");
    bool within = true;
    for (int i = 0; i < programs; ++i) {
        const double timeRatio = median(times[i]) / bareTime;
        const double memoryRatio = double(median(peaks[i])) / double(bareMemory);
        std::string name = argv[i + 1];
        name = name.substr(name.find_last_of('/') + 1);
        std::printf("%-12s %9.1f %9.2f %11ld %9.2f\n", name.c_str(), median(times[i]), timeRatio, median(peaks[i]),
                    memoryRatio);
        if (name.rfind("bare", 0) != 0)
            within = within && timeRatio <= 1.2 && memoryRatio <= 1.2;
    }
    std::printf(within ? "every program within 1.2x of the bare window\n" : "some program above 1.2x of the bare window\n");
    return 0;
}
