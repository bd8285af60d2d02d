/*
 * Tests series generation against oracles written apart from the generator: two-digit E-series
 * tables, base conversion through std::to_chars, parallel resistance in long double, circuit
 * currents from tavelo::calculate and exact rounding in 128-bit integers. manySeries builds 72
 * long series once and shares them across the sweeps. Further tests feed the answer check many
 * right forms of each field and one-step near misses, and check that the same settings repeat a
 * series and that topics are spread evenly. The rest cover refused settings, reading the series
 * number from its box, and Practice's score, summary and repeat of missed tasks.
 */
#include "series.h"

#include "code.h"

#include "calculation.h"
#include "colour_code.h"
#include "conversion.h"
#include "value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string>

using namespace vjezbe;

namespace {

// ---------------------------------------------------------------------------------------------
// Oracles written apart from the code under test.

bool inESeries(int value, int perDecade)
{
    // Two-digit values per decade; any perDecade other than 6 or 12 falls through to the 24-value
    // table.
    static const std::set<int> e6{10, 15, 22, 33, 47, 68};
    static const std::set<int> e12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
    static const std::set<int> e24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
    return (perDecade == 6 ? e6 : perDecade == 12 ? e12 : e24).contains(value);
}

// Both ends are included.
bool within(int value, Span span) { return value >= span.low && value <= span.high; }

std::string writtenIn(int value, int base)
{
    char buffer[32];
    // to_chars writes no terminator, so the string runs to the returned pointer; its letters are
    // lower case, hence the loop below, e.g. 255 in base 16 gives "ff", then "FF".
    std::string digits(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, base).ptr);
    for (char& c : digits)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return digits;
}

// The decade of a resistance from its source, or none when it is not from the source.
std::optional<int> decadeIn(const Fraction& ohms, const ResistanceSource& source)
{
    // A source with no E-series gives whole ohms in a range, counted as decade 0.
    if (source.eSeries == 0)
        return ohms.isWhole() && within(int(ohms.numerator()), source.wholeOhms) ? std::optional<int>(0) : std::nullopt;
    // The first exponent at which the value is a whole E-series pair wins, e.g. 4700 Ω with
    // exponent 2 gives 47.
    for (int exponent = source.exponent.low; exponent <= source.exponent.high; ++exponent) {
        const Fraction twoDigits = ohms / powerOfTen(exponent);
        if (twoDigits.isWhole() && inESeries(int(twoDigits.numerator()), source.eSeries))
            return exponent;
    }
    return std::nullopt;
}

// Every resistance must come from the source, and their decades may differ by at most the source's
// spread.
void expectFromSource(const std::vector<Fraction>& ohms, const ResistanceSource& source)
{
    std::vector<int> decades;
    for (const Fraction& r : ohms) {
        const std::optional<int> decade = decadeIn(r, source);
        ASSERT_TRUE(decade) << r.approximate();
        decades.push_back(*decade);
    }
    // Assumes a non-empty list; an ASSERT failure above returns before this line.
    EXPECT_LE(*std::max_element(decades.begin(), decades.end()) - *std::min_element(decades.begin(), decades.end()),
              source.spread);
}

// Rows 10 and 11 stand for exponents −1 and −2; any other row is its own exponent.
int exponentOfRow(int row) { return row == 11 ? -2 : row == 10 ? -1 : row; }

bool needsRounding(const Task& task)
{
    return std::any_of(task.fields.begin(), task.fields.end(), [](const AnswerField& field) {
        if (field.kind != FieldKind::Value)
            return false;
        // A field needs rounding when its value, in its own unit, is not exact in two decimals.
        return !hasDecimals(inUnit(field.value, field.unit), 2);
    });
}

// Every level, many numbers, every topic, the longest series.
const std::vector<Series>& manySeries()
{
    // Built on first call and kept: 3 levels × 24 numbers, each a series of 20 tasks.
    static const std::vector<Series> all = [] {
        std::vector<Series> series;
        for (Level level : {Level::Easy, Level::Medium, Level::Hard})
            for (std::uint32_t number : {1u,  2u,  3u,  4u,  5u,  6u,  7u,  8u,  9u,    10u,    11u,     12u,
                                         13u, 14u, 15u, 16u, 17u, 18u, 19u, 20u, 4711u, 65535u, 123456u, 999999u}) {
                SeriesSettings settings = defaultSettings(number);
                settings.level = level;
                settings.length = 20;
                series.push_back(*makeSeries(settings));
            }
        return series;
    }();
    return all;
}

