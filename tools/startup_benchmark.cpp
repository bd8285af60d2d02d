// Measures each program from its start to its first painted frame, against a bare Qt window with
// one line of text started the same way: instructions (one run under callgrind, steady from run
// to run), the median wall time and the peak memory, each as a ratio to that bare window, and
// whether each ratio holds its target. A bare empty window stays in the table for reference.
//
// With --check RECORDS it counts the instructions alone and fails when a program's ratio has grown
// more than allowedGrowth above its record; with --record RECORDS it writes today's ratios as the
// records. Counts do not depend on the machine's load, so the test command can hold them.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr double instructionTarget = 1.2;
constexpr double timeTarget = 1.2;
constexpr double memoryTarget = 1.05;
constexpr int rounds = 31;
constexpr double allowedGrowth = 0.10;
constexpr const char* refreshCommand = "cmake --build build --target startup_records";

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
// the font set-up alone costs millions) is not counted. The programs run side by side, as many at
// once as there are processors: a count does not depend on the load. None for a program that did
// not start and leave cleanly.
std::vector<std::optional<double>> instructions(const std::vector<std::string>& programs,
                                                const std::filesystem::path& folder)
{
    const std::size_t slots = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::optional<double>> counts(programs.size());
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    while (next < programs.size() || !running.empty()) {
        if (next < programs.size() && running.size() < slots) {
            const std::string out = (folder / "callgrind.%p").string();
            const std::optional<pid_t> child =
                spawnQuietly({"valgrind", "--tool=callgrind", "--dump-before=QCoreApplication::exit*",
                              "--callgrind-out-file=" + out, programs[next]});
            if (child)
                running[*child] = next;
            ++next;
            continue;
        }
        int status = 0;
        const pid_t child = wait(&status);
        if (child < 0)
            break;
        const auto program = running.find(child);
        if (program == running.end())
            continue;
        const std::string prefix = "callgrind." + std::to_string(child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            std::ifstream part(folder / (prefix + ".1"));
            for (std::string line; std::getline(part, line);)
                if (line.rfind("totals:", 0) == 0)
                    counts[program->second] = std::stod(line.substr(7));
        }
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const std::string name = file.path().filename().string();
            if (name == prefix || name.rfind(prefix + ".", 0) == 0)
                std::filesystem::remove(file.path());
        }
        running.erase(program);
    }
    return counts;
}

template <class T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const char* verdict(double ratio, double target) { return ratio <= target ? "holds" : "OVER"; }

std::string nameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The records: a program's name and its ratio on each line; '#' starts a comment.
std::map<std::string, double> readRecords(const std::filesystem::path& file)
{
    std::map<std::string, double> records;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string name;
        double ratio = 0;
        if (fields >> name >> ratio)
            records[name] = ratio;
    }
    return records;
}

// Each program's count over the bare window's, the first of the windows counted.
struct Ratios {
    std::vector<std::string> names;
    std::vector<double> ratios;
    double bare = 0;
};

std::optional<Ratios> ratios(const std::vector<std::string>& windows, const std::filesystem::path& folder)
{
    std::fprintf(stderr, "Counting instructions under callgrind...\n");
    const std::vector<std::optional<double>> counts = instructions(windows, folder);
    bool counted = true;
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (!counts[i]) {
            std::fprintf(stderr,
                         "No instruction count for %s: it did not start and leave cleanly under valgrind "
                         "(is valgrind installed? scripts/setup installs it)\n",
                         nameOf(windows[i]).c_str());
            counted = false;
        }
    if (!counted)
        return std::nullopt;
    Ratios result{.bare = *counts[0]};
    for (std::size_t i = 1; i < windows.size(); ++i) {
        result.names.push_back(nameOf(windows[i]));
        result.ratios.push_back(*counts[i] / result.bare);
    }
    return result;
}

int record(const std::filesystem::path& file, const std::vector<std::string>& windows,
           const std::filesystem::path& folder)
{
    const std::optional<Ratios> today = ratios(windows, folder);
    if (!today)
        return 1;
    std::ofstream out(file);
    out << "# Each program's instructions to its first painted frame, as a ratio to a bare Qt window with one\n"
           "# line of text (callgrind's counts, RelWithDebInfo build). The test startup_instructions fails when\n"
           "# a ratio grows more than "
        << std::lround(allowedGrowth * 100) << " % above its record. Written by: " << refreshCommand << "\n";
    char line[64];
    for (std::size_t i = 0; i < today->names.size(); ++i) {
        std::snprintf(line, sizeof line, "%-10s %.3f\n", today->names[i].c_str(), today->ratios[i]);
        out << line;
        std::printf("%-17s %.3f\n", today->names[i].c_str(), today->ratios[i]);
    }
    if (!out.flush()) {
        std::fprintf(stderr, "Could not write %s\n", file.c_str());
        return 1;
    }
    std::printf("Recorded in %s\n", file.c_str());
    return 0;
}

