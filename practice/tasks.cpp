#include "tasks.h"

#include "calculation.h"
#include "colour_code.h"
#include "conversion.h"
#include "total.h"
#include "value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace vjezbe {
namespace {

std::string number(double value) { return form::numberToText(value); }

// A whole number in raised or lowered digits: 2¹⁵, R₁.
std::string inDigits(int value, const std::array<const char*, 10>& digits)
{
    std::string text;
    for (char c : std::to_string(value))
        text += digits[std::size_t(c - '0')];
    return text;
}

std::string superscript(int value) { return inDigits(value, {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"}); }
std::string subscript(int value) { return inDigits(value, {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"}); }

std::string joined(const std::vector<std::string>& items, const std::string& separator)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : separator) + items[i];
    return text;
}

// "a, b i c", as a sentence lists things.
std::string listed(const std::vector<std::string>& items)
{
    if (items.size() < 2)
        return joined(items, "");
    return joined({items.begin(), items.end() - 1}, ", ") + " i " + items.back();
}

const char* baseAdjective(int base)
{
    switch (base) {
    case 2:
        return "binarni";
    case 8:
        return "oktalni";
    case 16:
        return "heksadecimalni";
    default:
        return "dekadni";
    }
}

const char* digitsLabel(int base)
{
    switch (base) {
    case 2:
        return "Binarni broj:";
    case 8:
        return "Oktalni broj:";
    case 16:
        return "Heksadecimalni broj:";
    default:
        return "Dekadni broj:";
    }
}

Topic conversionTopic(int base) { return base == 2 ? Topic::Binary : base == 8 ? Topic::Octal : Topic::Hexadecimal; }

// "=" where the value is written exactly, "≈" where it is rounded to two decimals.
std::string equalsOrAbout(double value, const Unit& unit, bool twoDecimals)
{
    return twoDecimals && !hasTwoDecimals(inUnit(value, unit)) ? " ≈ " : " = ";
}

// The two-decimal rounding in the unit: how far a right answer may lie from the exact value.
double roundingAllowance(double value, const Unit& unit, bool twoDecimals)
{
    if (!twoDecimals)
        return 0;
    const double rounded = std::round(inUnit(value, unit) * 100) / 100;
    return std::abs(fromUnit(rounded, unit) - value);
}

AnswerField valueField(std::string label, double value, const Unit& unit, bool twoDecimals)
{
    return {.kind = FieldKind::Value,
            .label = std::move(label),
            .unit = unit,
            .value = value,
            .allowance = roundingAllowance(value, unit, twoDecimals),
            .rightText = quantityText(value, unit, twoDecimals)};
}

// ---------------------------------------------------------------------------------------------
// Conversions, worked as the lesson shows them.

std::vector<WorkedLine> expansionLines(const std::string& digits, int base, const quillet::Expansion& expansion)
{
    const std::string left = digits + "(" + std::to_string(base) + ") = ";
    std::vector<std::string> powers;
    std::vector<std::string> products;
    std::vector<std::string> terms;
    for (const quillet::Term& term : expansion.terms) {
        // A letter digit carries its value beside it: B(11).
        const std::string digit =
            term.digit < 10 ? std::to_string(term.digit)
                            : std::string(1, quillet::digitSymbol(term.digit)) + "(" + std::to_string(term.digit) + ")";
        powers.push_back(digit + " × " + std::to_string(base) + superscript(term.power));
        products.push_back(std::to_string(term.digit) + " × " + number(term.weight));
        terms.push_back(number(term.value));
    }
    return {
        {left + joined(powers, " + "), LineKind::Formula},
        {left + joined(products, " + "), LineKind::Formula},
        {left + joined(terms, " + "), LineKind::Formula},
        {left + expansion.value.value_or("0") + "(10)", LineKind::Result},
    };
}

std::vector<WorkedLine> divisionLines(int value, int base, const std::vector<quillet::Division>& chain,
                                      const std::string& digits)
{
    std::vector<WorkedLine> lines{
        {std::to_string(value) + "(10) = X(" + std::to_string(base) + ")", LineKind::Formula}};
    const std::string divisor = " : " + std::to_string(base) + " = ";
    for (const quillet::Division& division : chain)
        lines.push_back(
            {number(division.dividend) + divisor + number(division.quotient) + " (" + number(division.remainder) + ")",
             LineKind::Step});
    std::vector<bool> named(16, false);
    for (const quillet::Division& division : chain)
        if (division.remainder >= 10 && division.remainder < 16 && !named[division.remainder]) {
            named[division.remainder] = true;
            lines.push_back({"U ovom sistemu broj " + std::to_string(division.remainder) + " mijenja se slovom " +
                                 quillet::digitSymbol(division.remainder) + ".",
                             LineKind::Note});
        }
    lines.push_back({"Ostatke prepišemo odozdo prema gore.", LineKind::Note});
    lines.push_back({"Broj je:", LineKind::Note});
    lines.push_back({digits, LineKind::Result});
    return lines;
}

Task conversionTask(const ConversionGiven& given)
{
    Task task{.topic = conversionTopic(given.base), .given = given};
    const std::vector<quillet::Division> chain = quillet::divisionChain(given.value, given.base);
    const std::string digits = quillet::remainderDigits(chain).value_or("0");
    const std::string decimal = std::to_string(given.value);
    if (given.toDecimal) {
        const quillet::Expansion expansion = quillet::expandDigits(digits, given.base);
        task.sentence = std::string("Pretvorite ") + baseAdjective(given.base) + " broj " + digits + " u dekadni.";
        task.rightAnswer = expansion.value.value_or("0");
        task.fields.push_back({.kind = FieldKind::Digits,
                               .label = digitsLabel(10),
                               .base = 10,
                               .digits = task.rightAnswer,
                               .rightText = task.rightAnswer});
        task.working = expansionLines(digits, given.base, expansion);
    } else {
        task.sentence = "Pretvorite dekadni broj " + decimal + " u " + baseAdjective(given.base) + ".";
        task.rightAnswer = digits;
        task.fields.push_back({.kind = FieldKind::Digits,
                               .label = digitsLabel(given.base),
                               .base = given.base,
                               .digits = digits,
                               .rightText = digits});
        task.working = divisionLines(given.value, given.base, chain, digits);
    }
    return task;
}

// ---------------------------------------------------------------------------------------------
// The colour code.

std::vector<std::string> bandNames(const BandPicks& bands)
{
    return {vovezuzod::bandColours[bands.first].text, vovezuzod::bandColours[bands.second].text,
            vovezuzod::bandColours[bands.multiplierRow].text, vovezuzod::toleranceBands[bands.tolerance].text};
}

std::string toleranceText(int index) { return std::to_string(vovezuzod::toleranceBands[index].percent) + " %"; }

std::vector<WorkedLine> bandLines(const BandPicks& bands, double ohms)
{
    const std::vector<std::string> names = bandNames(bands);
    const double multiplier = vovezuzod::bandColours[bands.multiplierRow].multiplier;
    std::string value = "R = " + std::to_string(bands.first * 10 + bands.second) + " × " + decimalText(multiplier) +
                        " Ω = " + decimalText(ohms) + " Ω";
    if (&resistanceUnit(ohms) != &ohm)
        value += " = " + resistanceText(ohms);
    return {
        {"1. i 2. traka: " + names[0] + " = " + std::to_string(bands.first) + ", " + names[1] + " = " +
             std::to_string(bands.second),
         LineKind::Formula},
        {"3. traka: " + names[2] + " = × " + decimalText(multiplier), LineKind::Formula},
        {"4. traka: " + names[3] + " = " + toleranceText(bands.tolerance), LineKind::Formula},
        {value + ", tolerancija " + toleranceText(bands.tolerance), LineKind::Result},
    };
}

PickList toleranceList(std::string label, bool asColours)
{
    PickList list{std::move(label), {}};
    for (int i = 0; i < vovezuzod::toleranceEntries; ++i)
        list.entries.push_back(asColours ? vovezuzod::toleranceBands[i].text : toleranceText(i));
    return list;
}

PickList colourList(std::string label, int rows)
{
    PickList list{std::move(label), {}};
    for (int row = 0; row < rows; ++row)
        list.entries.push_back(vovezuzod::bandColours[row].text);
    return list;
}

Task colourTask(const ColourGiven& given)
{
    const BandPicks& bands = given.bands;
    const form::Outcome<double> coded = vovezuzod::bandResistance(
        std::int16_t(bands.first), std::int16_t(bands.second), vovezuzod::bandColours[bands.multiplierRow].multiplier);
    const double ohms = coded ? *coded : 0;
    Task task{.given = given};
    if (given.toValue) {
        task.topic = Topic::ColoursToValue;
        task.sentence = "Odredite vrijednost i toleranciju otpornika s trakama " + listed(bandNames(bands)) + ".";
        task.drawn = bands;
        task.fields.push_back(valueField("R =", ohms, ohm, false));
        task.fields.back().rightText = resistanceText(ohms); // in the unit that reads best
        task.fields.push_back({.kind = FieldKind::Tolerance,
                               .label = "Tolerancija:",
                               .lists = {toleranceList("", false)},
                               .picks = bands,
                               .rightText = toleranceText(bands.tolerance)});
        task.rightAnswer = task.fields[0].rightText + ", " + task.fields[1].rightText;
        task.working = bandLines(bands, ohms);
        return task;
    }
    task.topic = Topic::ValueToColours;
    task.sentence = "Odaberite boje traka otpornika od " + resistanceText(ohms) + " s tolerancijom od " +
                    toleranceText(bands.tolerance) + ".";
    // The bands as the colour code's own conversion gives them, from the value as its entry box
    // takes it: the number with a point, and the unit as an index of its unit list.
    const Unit& unit = resistanceUnit(ohms);
    const form::Outcome<vovezuzod::Bands> codedBands =
        vovezuzod::bandsForValue(number(inUnit(ohms, unit)), unit.exponent / 3);
    BandPicks right = bands;
    if (codedBands && codedBands->multiplierRow)
        right = {codedBands->firstDigit, codedBands->secondDigit, *codedBands->multiplierRow, bands.tolerance};
    task.fields.push_back(
        {.kind = FieldKind::Bands,
         .label = "Trake:",
         .lists = {colourList("1. traka", vovezuzod::digitRows), colourList("2. traka", vovezuzod::digitRows),
                   colourList("3. traka", vovezuzod::multiplierRows), toleranceList("4. traka", true)},
         .value = ohms,
         .picks = right,
         .rightText = joined(bandNames(right), ", ")});
    task.rightAnswer = task.fields[0].rightText;
    task.working = bandLines(right, ohms);
    return task;
}

// ---------------------------------------------------------------------------------------------
// Parallel connection and Kirchhoff's rules.

// Six significant digits: enough to follow the working, short enough to read.
std::string shortNumber(double value, bool& exact)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6).ptr;
    std::string text(buffer, end);
    exact = form::readNumber(text) == value;
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Whole ohms over one small common denominator, as a pupil adds the fractions by hand:
// "1/R = (1 + 2)/(6 Ω) = 3/(6 Ω) = 1/(2 Ω)" and "R = 2 Ω". None for other resistances.
std::optional<WorkedLine> commonDenominator(const std::vector<double>& ohms)
{
    constexpr long long largest = 1000000;
    long long denominator = 1;
    for (double r : ohms) {
        if (r < 1 || r > largest || r != std::floor(r))
            return std::nullopt;
        denominator = std::lcm(denominator, static_cast<long long>(r));
        if (denominator > largest)
            return std::nullopt;
    }
    std::vector<std::string> numerators;
    long long sum = 0;
    for (double r : ohms) {
        numerators.push_back(std::to_string(denominator / static_cast<long long>(r)));
        sum += denominator / static_cast<long long>(r);
    }
    const auto fraction = [](long long top, long long bottom) {
        return std::to_string(top) + "/(" + std::to_string(bottom) + " Ω)";
    };
    std::string line = "1/R = (" + joined(numerators, " + ") + ")/(" + std::to_string(denominator) +
                       " Ω) = " + fraction(sum, denominator);
    if (const long long common = std::gcd(sum, denominator); common > 1)
        line += " = " + fraction(sum / common, denominator / common);
    return WorkedLine{line};
}

Task parallelTask(const ParallelGiven& given)
{
    Task task{.topic = Topic::Parallel, .given = given};
    wembro::ParallelRun run;
    double total = 0;
    for (double ohms : given.ohms)
        if (const form::Outcome<wembro::ParallelRun::Step> step = run.takeResistance(ohms))
            total = step->value;
    const Unit& unit = resistanceUnit(total);
    const bool twoDecimals = !hasTwoDecimals(inUnit(total, unit));

    std::vector<std::string> written;
    std::vector<std::string> symbols;
    std::vector<std::string> reciprocals;
    std::vector<std::string> reciprocalsInUnit;
    bool mixed = false;
    for (std::size_t i = 0; i < given.ohms.size(); ++i) {
        written.push_back(resistanceText(given.ohms[i]));
        symbols.push_back("1/R" + subscript(int(i) + 1));
        reciprocals.push_back("1/(" + resistanceText(given.ohms[i]) + ")");
        reciprocalsInUnit.push_back("1/(" + quantityText(given.ohms[i], unit) + ")");
        mixed = mixed || &resistanceUnit(given.ohms[i]) != &unit;
    }
    std::string asked;
    if (&unit != &ohm)
        asked += std::string(" u ") + unit.symbol;
    if (twoDecimals)
        asked += " na dvije decimale";
    task.sentence = "Izračunajte ukupni otpor paralelne veze otpornika od " + listed(written) +
                    (asked.empty() ? "" : "," + asked) + ".";
    task.fields.push_back(valueField("R =", total, unit, twoDecimals));
    task.rightAnswer = quantityText(total, unit, twoDecimals);

    task.working.push_back({"1/R = " + joined(symbols, " + ")});
    task.working.push_back({"1/R = " + joined(reciprocals, " + ")});
    if (mixed)
        task.working.push_back({"1/R = " + joined(reciprocalsInUnit, " + ")});
    const std::optional<WorkedLine> fractions = &unit == &ohm ? commonDenominator(given.ohms) : std::nullopt;
    if (fractions) {
        task.working.push_back(*fractions);
    } else {
        bool exact = true;
        const std::string conductance = shortNumber(1 / inUnit(total, unit), exact);
        task.working.push_back({std::string("1/R") + (exact ? " = " : " ≈ ") + conductance + " 1/" + unit.symbol});
    }
    task.working.push_back({"R" + equalsOrAbout(total, unit, twoDecimals) + task.rightAnswer, LineKind::Result});
    return task;
}

Task kirchhoffTask(const KirchhoffGiven& given)
{
    Task task{.topic = Topic::Kirchhoff, .given = given};
    // The branch currents by the circuit program's own rule, before it cuts them to thousandths.
    const double current1 = tavelo::branchThousandths(given.volts, given.ohms1) / 1000;
    const double current2 = tavelo::branchThousandths(given.volts, given.ohms2) / 1000;
    const double current = current1 + current2;
    const Unit& unit = current < 1 ? milliampere : ampere;
    const bool twoDecimals = !hasTwoDecimals(inUnit(current1, unit)) || !hasTwoDecimals(inUnit(current2, unit)) ||
                             !hasTwoDecimals(inUnit(current, unit));
    const std::string u = quantityText(given.volts, volt);
    const std::string r1 = resistanceText(given.ohms1);
    const std::string r2 = resistanceText(given.ohms2);
    std::string asked;
    if (&unit != &ampere)
        asked += std::string(" u ") + unit.symbol;
    if (twoDecimals)
        asked += " na dvije decimale";
    task.sentence = "Izvor napona U = " + u + " napaja paralelno vezane otpornike R₁ = " + r1 + " i R₂ = " + r2 +
                    "; izračunajte struje I₁, I₂ i I" + asked + ".";
    task.fields = {valueField("I₁ =", current1, unit, twoDecimals), valueField("I₂ =", current2, unit, twoDecimals),
                   valueField("I =", current, unit, twoDecimals)};
    const std::string i1 = quantityText(current1, unit, twoDecimals);
    const std::string i2 = quantityText(current2, unit, twoDecimals);
    const std::string i = quantityText(current, unit, twoDecimals);
    task.rightAnswer = "I₁ = " + i1 + ", I₂ = " + i2 + ", I = " + i;
    task.working = {
        {"I₁ = U / R₁ = " + u + " / " + r1 + equalsOrAbout(current1, unit, twoDecimals) + i1},
        {"I₂ = U / R₂ = " + u + " / " + r2 + equalsOrAbout(current2, unit, twoDecimals) + i2},
        {"I = I₁ + I₂ = " + i1 + " + " + i2 + equalsOrAbout(current, unit, twoDecimals) + i, LineKind::Result},
    };
    return task;
}

// ---------------------------------------------------------------------------------------------
// Checking.

std::optional<BandPicks> bandPicks(const std::vector<int>& picks)
{
    if (picks.size() != 4)
        return std::nullopt;
    const bool inLists = picks[0] >= 0 && picks[0] < vovezuzod::digitRows && picks[1] >= 0 &&
                         picks[1] < vovezuzod::digitRows && picks[2] >= 0 && picks[2] < vovezuzod::multiplierRows &&
                         picks[3] >= 0 && picks[3] < vovezuzod::toleranceEntries;
    if (!inLists)
        return std::nullopt;
    return BandPicks{picks[0], picks[1], picks[2], picks[3]};
}

} // namespace

Task makeTask(const Given& given)
{
    return std::visit(
        [](const auto& g) {
            using G = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<G, ColourGiven>)
                return colourTask(g);
            else if constexpr (std::is_same_v<G, ParallelGiven>)
                return parallelTask(g);
            else if constexpr (std::is_same_v<G, KirchhoffGiven>)
                return kirchhoffTask(g);
            else
                return conversionTask(g);
        },
        given);
}

Checked check(const Task& task, const std::vector<Answer>& answers)
{
    static const Answer unanswered;
    std::vector<Hint> hints;
    Verdict verdict;
    std::vector<double> values(task.fields.size(), 0);
    for (std::size_t i = 0; i < task.fields.size(); ++i) {
        const AnswerField& field = task.fields[i];
        const Answer& answer = i < answers.size() ? answers[i] : unanswered;
        bool right = false;
        switch (field.kind) {
        case FieldKind::Value: {
            const form::Outcome<double> value = readValue(answer.text, field.unit);
            if (!value) {
                hints.push_back({i, value.refusal().message});
                break;
            }
            values[i] = *value;
            right = closeEnough(*value, field.value, field.allowance);
            break;
        }
        case FieldKind::Digits: {
            const form::Outcome<std::string> digits = readDigits(answer.text, field.base);
            if (!digits) {
                hints.push_back({i, digits.refusal().message});
                break;
            }
            right = *digits == field.digits;
            break;
        }
        case FieldKind::Tolerance: {
            const int pick = answer.picks.empty() ? -1 : answer.picks.front();
            if (pick < 0 || pick >= vovezuzod::toleranceEntries) {
                hints.push_back({i, "Odaberite toleranciju."});
                break;
            }
            right = pick == field.picks.tolerance;
            break;
        }
        case FieldKind::Bands: {
            const std::optional<BandPicks> picks = bandPicks(answer.picks);
            if (!picks) {
                const int rows[] = {vovezuzod::digitRows, vovezuzod::digitRows, vovezuzod::multiplierRows,
                                    vovezuzod::toleranceEntries};
                std::size_t list = 0;
                while (list < 3 && list < answer.picks.size() && answer.picks[list] >= 0 &&
                       answer.picks[list] < rows[list])
                    ++list;
                hints.push_back({i, "Odaberite boje sve četiri trake.", list});
                break;
            }
            // Any bands that code the value are right: a black first band makes a one-digit number.
            const form::Outcome<double> ohms =
                vovezuzod::bandResistance(std::int16_t(picks->first), std::int16_t(picks->second),
                                          vovezuzod::bandColours[picks->multiplierRow].multiplier);
            right = ohms && closeEnough(*ohms, field.value, 0) && picks->tolerance == field.picks.tolerance;
            break;
        }
        }
        verdict.fieldsRight.push_back(right);
    }
    if (!hints.empty())
        return hints;

    // The total current is right as the sum of the pupil's own right branch currents, however
    // far each was rounded: that is Kirchhoff's rule.
    if (task.topic == Topic::Kirchhoff && verdict.fieldsRight.size() == 3 && verdict.fieldsRight[0] &&
        verdict.fieldsRight[1] && !verdict.fieldsRight[2])
        verdict.fieldsRight[2] = closeEnough(values[2], values[0] + values[1], 0);

    verdict.right = std::all_of(verdict.fieldsRight.begin(), verdict.fieldsRight.end(), [](bool b) { return b; });
    if (verdict.right) {
        verdict.message = "Tačno!";
    } else {
        verdict.message = "Netačno. Tačan odgovor: " + task.rightAnswer;
        verdict.working = task.working;
    }
    return verdict;
}

} // namespace vjezbe
