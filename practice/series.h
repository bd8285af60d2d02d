#pragma once

// A series of tasks that its number, level, length and topics fully decide, and one pass
// through it with its score. Plain C++, no Qt.

#include "levels.h"
#include "outcome.h"
#include "tasks.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vjezbe {

inline constexpr std::uint32_t largestSeriesNumber = 999999;
inline constexpr std::array<int, 3> seriesLengths{5, 10, 20};

struct SeriesSettings {
    std::uint32_t number = 1; // 1 to largestSeriesNumber
    Level level = Level::Easy;
    int length = 10;                // one of seriesLengths
    std::bitset<topicCount> topics; // indexed by Topic; at least one
    friend bool operator==(const SeriesSettings&, const SeriesSettings&) = default;
};

// Every topic, lako, ten tasks: what the start window shows before the pupil changes it, and
// what the teacher's listing takes for an option not given.
SeriesSettings defaultSettings(std::uint32_t number);

struct Series {
    SeriesSettings settings;
    std::vector<Task> tasks;
};

// The series the settings decide, the same on every machine. Refused, with the start window's
// message, when no topic is ticked or the number or length is not one of the allowed.
form::Outcome<Series> makeSeries(const SeriesSettings& settings);

// A new series number for an empty number box: different at every call, not reproducible.
std::uint32_t drawSeriesNumber();

// "Nova serija": the same topics, level and length under a new number, never the one just done.
SeriesSettings withNewNumber(SeriesSettings settings);

// The series number typed in the start window; blank text takes the drawn one.
form::Outcome<std::uint32_t> chooseSeriesNumber(std::string_view typed, std::uint32_t drawn);

// The series' own generator, splitmix64 written out, so that no library's sequence can change
// which tasks a number gives.
class SeriesRandom {
public:
    explicit SeriesRandom(std::uint64_t seed)
        : state_(seed)
    {
    }
    std::uint64_t next();
    int below(int count);           // 0 to count - 1
    int between(int low, int high); // both included

private:
    std::uint64_t state_;
};

struct Summary {
    std::string total;               // "Tačnih odgovora: 7 od 10"
    std::vector<std::string> topics; // "Paralelna veza: 2 od 3", for each topic of the pass
    std::vector<std::string> missed; // "4. Pretvorite binarni broj 1011 u dekadni. Tačan odgovor: 11"
};

// One pass through a series (or through its missed tasks): which task is shown, the verdicts,
// the score. An answer with a hint changes nothing; a task's first verdict is the one counted.
class Practice {
public:
    explicit Practice(Series series); // a series with at least one task

    const Series& series() const { return series_; }
    const Task& task() const;         // the current task; the last one once finished
    std::string seriesText() const;   // "Serija 4711, kod K7M4QX2A"
    std::string progressText() const; // "Zadatak 3 od 10"
    std::string scoreText() const;    // "Tačno: 2 od 3"

    Checked answer(const std::vector<Answer>& answers);
    bool answered() const; // the current task has its verdict
    // On to the next task, once the current one has its verdict; false (and nothing changes) before.
    bool next();
    bool finished() const { return current_ >= series_.tasks.size(); }

    Summary summary() const;
    // Task i's verdict and the answer that got it; none before it is answered.
    const std::optional<Verdict>& verdict(std::size_t i) const { return verdicts_[i]; }
    const std::vector<Answer>& answerGiven(std::size_t i) const { return answers_[i]; }
    // Task i's number in the whole series: a pass through the missed tasks keeps their numbers.
    std::size_t taskNumber(std::size_t i) const { return numbers_[i]; }
    // A pass through the missed tasks of a series rather than the whole series.
    bool repeat() const { return repeat_; }

    // "Ponovi netačne": a new pass through the tasks answered wrongly; none when there are none.
    std::optional<Practice> missed() const;

private:
    Series series_;
    std::vector<std::optional<Verdict>> verdicts_;
    std::vector<std::vector<Answer>> answers_;
    std::vector<std::size_t> numbers_;
    bool repeat_ = false;
    std::size_t current_ = 0;
};

} // namespace vjezbe