TEST(GeneratedSeries, EveryTaskWithinItsLevelsTable)
{
    for (const Series& series : manySeries()) {
        const LevelRanges& ranges = rangesOf(series.settings.level);
        for (const Task& task : series.tasks) {
            SCOPED_TRACE(task.sentence);
            if (const auto* colour = std::get_if<ColourGiven>(&task.given)) {
                EXPECT_EQ(task.topic, colour->toValue ? Topic::ColoursToValue : Topic::ValueToColours);
                // The two bands read as a two-digit number, e.g. 4 and 7 as 47.
                EXPECT_TRUE(inESeries(colour->bands.first * 10 + colour->bands.second, ranges.colourSeries));
                EXPECT_TRUE(within(exponentOfRow(colour->bands.multiplierRow), ranges.colourExponent));
                EXPECT_TRUE(within(colour->bands.tolerance, {0, 2}));
            } else if (const auto* parallel = std::get_if<ParallelGiven>(&task.given)) {
                EXPECT_TRUE(within(int(parallel->ohms.size()), ranges.resistorCount));
                expectFromSource(parallel->ohms, ranges.parallelResistors);
                // At a level whose table asks for whole totals, the total must be whole in the
                // field's unit.
                if (ranges.parallelTotal == Exactness::Whole)
                    EXPECT_TRUE(inUnit(task.fields[0].value, task.fields[0].unit).isWhole());
            } else if (const auto* circuit = std::get_if<KirchhoffGiven>(&task.given)) {
                EXPECT_TRUE(circuit->volts.isWhole() && within(int(circuit->volts.numerator()), ranges.volts));
                expectFromSource({circuit->ohms1, circuit->ohms2}, ranges.branchResistors);
                // Unless the level allows two-decimal currents, no current may need rounding.
                if (ranges.currents != Exactness::TwoDecimals)
                    EXPECT_FALSE(needsRounding(task));
            } else {
                // std::get throws if the task is of none of the four kinds.
                const auto& conversion = std::get<ConversionGiven>(task.given);
                const Span span = conversion.base == 2   ? ranges.binary
                                  : conversion.base == 8 ? ranges.octal
                                                         : ranges.hexadecimal;
                EXPECT_TRUE(within(conversion.value, span));
            }
            // The sentence asks for two decimals exactly where an answer needs rounding.
            EXPECT_EQ(task.sentence.find("na dvije decimale") != std::string::npos, needsRounding(task));
        }
    }
}

