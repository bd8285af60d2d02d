/*
 * Builds a series of tasks from its settings alone and runs one pass through it. makeSeries checks
 * the settings and seeds SeriesRandom from them. It orders the topics in shuffled rounds and draws
 * each task's givens within the level's ranges, redrawing until the answers are as exact as the
 * level asks. It also redraws tasks whose sentence already came up. Practice keeps a cursor and
 * one verdict and one answer slot per task: answer stores only a task's first Verdict, next moves
 * on only once the current task has it, and missed makes a new pass from the wrongly answered
 * tasks. The number that seeds a series comes from drawSeriesNumber, withNewNumber or
 * chooseSeriesNumber.
 */
#include "series.h"

#include "code.h"

#include "colour_code.h"
#include "language.h"
#include "value.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>

namespace vjezbe {
namespace {

constexpr const char* title = SAY_LATER("Vjezbe", "Vježbe");
// Shared by makeSeries and chooseSeriesNumber, so a bad number is refused with the same words
// whether it was typed or came with the settings.
constexpr const char* numberRule = SAY_LATER("Vjezbe", "Broj serije je cijeli broj od 1 do 999999.");

// The two-digit values of the E series, 6, 12 or 24 a decade.
const std::vector<int>& eSeries(int perDecade)
{
    static const std::vector<int> e6{10, 15, 22, 33, 47, 68};
    static const std::vector<int> e12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
    static const std::vector<int> e24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
    // Any count other than 6 or 12 gives the E24 values.
    return perDecade == 6 ? e6 : perDecade == 12 ? e12 : e24;
}

// Every setting in its own bits, so that different settings never share a seed.
std::uint64_t seedOf(const SeriesSettings& settings)
{
    // The number takes bits 0–19 (999999 is below 2^20), the level bits 20–21, the length bits
    // 22–26 and the topics bit 27 on. The fields stay apart as long as the level fits two bits and
    // the length five.
    return std::uint64_t(settings.number) | std::uint64_t(settings.level) << 20 | std::uint64_t(settings.length) << 22 |
           std::uint64_t(settings.topics.to_ulong()) << 27;
}

template <class T> void shuffle(std::vector<T>& items, SeriesRandom& random)
{
    // Fisher–Yates from the back: the last of the first i items is swapped with one of those i, so
    // each order is drawn alike when below is even.
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[std::size_t(random.below(int(i)))]);
}

// Each ticked topic equally often: rounds of all of them, each round in its own order.
std::vector<Topic> topicOrder(const SeriesSettings& settings, SeriesRandom& random)
{
    // The ticked topics in Topic order; each round starts from this before it is shuffled.
    std::vector<Topic> ticked;
    for (int topic = 0; topic < topicCount; ++topic)
        if (settings.topics[std::size_t(topic)])
            ticked.push_back(Topic(topic));
    std::vector<Topic> order;
    // Needs at least one ticked topic, and makeSeries refuses none before it gets here. With three
    // ticked and length 10 the rounds give 3, 3, 3 and one from the fourth, so topic counts differ
    // by at most one.
    while (order.size() < std::size_t(settings.length)) {
        std::vector<Topic> round = ticked;
        shuffle(round, random);
        for (Topic topic : round)
            if (order.size() < std::size_t(settings.length))
                order.push_back(topic);
    }
    return order;
}

ColourGiven drawColour(bool toValue, const LevelRanges& ranges, SeriesRandom& random)
{
    const std::vector<int>& values = eSeries(ranges.colourSeries);
    const int value = values[std::size_t(random.below(int(values.size())))];
    const int exponent = random.between(ranges.colourExponent.low, ranges.colourExponent.high);
    // A two-digit value becomes the first two bands, so 47 gives 4 and 7. The exponent picks the
    // multiplier row, and the tolerance is drawn among its entries.
    return {toValue,
            {value / 10, value % 10, vovezuzod::rowForExponent(exponent).value(),
             random.below(vovezuzod::toleranceEntries)}};
}

std::vector<Fraction> drawResistances(const ResistanceSource& source, int count, SeriesRandom& random)
{
    std::vector<Fraction> ohms;
    // An eSeries of 0 means whole ohms drawn evenly over wholeOhms, with no E values.
    if (source.eSeries == 0) {
        for (int i = 0; i < count; ++i)
            ohms.push_back(random.between(source.wholeOhms.low, source.wholeOhms.high));
        return ohms;
    }
    const std::vector<int>& values = eSeries(source.eSeries);
    // The exponent window is at most spread wide and inside the level's span. With exponents 1 to
    // 5 and spread 2, lowest is drawn from 1 to 3 and highest is lowest + 2. A spread wider than
    // the span gives the whole span.
    const int lowest =
        random.between(source.exponent.low, std::max(source.exponent.low, source.exponent.high - source.spread));
    const int highest = std::min(source.exponent.high, lowest + source.spread);
    for (int i = 0; i < count; ++i) {
        const int value = values[std::size_t(random.below(int(values.size())))];
        // An E value times a power of ten in the window: 47 with exponent 1 gives 470 Ω.
        ohms.push_back(value * powerOfTen(random.between(lowest, highest)));
    }
    return ohms;
}

// Whether the task's computed answers are as exact as the level asks, in the asked units.
bool exactAsAsked(const Task& task, Exactness exactness)
{
    // Each field is judged in the unit it asks for, so 0.5 A asked in mA counts as the whole 500.
    return std::all_of(task.fields.begin(), task.fields.end(), [exactness](const AnswerField& field) {
        const Fraction number = inUnit(field.value, field.unit);
        switch (exactness) {
        case Exactness::Whole:
            return number.isWhole();
        case Exactness::Hundredths:
            return hasDecimals(number, 2);
        case Exactness::TwoDecimals:
            return true;
        }
        // Reached only for an Exactness value outside the named ones.
        return true;
    });
}

// Rounded branch currents that add up to the rounded total, so that a pupil who rounds each
// to two decimals is right every way round, and the working's sum adds up as shown.
bool roundsAlike(const Task& task)
{
    // Only a task with three fields (two branch currents and the total) is checked. Two currents
    // of 1/3 A round to 0.33 each and add to 0.66, while the total 2/3 rounds to 0.67, so that
    // draw is refused.
    if (task.fields.size() != 3)
        return true;
    const auto hundredths = [&](std::size_t i) {
        return rounded(inUnit(task.fields[i].value, task.fields[i].unit), 2);
    };
    return hundredths(0) + hundredths(1) == hundredths(2);
}

constexpr int attempts = 1000;

Given drawParallel(const LevelRanges& ranges, SeriesRandom& random)
{
    // Drawn once, before the loop, so every retry keeps the same number of resistors.
    const int count = random.between(ranges.resistorCount.low, ranges.resistorCount.high);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        ParallelGiven given{drawResistances(ranges.parallelResistors, count, random)};
        if (exactAsAsked(makeTask(given), ranges.parallelTotal))
            return given;
    }
    // Never reached with the table's spans; equal resistors of count × k ohms total k ohms.
    return ParallelGiven{std::vector<Fraction>(std::size_t(count), count * 10)};
}

