// Measures each program from its start to its first painted frame, against a bare Qt window with
// one line of text started the same way: instructions (one run under callgrind, steady from run
// to run), the median wall time and the peak memory, each as a ratio to that bare window, and
// whether each ratio holds its target. A bare empty window stays in the table for reference.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr double instructionTarget = 1.2;
constexpr double timeTarget = 1.2;
constexpr double memoryTarget = 1.05;
constexpr int rounds = 31;

struct Run {
    double milliseconds;
    double cpuMilliseconds;
    long peakKilobytes;
};

// Starts `argv` with its output thrown away; the child's id, or none.
std::optional<pid_t> spawnQuietly(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return failed ? std::nullopt : std::optional(child);
}

bool runOnce(const std::string& program, Run& run)
{
    const auto start = std::chrono::steady_clock::now();
    const std::optional<pid_t> child = spawnQuietly({program});
    int status = 0;
    rusage usage{};
    if (!child || wait4(*child, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    run.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.peakKilobytes = usage.ru_maxrss;
    return true;
}

// Instructions from the start to the call that leaves after the first painted frame: callgrind
// writes what it counted up to there as a part of its own, so the tear-down after it (freeing
// the font set-up alone costs millions) is not counted.
std::optional<double> instructions(const std::string& program, const std::filesystem::path& folder)
{
    const std::string out = (folder / "callgrind.%p").string();
    const std::optional<pid_t> child =
        spawnQuietly({"valgrind", "--tool=callgrind", "--dump-before=QCoreApplication::exit*",
                      "--callgrind-out-file=" + out, program});
    int status = 0;
    if (!child || waitpid(*child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::ifstream part(folder / ("callgrind." + std::to_string(*child) + ".1"));
    std::optional<double> counted;
    for (std::string line; std::getline(part, line);)
        if (line.rfind("totals:", 0) == 0)
            counted = std::stod(line.substr(7));
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().filename().string().rfind("callgrind.", 0) == 0)
            std::filesystem::remove(file.path());
    return counted;
}

template <class T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const char* verdict(double ratio, double target) { return ratio <= target ? "holds" : "OVER"; }

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s EMPTY_WINDOW TEXT_WINDOW PROGRAM...\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("FORM_EXIT_WHEN_SHOWN", "1", 1);
    // Qt wants a runtime directory of the user's own; callgrind's counts go there too.
    char folderName[] = "/tmp/startup-benchmark-XXXXXX";
    if (!mkdtemp(folderName)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path folder = folderName;
    if (!std::getenv("XDG_RUNTIME_DIR"))
        setenv("XDG_RUNTIME_DIR", folderName, 1);

    const int programs = argc - 1;
    const int yardstick = 1; // the bare window with text
    std::vector<std::string> names;
    for (int i = 0; i < programs; ++i) {
        const std::string path = argv[i + 1];
        names.push_back(path.substr(path.find_last_of('/') + 1));
    }

    std::fprintf(stderr, "Counting instructions under callgrind...\n");
    std::vector<std::optional<double>> counts;
    for (int i = 0; i < programs; ++i)
        counts.push_back(instructions(argv[i + 1], folder));
    if (!counts[yardstick])
        std::fprintf(stderr, "No instruction counts: is valgrind installed (scripts/setup)?\n");

    // Round after round over all programs, so a busy moment of the machine touches them alike.
    std::fprintf(stderr, "Starting each program %d times...\n", rounds);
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

    const double bareTime = median(times[yardstick]);
    const double bareMemory = double(median(peaks[yardstick]));
    std::printf("Against %s, in one run; targets: instructions to the first painted frame %.2fx, median wall "
                "time %.2fx, peak memory %.2fx\n",
                names[yardstick].c_str(), instructionTarget, timeTarget, memoryTarget);
    std::printf("%-17s %12s %6s %5s %9s %6s %5s %9s %10s %6s %5s\n", "program", "instructions", "ratio", "", "wall ms",
                "ratio", "", "(cpu ms)", "peak KiB", "ratio", "");
    int held[3] = {0, 0, 0};
    int measured = 0;
    for (int i = 0; i < programs; ++i) {
        const bool bare = i <= yardstick;
        const std::optional<double> instructionRatio =
            counts[i] && counts[yardstick] ? std::optional(*counts[i] / *counts[yardstick]) : std::nullopt;
        const double timeRatio = median(times[i]) / bareTime;
        const double memoryRatio = double(median(peaks[i])) / bareMemory;
        if (instructionRatio)
            std::printf("%-17s %10.1f M %6.2f %5s", names[i].c_str(), *counts[i] / 1e6, *instructionRatio,
                        bare ? "" : verdict(*instructionRatio, instructionTarget));
        else
            std::printf("%-17s %12s %6s %5s", names[i].c_str(), "-", "-", "");
        std::printf(" %9.1f %6.2f %5s %9.1f %10ld %6.2f %5s\n", median(times[i]), timeRatio,
                    bare ? "" : verdict(timeRatio, timeTarget), median(cpuTimes[i]), median(peaks[i]), memoryRatio,
                    bare ? "" : verdict(memoryRatio, memoryTarget));
        if (bare)
            continue;
        ++measured;
        held[0] += instructionRatio && *instructionRatio <= instructionTarget;
        held[1] += timeRatio <= timeTarget;
        held[2] += memoryRatio <= memoryTarget;
    }
    std::printf("Targets held by the %d programs: instructions %d, wall time %d, peak memory %d%s\n", measured, held[0],
                held[1], held[2],
                held[0] == measured && held[1] == measured && held[2] == measured ? " (all hold)" : "");
    std::filesystem::remove_all(folder);
    return 0;
}