TEST(GeneratedSeries, AnswersEqualTheSuitesOwnComputations)
{
    for (const Series& series : manySeries())
        for (const Task& task : series.tasks) {
            SCOPED_TRACE(task.sentence);
            const AnswerField& field = task.fields.front();
            if (const auto* conversion = std::get_if<ConversionGiven>(&task.given)) {
                const std::string digits = writtenIn(conversion->value, conversion->base);
                // Toward decimal the answer is the decimal text; otherwise the digits in the
                // task's base.
                EXPECT_EQ(field.digits, conversion->toDecimal ? std::to_string(conversion->value) : digits);
                // The given number must appear in the sentence between spaces, so a longer number
                // containing it does not count.
                EXPECT_NE(task.sentence.find(
                              " " + (conversion->toDecimal ? digits : std::to_string(conversion->value)) + " "),
                          std::string::npos);
            } else if (const auto* colour = std::get_if<ColourGiven>(&task.given)) {
                const BandPicks& bands = colour->bands;
                const auto reading = vovezuzod::readBands(std::int16_t(bands.first), std::int16_t(bands.second),
                                                          vovezuzod::bandColours[bands.multiplierRow].multiplier,
                                                          vovezuzod::toleranceBands[bands.tolerance].percent);
                ASSERT_TRUE(reading);
                // The unit word in the reading's sentence scales its shown number to ohms.
                const double unit = reading->sentence.find("Megaom") != std::string::npos   ? 1e6
                                    : reading->sentence.find("kiloom") != std::string::npos ? 1e3
                                                                                            : 1;
                // Relative tolerance, since values run from ohms to megaohms.
                EXPECT_NEAR(field.value.approximate(), reading->shown * unit, 1e-9 * field.value.approximate());
                if (!colour->toValue) // the colour code's value-to-bands gives back the drawn bands
                    EXPECT_EQ(field.picks, bands);
            } else if (const auto* parallel = std::get_if<ParallelGiven>(&task.given)) {
                // 1/R = Σ 1/rₖ, e.g. 2 Ω and 2 Ω give 1 Ω.
                long double conductance = 0;
                for (const Fraction& r : parallel->ohms)
                    conductance += 1 / static_cast<long double>(r.approximate());
                EXPECT_NEAR(field.value.approximate(), double(1 / conductance), 1e-12 * field.value.approximate());
            } else {
                // The circuit program shows the same currents, cut to thousandths.
                const auto& circuit = std::get<KirchhoffGiven>(task.given);
                // The calculation takes texts, so the exact values go in through numberToText.
                const form::Outcome<tavelo::Calculation> shown = tavelo::calculate(
                    form::numberToText(circuit.volts.approximate()), form::numberToText(circuit.ohms1.approximate()),
                    form::numberToText(circuit.ohms2.approximate()));
                ASSERT_FALSE(shown.refused());
                const std::string texts[] = {shown->current1, shown->current2, shown->totalCurrent};
                for (std::size_t i = 0; i < 3; ++i) {
                    // The shown currents are cut, not rounded: each is at most the exact value and
                    // above it by less than 0.001, or 0.002 for the total.
                    const double cut = form::readNumber(texts[i]);
                    const double exact = task.fields[i].value.approximate();
                    EXPECT_LE(cut, exact + 1e-12);
                    EXPECT_GT(cut, exact - (i < 2 ? 0.001 : 0.002));
                }
            }
        }
}

// ---------------------------------------------------------------------------------------------
// The shown digits, against school rounding of the exact value in plain whole numbers.

__extension__ typedef __int128 Wide;

// Hundredths of numerator / denominator, a half rounded up; and whether nothing was rounded.
std::pair<Wide, bool> roundedHundredths(Wide numerator, Wide denominator)
{
    // (200n + d) / (2d) is ⌊100n/d + ½⌋, e.g. 65/8 = 8,125 gives 13008 / 16 = 813; the flag is
    // true only when 100n/d is already whole.
    return {(200 * numerator + denominator) / (2 * denominator), (100 * numerator) % denominator == 0};
}

// Hundredths as a pupil writes them: "8,13", or "8" where the exact value is whole and no
// decimals are asked.
std::string hundredthsText(Wide hundredths, bool twoDecimals)
{
    // With two decimals both digits are always written; otherwise a trailing zero is dropped, e.g.
    // 850 gives "8,5" and 800 gives "8".
    std::string text = std::to_string((long long)(hundredths / 100));
    const int rest = int(hundredths % 100);
    if (twoDecimals)
        return text + "," + char('0' + rest / 10) + char('0' + rest % 10);
    if (rest == 0)
        return text;
    return text + "," + char('0' + rest / 10) + (rest % 10 ? std::string(1, char('0' + rest % 10)) : "");
}

Wide power(int exponent)
{
    // 10 to a non-negative exponent; zero or negative gives 1.
    Wide p = 1;
    while (exponent-- > 0)
        p *= 10;
    return p;
}

// The number and unit of a shown value: "8,13 mA" is 813 hundredths of mA.
long long shownHundredths(const std::string& shown)
{
    // Only the text before the no-break space is read; decimals are padded to two places, so "8,5"
    // is 850 and "8,13" is 813.
    const std::string number = shown.substr(0, shown.find("\u00A0"));
    const std::size_t comma = number.find(',');
    long long hundredths = std::stoll(number.substr(0, comma)) * 100;
    if (comma != std::string::npos) {
        const std::string decimals = (number.substr(comma + 1) + "00").substr(0, 2);
        hundredths += std::stoll(decimals);
    }
    return hundredths;
}