int check(const std::filesystem::path& file, const std::vector<std::string>& windows,
          const std::filesystem::path& folder)
{
    const std::map<std::string, double> records = readRecords(file);
    const std::optional<Ratios> today = ratios(windows, folder);
    if (!today)
        return 1;
    std::printf("Instructions to the first painted frame against %s (%.1f M); a ratio may grow %ld %% above its "
                "record\n",
                nameOf(windows[0]).c_str(), today->bare / 1e6, std::lround(allowedGrowth * 100));
    std::printf("%-17s %6s %7s %6s\n", "program", "ratio", "record", "limit");
    std::vector<std::string> failures;
    for (std::size_t i = 0; i < today->names.size(); ++i) {
        const std::string& name = today->names[i];
        const double ratio = today->ratios[i];
        const auto found = records.find(name);
        if (found == records.end()) {
            std::printf("%-17s %6.3f %7s %6s  NO RECORD\n", name.c_str(), ratio, "-", "-");
            failures.push_back(name + " has no record in " + file.string() + ".");
            continue;
        }
        const double limit = found->second * (1 + allowedGrowth);
        const bool holds = ratio <= limit;
        std::printf("%-17s %6.3f %7.3f %6.3f  %s\n", name.c_str(), ratio, found->second, limit,
                    holds ? (ratio < found->second / (1 + allowedGrowth) ? "holds, well below its record" : "holds")
                          : "OVER");
        if (!holds) {
            char message[256];
            std::snprintf(message, sizeof message,
                          "%s's start-up costs %.3f times the bare window's instructions, over its limit %.3f "
                          "(its record %.3f and %ld %%).",
                          name.c_str(), ratio, limit, found->second, std::lround(allowedGrowth * 100));
            failures.push_back(message);
        }
    }
    for (const std::string& failure : failures)
        std::printf("FAILED: %s\n", failure.c_str());
    if (!failures.empty())
        std::printf("Find what the start-up now does more. If the cost is meant, or a program is new, refresh the "
                    "records (%s) and commit %s.\n",
                    refreshCommand, file.c_str());
    return failures.empty() ? 0 : 1;
}

int benchmark(const std::vector<std::string>& paths, const std::filesystem::path& folder)
{
    const int programs = int(paths.size());
    const int yardstick = 1; // the bare window with text
    std::vector<std::string> names;
    for (const std::string& path : paths)
        names.push_back(nameOf(path));

    std::fprintf(stderr, "Counting instructions under callgrind...\n");
    const std::vector<std::optional<double>> counts = instructions(paths, folder);
    if (!counts[yardstick])
        std::fprintf(stderr, "No instruction counts: is valgrind installed (scripts/setup)?\n");

    // Round after round over all programs, so a busy moment of the machine touches them alike.
    std::fprintf(stderr, "Starting each program %d times...\n", rounds);
    std::vector<std::vector<double>> times(programs), cpuTimes(programs);
    std::vector<std::vector<long>> peaks(programs);
    for (int round = 0; round < rounds; ++round)
        for (int i = 0; i < programs; ++i) {
            Run run{};
            if (!runOnce(paths[i], run)) {
                std::fprintf(stderr, "%s did not start and leave cleanly\n", paths[i].c_str());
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
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const bool guard = mode == "--check" || mode == "--record";
    const int first = guard ? 3 : 1; // the first window's argument
    if (argc < first + (guard ? 2 : 3)) {
        std::fprintf(stderr,
                     "usage: %s EMPTY_WINDOW TEXT_WINDOW PROGRAM...\n"
                     "       %s --check|--record RECORDS TEXT_WINDOW PROGRAM...\n",
                     argv[0], argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("FORM_EXIT_WHEN_SHOWN", "1", 1);
    // One locale wherever it runs, so the records hold on every machine.
    setenv("LC_ALL", "C.UTF-8", 1);
    // Qt wants a runtime directory of the user's own; callgrind's counts go there too.
    char folderName[] = "/tmp/startup-benchmark-XXXXXX";
    if (!mkdtemp(folderName)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path folder = folderName;
    if (!std::getenv("XDG_RUNTIME_DIR"))
        setenv("XDG_RUNTIME_DIR", folderName, 1);

    const std::vector<std::string> windows(argv + first, argv + argc);
    const int result = mode == "--check"    ? check(argv[2], windows, folder)
                       : mode == "--record" ? record(argv[2], windows, folder)
                                            : benchmark(windows, folder);
    std::filesystem::remove_all(folder);
    return result;
}