Given drawKirchhoff(const LevelRanges& ranges, SeriesRandom& random)
{
    // Volts and both resistances are redrawn together on each attempt.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const Fraction volts = random.between(ranges.volts.low, ranges.volts.high);
        const std::vector<Fraction> ohms = drawResistances(ranges.branchResistors, 2, random);
        const KirchhoffGiven given{volts, ohms[0], ohms[1]};
        const Task task = makeTask(given);
        if (exactAsAsked(task, ranges.currents) && roundsAlike(task))
            return given;
    }
    // Never reached with the table's spans; 10 V on two 10 Ω resistors gives whole amperes.
    return KirchhoffGiven{10, 10, 10};
}

Given drawGiven(Topic topic, const LevelRanges& ranges, SeriesRandom& random)
{
    // Every draw moves the shared generator on, so the order of draws here and in the helpers
    // decides which tasks a number gives.
    switch (topic) {
    case Topic::ColoursToValue:
        return drawColour(true, ranges, random);
    case Topic::ValueToColours:
        return drawColour(false, ranges, random);
    case Topic::Parallel:
        return drawParallel(ranges, random);
    case Topic::Kirchhoff:
        return drawKirchhoff(ranges, random);
    case Topic::Binary:
        // The direction is drawn before the number; below(2) == 0 is the flag ConversionGiven
        // takes second.
        return ConversionGiven{2, random.below(2) == 0, random.between(ranges.binary.low, ranges.binary.high)};
    case Topic::Octal:
        return ConversionGiven{8, random.below(2) == 0, random.between(ranges.octal.low, ranges.octal.high)};
    case Topic::Hexadecimal:
        return ConversionGiven{16, random.below(2) == 0,
                               random.between(ranges.hexadecimal.low, ranges.hexadecimal.high)};
    }
    // Reached only for a Topic value outside the named ones.
    return ConversionGiven{};
}