// Every topic that computes, every level, many series: shown answers are the exact values
// rounded once, halves up, and every working's sum adds up with the numbers it shows.
TEST(GeneratedSeries, ShownValuesAreTheExactValuesRoundedHalfUp)
{
    // Counts answers that needed rounding, so the sweep can show it reached them.
    int rounded = 0;
    for (Level level : {Level::Easy, Level::Medium, Level::Hard})
        for (std::uint32_t number = 1; number <= 300; ++number) {
            // 3 levels × 300 numbers, with only the two computing topics set.
            SeriesSettings settings{.number = number, .level = level, .length = 20};
            settings.topics.set(std::size_t(Topic::Parallel));
            settings.topics.set(std::size_t(Topic::Kirchhoff));
            const Series series = *makeSeries(settings);
            for (const Task& task : series.tasks) {
                SCOPED_TRACE(task.sentence);
                const bool twoDecimals = task.sentence.find("na dvije decimale") != std::string::npos;
                std::vector<std::pair<Wide, Wide>> exact; // numerator, denominator in the field's unit
                if (const auto* parallel = std::get_if<ParallelGiven>(&task.given)) {
                    // R = 1/Σ(1/rₖ) = common / Σ(common/rₖ) with common the lcm of the numerators,
                    // e.g. 2 and 3 Ω give 6/5 = 1,2 Ω; the unit's power of ten goes into the
                    // denominator.
                    Wide common = 1;
                    for (const Fraction& r : parallel->ohms)
                        common = std::lcm((long long)common, r.numerator());
                    Wide sum = 0;
                    for (const Fraction& r : parallel->ohms)
                        sum += common / r.numerator();
                    exact.push_back({common, sum * power(task.fields[0].unit.exponent)});
                } else {
                    const auto& circuit = std::get<KirchhoffGiven>(task.given);
                    // Volts scaled into the field's unit, e.g. times 1000 for an exponent of −3,
                    // so I₁ = U/R₁, I₂ = U/R₂ and I = U(R₁+R₂)/(R₁R₂) stay exact fractions.
                    const Wide u = circuit.volts.numerator() * power(-task.fields[0].unit.exponent);
                    const Wide r1 = circuit.ohms1.numerator();
                    const Wide r2 = circuit.ohms2.numerator();
                    exact = {{u, r1}, {u, r2}, {u * (r1 + r2), r1 * r2}};
                    // The working's sum: I = I₁ + I₂ = a + b ≈ c, in the shown digits.
                    const std::string& sum = task.working.back().text;
                    // The last " + " separates a and b; the last " = " before it comes just ahead
                    // of a; the first " = " or " ≈ " after it comes ahead of c.
                    const std::size_t plus = sum.rfind(" + ");
                    const std::size_t equals = sum.rfind(" = ", plus);
                    std::size_t result = sum.find(" = ", plus);
                    if (result == std::string::npos)
                        result = sum.find(" ≈ ", plus);
                    ASSERT_NE(result, std::string::npos);
                    // c is read from the first space after the sign, which also works for the
                    // multi-byte "≈".
                    EXPECT_EQ(shownHundredths(sum.substr(equals + 3)) + shownHundredths(sum.substr(plus + 3)),
                              shownHundredths(sum.substr(sum.find(' ', result + 1) + 1)));
                }
                for (std::size_t i = 0; i < exact.size(); ++i) {
                    const auto [hundredths, whole] = roundedHundredths(exact[i].first, exact[i].second);
                    rounded += !whole;
                    const std::string& shown = task.fields[i].rightText;
                    EXPECT_EQ(shown.substr(0, shown.find("\u00A0")), hundredthsText(hundredths, twoDecimals));
                    // A rounded value is allowed only where the sentence asks for two decimals.
                    EXPECT_TRUE(twoDecimals || whole);
                }
            }
        }
    EXPECT_GT(rounded, 1000); // the sweep reaches the rounded answers it is about
}

