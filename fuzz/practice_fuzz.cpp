// Any answers to the practice program's tasks, any series number and any teacher's command line.
// Input: two bytes choose a task from a fixed pool of generated series (every level, every
// topic); the rest is texts separated by newlines, one per answer field (a pick field takes the
// text's bytes as list entries, and a text beginning with @ starts from the right number), all
// of them also read as command-line arguments.
//
// Checked for every input: check() gives hints exactly for the fields whose answer cannot be
// read, a verdict otherwise, with its message and working as the task says; a right value lies
// is the exact one or rounds to what it rounds to, a right pick is the right entry; the task's
// own right answers are right; a hint counts nothing. Reading a value ignores surrounding
// blanks, reads a bare number exactly as its decimal digits say, and scales it by a unit; reading
// digits accepts exactly the digits of the base and blanks, and gives them in one form. An
// accepted command line names a series that can be made.

#include "fields.h"
#include "listing.h"
#include "practice.h"
#include "value.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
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

bool sameOutcome(const form::Outcome<TypedValue>& a, const form::Outcome<TypedValue>& b)
{
    if (a.refused())
        return b.refused() && a.refusal() == b.refusal();
    return !b.refused() && a->value == b->value && a->lastDigit == b->lastDigit && a->unitExponent == b->unitExponent;
}

void checkValueReading(std::string_view text, const Unit& unit)
{
    const form::Outcome<TypedValue> read = readValue(text, unit);
    require(!read.refused() || !read.refusal().message.empty());
    require(sameOutcome(read, readValue(" " + std::string(text) + "\t", unit)));
    const std::string_view typed = trimmed(text);
    const std::string number = form::leadingNumber(typed);
    // A bare number is its exact decimal value in the box's unit; a prefix scales it.
    if (number.empty() || number.size() != typed.size())
        return;
    // "15.000" reads as thousands and as a decimal alike, and gets a hint instead.
    const std::size_t sign = typed[0] == '+' || typed[0] == '-' ? 1 : 0;
    const std::size_t point = typed.find('.');
    if (point != std::string_view::npos && typed.size() - point == 4 && point > sign && point - sign <= 3 &&
        typed[sign] != '0' && typed.find_first_not_of("0123456789", point + 1) == std::string_view::npos) {
        require(read.refused());
        return;
    }
    // A number read in a unit, or nothing when a fraction cannot hold it.
    const auto inUnitOf = [&](const Unit& of) -> std::optional<Fraction> {
        const std::optional<WrittenNumber> written = writtenNumber(number);
        try {
            return written ? std::optional<Fraction>(fromUnit(written->value, of)) : std::nullopt;
        } catch (const std::overflow_error&) {
            return std::nullopt;
        }
    };
    const std::optional<Fraction> bare = inUnitOf(unit);
    require(bare ? !read.refused() && read->value == *bare : read.refused());
    const bool current = unit.quantity == Quantity::Current;
    const form::Outcome<TypedValue> prefixed = readValue(std::string(typed) + (current ? " mA" : " kΩ"), unit);
    const std::optional<Fraction> scaled = inUnitOf(current ? milliampere : kiloohm);
    require(scaled ? !prefixed.refused() && prefixed->value == *scaled : prefixed.refused());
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
        answer.text = decimalText(inUnit(field.value, field.unit)) + std::string(text.substr(1));
    if (text.starts_with('@') && field.kind == FieldKind::Digits)
        answer.text = field.digits + std::string(text.substr(1));
    if (field.kind == FieldKind::Tolerance || field.kind == FieldKind::Bands)
        for (std::size_t i = 0; i < std::min<std::size_t>(text.size(), 5); ++i)
            answer.picks.push_back(int(static_cast<unsigned char>(text[i]) % 14) - 1);
    return answer;
}

// A value written in another unit than asked, more coarsely than asked, and not the value
// itself: it cannot tell the rounding, so it is sent back.
bool tooCoarse(const AnswerField& field, const TypedValue& typed)
{
    return field.decimals != exactly && typed.unitExponent != field.unit.exponent &&
           typed.lastDigit > field.unit.exponent - field.decimals && typed.value != field.value;
}

// Whether the field's answer can be judged at all, apart from check().
bool readable(const AnswerField& field, const Answer& answer)
{
    const auto inList = [&](std::size_t i, int entries) { return answer.picks[i] >= 0 && answer.picks[i] < entries; };
    switch (field.kind) {
    case FieldKind::Value: {
        const form::Outcome<TypedValue> typed = readValue(answer.text, field.unit);
        return !typed.refused() && !tooCoarse(field, *typed);
    }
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
        // A black first band is explained before the working.
        const bool blackFirst = task.fields.front().kind == FieldKind::Bands && answers.front().picks.front() == 0;
        if (verdict.right)
            require(verdict.working.empty());
        else
            require(std::vector<WorkedLine>(verdict.working.begin() + blackFirst, verdict.working.end()) ==
                        task.working &&
                    (!blackFirst || verdict.working.front().kind == LineKind::Note));
        for (std::size_t i = 0; i < task.fields.size(); ++i) {
            const AnswerField& field = task.fields[i];
            const Answer& answer = answers[i];
            switch (field.kind) {
            case FieldKind::Value: {
                // The value itself, or written as finely as asked and rounding to its rounding;
                // the total current may also be the sum of the pupil's two right branch currents.
                const TypedValue typed = *readValue(answer.text, field.unit);
                bool roundsAlike = false;
                try {
                    roundsAlike =
                        field.decimals != exactly && rounded(inUnit(typed.value, field.unit), field.decimals) ==
                                                         rounded(inUnit(field.value, field.unit), field.decimals);
                } catch (const std::overflow_error&) {
                }
                const bool sum = task.topic == Topic::Kirchhoff && i == 2;
                if (verdict.fieldsRight[i] && !sum)
                    require(typed.value == field.value || roundsAlike);
                if (typed.value == field.value ||
                    (roundsAlike && typed.lastDigit <= field.unit.exponent - field.decimals))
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
                    require(answer.picks[0] != 0 && answer.picks[3] == field.picks.tolerance);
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