form::Refusal refusal(const char* message)
{
    // Both the message and the title are looked up in the current language when the refusal is
    // made.
    return {language::say("Vjezbe", message), language::say("Vjezbe", title)};
}

} // namespace

std::uint64_t SeriesRandom::next()
{
    // The state moves on by a fixed odd step and each new state is mixed into the output, so one
    // seed always gives one sequence.
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// With count 6 the top 32 bits h give h·6 >> 32, in 0 to 5. A count of 0 or less is taken as 1 and
// always gives 0.
int SeriesRandom::below(int count)
{
    // The high 32 bits scaled to the count: no division, and a bias far below anything seen.
    return int(((next() >> 32) * std::uint64_t(std::max(count, 1))) >> 32);
}

// between(3, 3) gives 3. When high is below low, below gets a count of 0 or less and the result is
// low.
int SeriesRandom::between(int low, int high) { return low + below(high - low + 1); }

SeriesSettings defaultSettings(std::uint32_t number)
{
    // The designated initialiser keeps the struct's other defaults, Easy and ten tasks; the topics
    // are then all ticked.
    SeriesSettings settings{.number = number};
    settings.topics.set();
    return settings;
}

form::Outcome<Series> makeSeries(const SeriesSettings& settings)
{
    // The checks run in this order, so settings wrong in several ways get the message of the
    // first.
    if (settings.topics.none())
        return refusal(SAY_LATER("Vjezbe", "Označite barem jednu temu."));
    if (std::find(seriesLengths.begin(), seriesLengths.end(), settings.length) == seriesLengths.end())
        return refusal(SAY_LATER("Vjezbe", "Serija ima 5, 10 ili 20 zadataka."));
    if (settings.number < 1 || settings.number > largestSeriesNumber)
        return refusal(numberRule);
    const int level = static_cast<int>(settings.level);
    // A Level can carry any int, so it is range-checked before it indexes levelRanges.
    if (level < 0 || level >= levelCount)
        return refusal(SAY_LATER("Vjezbe", "Nivo je lako, srednje ili teško."));

    // The seed comes from the settings alone, so equal settings give equal series.
    SeriesRandom random(seedOf(settings));
    const LevelRanges& ranges = levelRanges[std::size_t(level)];
    Series series{settings, {}};
    std::set<std::string> sentences;
    for (Topic topic : topicOrder(settings, random)) {
        // A few more draws where a task came up already; a small level may have too few.
        Task task = makeTask(drawGiven(topic, ranges, random));
        // Repeats are judged by the sentence text. After 12 more draws a repeat is kept, since a
        // small level may hold too few different tasks.
        for (int retry = 0; retry < 12 && sentences.contains(task.sentence); ++retry)
            task = makeTask(drawGiven(topic, ranges, random));
        sentences.insert(task.sentence);
        series.tasks.push_back(std::move(task));
    }
    return series;
}

std::uint32_t drawSeriesNumber()
{
    std::uint64_t entropy = 0;
    try {
        std::random_device device;
        // Two draws of an unsigned int, the first shifted into the high half.
        entropy = std::uint64_t(device()) << 32 | device();
    } catch (const std::exception&) {
        // A system without a random source still gets a number that changes from start to start.
        entropy = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    // The entropy goes through one generator step, then is folded into 1 to largestSeriesNumber: a
    // remainder of 0 gives series 1.
    return std::uint32_t(SeriesRandom(entropy).next() % largestSeriesNumber) + 1;
}

SeriesSettings withNewNumber(SeriesSettings settings)
{
    const std::uint32_t done = settings.number;
    // Redraws while the new number equals the one just done.
    while (settings.number == done)
        settings.number = drawSeriesNumber();
    return settings;
}

form::Outcome<std::uint32_t> chooseSeriesNumber(std::string_view typed, std::uint32_t drawn)
{
    typed = trimmed(typed);
    // Blank or all-space text takes the drawn number.
    if (typed.empty())
        return drawn;
    try {
        const std::int32_t number = form::toInt32(typed);
        // A number that parses but lies outside 1 to largestSeriesNumber, such as 0 or -5, falls
        // through to the same refusal.
        if (number >= 1 && std::uint32_t(number) <= largestSeriesNumber)
            return std::uint32_t(number);
    } catch (const form::Error&) {
        // Not a whole number, or far too large: the same rule applies.
    }
    return refusal(numberRule);
}

// ---------------------------------------------------------------------------------------------

Practice::Practice(Series series)
    : series_(std::move(series))
    , verdicts_(series_.tasks.size())
    , answers_(series_.tasks.size())
    , numbers_(series_.tasks.size())
{
    // task() and progressText index with size() - 1, which needs at least one task.
    if (series_.tasks.empty())
        throw std::invalid_argument("a practice needs at least one task");
    // A whole pass numbers its tasks 1 to n; missed replaces these with the series' own numbers.
    std::iota(numbers_.begin(), numbers_.end(), std::size_t(1));
}

// The index is clamped, so after the last task the last one stays shown.
const Task& Practice::task() const { return series_.tasks[std::min(current_, series_.tasks.size() - 1)]; }

std::string Practice::seriesText() const
{
    return language::filled(language::say("Vjezbe", "Serija %1, kod %2"),
                            {std::to_string(series_.settings.number), seriesCode(series_.settings)});
}

std::string Practice::progressText() const
{
    // With current_ 2 of 10 this shows "Zadatak 3 od 10", and it stays at 10 once finished.
    const std::size_t shown = std::min(current_, series_.tasks.size() - 1) + 1;
    return language::filled(language::say("Vjezbe", "Zadatak %1 od %2"),
                            {std::to_string(shown), std::to_string(series_.tasks.size())});
}

std::string Practice::scoreText() const
{
    std::size_t answered = 0;
    std::size_t right = 0;
    // Only answered tasks count, so after three answers the score reads out of 3.
    for (const std::optional<Verdict>& verdict : verdicts_)
        if (verdict) {
            ++answered;
            right += verdict->right;
        }
    return language::filled(language::say("Vjezbe", "Tačno: %1 od %2"),
                            {std::to_string(right), std::to_string(answered)});
}

Checked Practice::answer(const std::vector<Answer>& answers)
{
    // Once finished, no check runs and the last verdict is returned; finishing needs next, which
    // needs that verdict.
    if (finished())
        return *verdicts_.back();
    std::optional<Verdict>& verdict = verdicts_[current_];
    // A task already judged keeps its first verdict whatever is sent again.
    if (verdict)
        return *verdict;
    Checked checked = check(series_.tasks[current_], answers);
    // Only a Verdict is stored, with the answers that got it; anything else leaves the task open
    // to another try.
    if (const Verdict* first = std::get_if<Verdict>(&checked)) {
        verdict = *first;
        answers_[current_] = answers;
    }
    return checked;
}

bool Practice::answered() const { return !finished() && verdicts_[current_].has_value(); }

bool Practice::next()
{
    if (!answered())
        return false;
    ++current_;
    return true;
}

Summary Practice::summary() const
{
    Summary summary;
    std::size_t right = 0;
    std::array<int, topicCount> asked{};
    std::array<int, topicCount> rightByTopic{};
    for (std::size_t i = 0; i < series_.tasks.size(); ++i) {
        const Task& task = series_.tasks[i];
        // Unanswered tasks count as wrong here and go into the missed list; the total is over all
        // tasks, unlike scoreText.
        const bool isRight = verdicts_[i] && verdicts_[i]->right;
        right += isRight;
        ++asked[std::size_t(task.topic)];
        rightByTopic[std::size_t(task.topic)] += isRight;
        if (!isRight)
            summary.missed.push_back(language::filled(language::say("Vjezbe", "%1. %2 Tačan odgovor: %3"),
                                                      {std::to_string(i + 1), task.sentence, task.rightAnswer}));
    }
    summary.total = language::filled(language::say("Vjezbe", "Tačnih odgovora: %1 od %2"),
                                     {std::to_string(right), std::to_string(series_.tasks.size())});
    // Topic lines come in Topic order, and only for topics this pass asked.
    for (std::size_t topic = 0; topic < std::size_t(topicCount); ++topic)
        if (asked[topic] > 0)
            summary.topics.push_back(topicLine(Topic(topic), rightByTopic[topic], asked[topic]));
    return summary;
}

std::optional<Practice> Practice::missed() const
{
    Series again{series_.settings, {}};
    std::vector<std::size_t> numbers;
    for (std::size_t i = 0; i < series_.tasks.size(); ++i)
        if (verdicts_[i] && !verdicts_[i]->right) {
            again.tasks.push_back(series_.tasks[i]);
            numbers.push_back(numbers_[i]);
        }
    if (again.tasks.empty())
        return std::nullopt;
    Practice pass(std::move(again));
    // The constructor numbered the new pass 1 to k; it takes the old numbers instead, so missed
    // tasks 2 and 5 keep 2 and 5.
    pass.numbers_ = std::move(numbers);
    pass.repeat_ = true;
    return pass;
}

} // namespace vjezbe