// A text of the number with the other decimal sign.
std::string withPoint(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// Both forms of a number, but a point before exactly three digits ("14.625") reads as
// thousands too and gets a hint, so that form is left out.
std::vector<std::string> bothSigns(const std::string& text)
{
    // Three decimals means a comma followed by exactly three digits; a leading "0" cannot read as
    // thousands, so "0,625" keeps its point form while "14,625" does not.
    const std::size_t comma = text.find(',');
    const std::size_t end = text.find_first_not_of("0123456789", comma + 1);
    const bool threeDecimals =
        comma != std::string::npos && (end == std::string::npos ? text.size() : end) - comma == 4;
    if (threeDecimals && text[0] != '0')
        return {text};
    return {text, withPoint(text)};
}

// Right forms of one field's answer, each meant to be accepted.
std::vector<Answer> rightForms(const AnswerField& field)
{
    switch (field.kind) {
    case FieldKind::Value: {
        // Besides the shown text, the exact value in the field's unit, in both decimal signs, is
        // also meant to be accepted.
        const std::string number = decimalText(inUnit(field.value, field.unit));
        const char* base = field.unit.quantity == Quantity::Resistance ? "Ω" : "A";
        std::vector<Answer> forms;
        for (const std::string& text : bothSigns(field.rightText))
            forms.push_back({text, {}});
        for (const std::string& text : bothSigns(number))
            forms.push_back({text, {}});
        // The value in the base unit with its symbol, and for resistances of at least 1000 Ω the
        // value in thousands with "k".
        forms.push_back({decimalText(field.value) + " " + base, {}});
        if (field.unit.quantity == Quantity::Resistance && field.value >= 1000)
            forms.push_back({decimalText(field.value / 1000) + "k", {}});
        return forms;
    }
    case FieldKind::Digits: {
        // Lower case with two leading zeros, and grouped by fours from the right with blanks
        // around, e.g. "10110110" as " 1011 0110 ".
        std::string lower = "00" + field.digits;
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        std::string grouped = field.digits;
        for (std::size_t at = grouped.size(); at > 4; at -= 4)
            grouped.insert(at - 4, " ");
        return {{field.digits, {}}, {lower, {}}, {" " + grouped + " ", {}}};
    }
    case FieldKind::Tolerance:
        // Picks are answered through the pick list; the text stays empty.
        return {{"", {field.picks.tolerance}}};
    case FieldKind::Bands:
        return {{"", {field.picks.first, field.picks.second, field.picks.multiplierRow, field.picks.tolerance}}};
    }
    return {};
}

// One step away from the right answer in its last written place, either way (toward the exact
// value too, which a rounding by nearness would take), or a neighbouring pick.
std::vector<Answer> nearMisses(const AnswerField& field)
{
    switch (field.kind) {
    case FieldKind::Value: {
        const std::size_t blank = field.rightText.find("\u00A0");
        const std::string shown = field.rightText.substr(0, blank);
        const std::size_t comma = shown.find(',');
        // The number of written decimals sets the step, e.g. "8,13" gives a step of 0,01.
        const int decimals = comma == std::string::npos ? 0 : int(shown.size() - comma - 1);
        const Fraction right = writtenNumber(withPoint(shown))->value;
        const std::string unit = field.rightText.substr(blank);
        // The unit text is kept with its no-break space, so only the number differs: "8,14 mA" and
        // "8,12 mA" for "8,13 mA".
        return {{fixedText(right + powerOfTen(-decimals), decimals) + unit, {}},
                {fixedText(right - powerOfTen(-decimals), decimals) + unit, {}}};
    }
    case FieldKind::Digits: {
        std::string digits = field.digits;
        // The last digit moves up by one, wrapping within the base, e.g. a binary 1 becomes 0.
        const int last = quillet::digitValue(digits.back(), field.base).value();
        digits.back() = quillet::digitSymbol((last + 1) % field.base);
        return {{digits, {}}};
    }
    case FieldKind::Tolerance:
        // The next tolerance of three, or the second band moved up by one within ten.
        return {{"", {(field.picks.tolerance + 1) % 3}}};
    case FieldKind::Bands:
        return {
            {"", {field.picks.first, (field.picks.second + 1) % 10, field.picks.multiplierRow, field.picks.tolerance}}};
    }
    return {};
}

TEST(GeneratedSeries, EveryRightFormIsAcceptedAndANearMissRefused)
{
    for (const Series& series : manySeries())
        for (const Task& task : series.tasks) {
            SCOPED_TRACE(task.sentence);
            std::vector<Answer> right;
            for (const AnswerField& field : task.fields)
                right.push_back(rightForms(field).front());
            for (std::size_t i = 0; i < task.fields.size(); ++i) {
                std::vector<Answer> answers = right;
                for (const Answer& form : rightForms(task.fields[i])) {
                    SCOPED_TRACE(form.text);
                    answers[i] = form;
                    const Checked checked = check(task, answers);
                    ASSERT_TRUE(std::holds_alternative<Verdict>(checked));
                    EXPECT_EQ(std::get<Verdict>(checked).message, "Tačno!");
                }
                for (const Answer& miss : nearMisses(task.fields[i])) {
                    SCOPED_TRACE(miss.text);
                    answers[i] = miss;
                    const Checked checked = check(task, answers);
                    ASSERT_TRUE(std::holds_alternative<Verdict>(checked));
                    // A refused answer is expected to carry the task's whole right answer.
                    EXPECT_EQ(std::get<Verdict>(checked).message, "Netačno. Tačan odgovor: " + task.rightAnswer);
                }
            }
        }
}

TEST(GeneratedSeries, TheSameSettingsGiveTheSameSeries)
{
    std::set<std::string> seen;
    for (const Series& series : manySeries()) {
        // Regenerating from the stored settings must give the same sentences and right answers.
        const Series again = *makeSeries(series.settings);
        ASSERT_EQ(again.tasks.size(), series.tasks.size());
        std::string all;
        for (std::size_t i = 0; i < series.tasks.size(); ++i) {
            EXPECT_EQ(again.tasks[i].sentence, series.tasks[i].sentence);
            EXPECT_EQ(again.tasks[i].rightAnswer, series.tasks[i].rightAnswer);
            all += series.tasks[i].sentence;
        }
        // The sentences of a series joined must differ from those of every other series in the
        // sweep.
        EXPECT_TRUE(seen.insert(all).second) << "two settings gave the same series";
    }
}

TEST(GeneratedSeries, TicksTopicsEquallyOften)
{
    const struct {
        int length;
        std::vector<Topic> topics;
        int fewest;
        int most;
    } cases[] = {
        {20, {Topic::ColoursToValue, Topic::Parallel, Topic::Binary}, 6, 7},
        {5,
         {Topic::Binary, Topic::Octal, Topic::Hexadecimal, Topic::Kirchhoff, Topic::Parallel, Topic::ValueToColours,
          Topic::ColoursToValue},
         0,
         1},
        {10, {Topic::Hexadecimal}, 10, 10},
    };
    for (const auto& c : cases)
        for (std::uint32_t number = 1; number <= 20; ++number) {
            SeriesSettings settings{.number = number, .level = Level::Medium, .length = c.length};
            for (Topic topic : c.topics)
                settings.topics.set(std::size_t(topic));
            std::map<Topic, int> counts;
            const Series series = *makeSeries(settings);
            for (const Task& task : series.tasks)
                ++counts[task.topic];
            for (const auto& [topic, count] : counts) {
                // Only topics that occur are counted, so each must have been chosen in the
                // settings.
                EXPECT_TRUE(settings.topics[std::size_t(topic)]);
                EXPECT_GE(count, c.fewest);
                EXPECT_LE(count, c.most);
            }
        }
}

TEST(SeriesRandom, TheSequenceIsFixed)
{
    // splitmix64's published first output for the seed 0; a change here changes every series.
    SeriesRandom random(0);
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFu);
}

