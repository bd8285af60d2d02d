// Any answers to the practice program's tasks, any series number and any teacher's command line.
// Input: two bytes choose a task from a fixed pool of generated series (every level, every
// topic); the rest is texts separated by newlines, one per answer field (a pick field takes the
// text's bytes as list entries, and a text beginning with @ starts from the right number), all
// of them also read as command-line arguments.
//
// Checked for every input: check() gives hints exactly for the fields whose answer cannot be
// read, a verdict otherwise, with its message and working as the task says; a right value lies
// within the two-decimal rounding of the exact one, a right pick is the right entry; the task's
// own right answers are right; a hint counts nothing. Reading a value ignores surrounding
// blanks, reads a bare number as the suite's reader does, and scales it by a unit; reading
// digits accepts exactly the digits of the base and blanks, and gives them in one form. An
// accepted command line names a series that can be made.

#include "fields.h"
#include "listing.h"
#include "practice.h"
#include "value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using fuzzing::require;
using namespace vjezbe;

namespace {

const std::vector<Task>& pool()
{
    static const std::vector<Task> tasks = [] {
        std::vector<Task> all;
        for (Level level : {Level::Easy, Level::Medium, Level::Hard})
            for (std::uint32_t number : {1u, 2u, 3u}) {
                SeriesSettings settings = defaultSettings(number);
                settings.level = level;
                settings.length = 20;
                const Series series = *makeSeries(settings);
                all.insert(all.end(), series.tasks.begin(), series.tasks.end());
            }
        return all;
    }();
    return tasks;
}

bool sameOutcome(const form::Outcome<double>& a, const form::Outcome<double>& b)
{
    return a.refused() ? b.refused() && a.refusal() == b.refusal() : !b.refused() && *a == *b;
}

void checkValueReading(std::string_view text, const Unit& unit)
{
    const form::Outcome<double> read = readValue(text, unit);
    require(read.refused() ? !read.refusal().message.empty() : std::isfinite(*read));
    require(sameOutcome(read, readValue(" " + std::string(text) + "\t", unit)));
    const std::string_view typed = trimmed(text);
    const std::string number = form::leadingNumber(typed);
    // A bare number is the suite's reading of it, in the box's unit; a prefix scales it.
    if (number.empty() || number.size() != typed.size())
        return;
    // A number read in a unit, or nothing when it leaves the double range.
    const auto inUnitOf = [&](const Unit& of) -> std::optional<double> {
        try {
            return fromUnit(form::readNumber(typed), of);
        } catch (const form::Error&) {
            return std::nullopt;
        }
    };
    const std::optional<double> bare = inUnitOf(unit);
    require(bare ? !read.refused() && *read == *bare : read.refused());
    const bool current = unit.quantity == Quantity::Current;
    const form::Outcome<double> prefixed = readValue(std::string(typed) + (current ? " mA" : " kΩ"), unit);
    const std::optional<double> scaled = inUnitOf(current ? milliampere : kiloohm);
    require(scaled ? !prefixed.refused() && *prefixed == *scaled : prefixed.refused());
}

void checkDigitReading(std::string_view text, int base)
{
    const form::Outcome<std::string> read = readDigits(text, base);
    static const std::string symbols = "0123456789ABCDEF";
    bool anyDigit = false;
    bool onlyDigits = true;
    for (char c : text) {
        if (c == ' ' || c == '\t')
            continue;
        const char upper = c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c;
        const std::size_t at = symbols.find(upper);
        anyDigit = true;
        onlyDigits = onlyDigits && at != std::string::npos && int(at) < base;
    }
    require(read.refused() == !(anyDigit && onlyDigits));
    if (read.refused())
        return;
    const std::string& digits = *read;
    require(!digits.empty() && (digits == "0" || digits.front() != '0'));
    require(std::all_of(digits.begin(), digits.end(), [base](char c) {
        const std::size_t at = symbols.find(c);
        return at != std::string::npos && int(at) < base;
    }));
    require(*readDigits(digits, base) == digits);
}

// A text beginning with @ starts from the right number, so near answers ("@1" after 4.7 is
// 4.71) are as easy to reach as any.
Answer answerFrom(std::string_view text, const AnswerField& field)
{
    Answer answer{std::string(text), {}};
    if (text.starts_with('@') && field.kind == FieldKind::Value)
        answer.text = form::numberToText(inUnit(field.value, field.unit)) + std::string(text.substr(1));
    if (text.starts_with('@') && field.kind == FieldKind::Digits)
        answer.text = field.digits + std::string(text.substr(1));
    if (field.kind == FieldKind::Tolerance || field.kind == FieldKind::Bands)
        for (std::size_t i = 0; i < std::min<std::size_t>(text.size(), 5); ++i)
            answer.picks.push_back(int(static_cast<unsigned char>(text[i]) % 14) - 1);
    return answer;
}

// Whether the field's answer can be read at all, judged apart from check().
bool readable(const AnswerField& field, const Answer& answer)
{
    const auto inList = [&](std::size_t i, int entries) { return answer.picks[i] >= 0 && answer.picks[i] < entries; };
    switch (field.kind) {
    case FieldKind::Value:
        return !readValue(answer.text, field.unit).refused();
    case FieldKind::Digits:
        return !readDigits(answer.text, field.base).refused();
    case FieldKind::Tolerance:
        return !answer.picks.empty() && inList(0, 3);
    case FieldKind::Bands:
        return answer.picks.size() == 4 && inList(0, 10) && inList(1, 10) && inList(2, 12) && inList(3, 3);
    }
    return false;
}

void checkTask(const Task& task, const std::vector<std::string_view>& texts)
{
    std::vector<Answer> answers;
    for (std::size_t i = 0; i < task.fields.size(); ++i)
        answers.push_back(answerFrom(texts[i], task.fields[i]));
    const Checked checked = check(task, answers);

    std::vector<std::size_t> unreadable;
    for (std::size_t i = 0; i < task.fields.size(); ++i)
        if (!readable(task.fields[i], answers[i]))
            unreadable.push_back(i);
    if (const auto* hints = std::get_if<std::vector<Hint>>(&checked)) {
        require(hints->size() == unreadable.size());
        for (std::size_t i = 0; i < hints->size(); ++i)
            require((*hints)[i].field == unreadable[i] && !(*hints)[i].text.empty());
    } else {
        require(unreadable.empty());
        const Verdict& verdict = std::get<Verdict>(checked);
        require(verdict.fieldsRight.size() == task.fields.size());
        require(verdict.right ==
                std::all_of(verdict.fieldsRight.begin(), verdict.fieldsRight.end(), [](bool b) { return b; }));
        require(verdict.message == (verdict.right ? "Tačno!" : "Netačno. Tačan odgovor: " + task.rightAnswer));
        require(verdict.right ? verdict.working.empty() : verdict.working == task.working);
        for (std::size_t i = 0; i < task.fields.size(); ++i) {
            const AnswerField& field = task.fields[i];
            const Answer& answer = answers[i];
            switch (field.kind) {
            case FieldKind::Value: {
                // Within the rounding to two decimals in the box's unit; the total current may
                // also be the sum of two right branch currents, each so rounded.
                const double off =
                    std::abs(inUnit(*readValue(answer.text, field.unit), field.unit) - inUnit(field.value, field.unit));
                const double rounding = task.topic == Topic::Kirchhoff && i == 2 ? 0.0101 : 0.00501;
                if (verdict.fieldsRight[i])
                    require(off <= rounding + 1e-8 * std::abs(inUnit(field.value, field.unit)));
                if (off == 0)
                    require(verdict.fieldsRight[i]);
                break;
            }
            case FieldKind::Digits:
                require(verdict.fieldsRight[i] == (*readDigits(answer.text, field.base) == field.digits));
                break;
            case FieldKind::Tolerance:
                require(verdict.fieldsRight[i] == (answer.picks[0] == field.picks.tolerance));
                break;
            case FieldKind::Bands:
                if (verdict.fieldsRight[i])
                    require(answer.picks[3] == field.picks.tolerance);
                if (answer.picks == std::vector<int>{field.picks.first, field.picks.second, field.picks.multiplierRow,
                                                     field.picks.tolerance})
                    require(verdict.fieldsRight[i]);
                break;
            }
        }
    }

    // The task's own right answers are right.
    std::vector<Answer> right;
    for (const AnswerField& field : task.fields)
        right.push_back({field.rightText, field.kind == FieldKind::Bands
                                              ? std::vector<int>{field.picks.first, field.picks.second,
                                                                 field.picks.multiplierRow, field.picks.tolerance}
                                              : std::vector<int>{field.picks.tolerance}});
    const Checked rightChecked = check(task, right);
    require(std::holds_alternative<Verdict>(rightChecked) && std::get<Verdict>(rightChecked).right);

    // A hint counts nothing; the first verdict is the one counted.
    Practice practice(Series{defaultSettings(1), {task}});
    const Checked first = practice.answer(answers);
    const bool hinted = std::holds_alternative<std::vector<Hint>>(first);
    require(practice.answered() == !hinted);
    practice.answer(right);
    const bool counted = !hinted && std::get<Verdict>(first).right;
    require(practice.scoreText() == (hinted ? "Tačno: 1 od 1" : counted ? "Tačno: 1 od 1" : "Tačno: 0 od 1"));
}

void checkCommandLine(const std::vector<std::string_view>& texts)
{
    // The texts the input holds: the padding of missing ones is no argument.
    std::vector<std::string> arguments(texts.begin(), texts.end());
    while (!arguments.empty() && arguments.back().empty())
        arguments.pop_back();
    const form::Outcome<SeriesSettings> settings = readListingOptions(arguments);
    if (settings.refused()) {
        require(!settings.refusal().message.empty());
        return;
    }
    require(asksForListing(arguments));
    require(settings->number >= 1 && settings->number <= largestSeriesNumber);
    require(std::find(seriesLengths.begin(), seriesLengths.end(), settings->length) != seriesLengths.end());
    require(settings->topics.any() && int(settings->level) >= 0 && int(settings->level) < levelCount);

    const form::Outcome<std::uint32_t> number = chooseSeriesNumber(texts[0], 1);
    require(number.refused() || (*number >= 1 && *number <= largestSeriesNumber));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<Task>& tasks = pool();
    const std::size_t chosen = size >= 2 ? (std::size_t(data[0]) | std::size_t(data[1]) << 8) : 0;
    const Task& task = tasks[chosen % tasks.size()];
    const std::size_t skipped = std::min<std::size_t>(size, 2);
    const std::vector<std::string_view> texts = fuzzing::fields(data + skipped, size - skipped, 5);

    checkTask(task, texts);
    for (const Unit* unit : {&ohm, &kiloohm, &ampere, &milliampere})
        checkValueReading(texts[0], *unit);
    for (int base : {2, 8, 10, 16})
        checkDigitReading(texts[0], base);
    checkCommandLine(texts);
    return 0;
}