TEST(Settings, RefusedWithTheStartWindowsMessages)
{
    // Four refusals: no topic, a length other than 5, 10 or 20, and numbers just outside 1 to
    // 999999.
    SeriesSettings none = defaultSettings(1);
    none.topics.reset();
    EXPECT_EQ(makeSeries(none).refusal().message, "Označite barem jednu temu.");
    SeriesSettings length = defaultSettings(1);
    length.length = 7;
    EXPECT_EQ(makeSeries(length).refusal().message, "Serija ima 5, 10 ili 20 zadataka.");
    EXPECT_EQ(makeSeries(defaultSettings(0)).refusal().message, "Broj serije je cijeli broj od 1 do 999999.");
    EXPECT_EQ(makeSeries(defaultSettings(1000000)).refusal().message, "Broj serije je cijeli broj od 1 do 999999.");
}

TEST(Settings, SeriesNumberFromTheBox)
{
    // A blank box gives the fallback, here 777; blanks around the digits and leading zeros are
    // allowed, and anything else is refused with the same message.
    const struct {
        const char* typed;
        std::optional<std::uint32_t> number;
    } cases[] = {
        {"", 777},
        {"  ", 777},
        {"42", 42},
        {" 0042 ", 42},
        {"999999", 999999},
        {"0", std::nullopt},
        {"1000000", std::nullopt},
        {"-5", std::nullopt},
        {"12a", std::nullopt},
        {"4,7", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const form::Outcome<std::uint32_t> chosen = chooseSeriesNumber(c.typed, 777);
        ASSERT_EQ(chosen.refused(), !c.number);
        if (c.number)
            EXPECT_EQ(*chosen, *c.number);
        else
            EXPECT_EQ(chosen.refusal().message, "Broj serije je cijeli broj od 1 do 999999.");
    }
    // A drawn number always lies in the allowed range.
    const std::uint32_t drawn = drawSeriesNumber();
    EXPECT_TRUE(drawn >= 1 && drawn <= largestSeriesNumber);
}

TEST(Practice, ScoreSummaryAndTheMissedTasksAgain)
{
    SeriesSettings settings{.number = 4711, .level = Level::Easy, .length = 5};
    settings.topics.set(std::size_t(Topic::Binary));
    settings.topics.set(std::size_t(Topic::Parallel));
    Practice practice(*makeSeries(settings));
    EXPECT_EQ(practice.seriesText(), "Serija 4711, kod " + seriesCode(settings));

    const auto rightAnswers = [](const Task& task) {
        std::vector<Answer> answers;
        for (const AnswerField& field : task.fields)
            answers.push_back({field.rightText, {}});
        return answers;
    };
    // A hint counts nothing and keeps the task.
    EXPECT_TRUE(std::holds_alternative<std::vector<Hint>>(practice.answer({{"", {}}})));
    EXPECT_FALSE(practice.next());
    EXPECT_EQ(practice.scoreText(), "Tačno: 0 od 0");

    // Task 2 is answered wrongly; a later right answer to it does not change its verdict.
    std::string missedSentence;
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(practice.progressText(), "Zadatak " + std::to_string(i + 1) + " od 5");
        const Task& task = practice.task();
        if (i == 1) {
            missedSentence = task.sentence;
            EXPECT_FALSE(std::get<Verdict>(practice.answer({{"0", {}}})).right);
            // The first answer decides: a right answer after a wrong one is still judged wrong.
            EXPECT_FALSE(std::get<Verdict>(practice.answer(rightAnswers(task))).right);
        } else {
            EXPECT_TRUE(std::get<Verdict>(practice.answer(rightAnswers(task))).right);
        }
        EXPECT_TRUE(practice.next());
    }
    EXPECT_TRUE(practice.finished());
    EXPECT_EQ(practice.scoreText(), "Tačno: 4 od 5");

    const Summary summary = practice.summary();
    EXPECT_EQ(summary.total, "Tačnih odgovora: 4 od 5");
    ASSERT_EQ(summary.missed.size(), 1u);
    EXPECT_TRUE(summary.missed[0].starts_with("2. " + missedSentence + " Tačan odgovor: "));
    int asked = 0;
    for (const std::string& line : summary.topics) {
        EXPECT_TRUE(line.starts_with("Binarni brojevi: ") || line.starts_with("Paralelna veza: ")) << line;
        // The last character of each topic line is read as its asked count, which holds while each
        // count is a single digit.
        asked += line.back() - '0';
    }
    EXPECT_EQ(asked, 5);

    // The repeat holds only task 2; once it is answered right, missed() gives nothing.
    std::optional<Practice> again = practice.missed();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->progressText(), "Zadatak 1 od 1");
    EXPECT_EQ(again->seriesText(), "Serija 4711, kod " + seriesCode(settings));
    EXPECT_EQ(again->task().sentence, missedSentence);
    EXPECT_TRUE(std::get<Verdict>(again->answer(rightAnswers(again->task()))).right);
    EXPECT_TRUE(again->next());
    EXPECT_FALSE(again->missed());
}

} // namespace
