/*
 * Builds practice tasks from their given values and checks a pupil's answers against them.
 * makeTask sends each Given alternative to its builder: number-system conversion, resistor colour
 * code either way, parallel resistance, or Kirchhoff's current rule. Each builder fills the task's
 * sentence, its answer fields with their right values and texts, a one-line right answer, and the
 * worked lines shown after a wrong answer. check reads every field by its kind and returns hints
 * when any field cannot be read, otherwise a verdict. All texts go through language::say or
 * SAY_LATER patterns in the "Vjezbe" context, and %1, %2 are filled in order.
 */
#include "tasks.h"

#include "colour_code.h"
#include "conversion.h"
#include "language.h"
#include "value.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace vjezbe {
namespace {

std::string number(double value) { return form::numberToText(value); }

// A text of a table, or a pattern marked with SAY_LATER, in the current language; the pattern filled.
std::string said(const char* source) { return language::say("Vjezbe", source); }
// Translates the pattern first, then fills %1, %2 and so on from arguments in order.
std::string sentence(const char* pattern, std::initializer_list<std::string_view> arguments)
{
    return language::filled(said(pattern), arguments);
}

// A whole number in raised or lowered digits: 2¹⁵, R₁.
std::string inDigits(int value, const std::array<const char*, 10>& digits)
{
    std::string text;
    // Each decimal character picks its glyph from the table: 15 gives "¹" then "⁵".
    for (char c : std::to_string(value))
        text += digits[std::size_t(c - '0')];
    return text;
}

std::string superscript(int value) { return inDigits(value, {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"}); }
std::string subscript(int value) { return inDigits(value, {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"}); }

std::string joined(const std::vector<std::string>& items, const std::string& separator)
{
    std::string text;
    // The separator goes only between items, so an empty list gives "" and one item gives itself.
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : separator) + items[i];
    return text;
}

// "a, b i c", as a sentence lists things.
std::string listed(const std::vector<std::string>& items)
{
    // Zero or one item needs no "i": the empty text or the item alone. For {a, b, c} the first two
    // are joined by ", " and "a, b" and "c" are filled into "%1 i %2".
    if (items.size() < 2)
        return joined(items, "");
    return language::filled(language::say("Vjezbe", "%1 i %2"),
                            {joined({items.begin(), items.end() - 1}, ", "), items.back()});
}

std::string digitsLabel(int base)
{
    // Any base but 2, 8 and 16 gets the decimal label; conversionTask passes 10 when the answer is
    // the decimal value.
    switch (base) {
    case 2:
        return language::say("Vjezbe", "Binarni broj:");
    case 8:
        return language::say("Vjezbe", "Oktalni broj:");
    case 16:
        return language::say("Vjezbe", "Heksadecimalni broj:");
    default:
        return language::say("Vjezbe", "Dekadni broj:");
    }
}

// The task's sentence: a whole sentence for each base and way, so that a translation may
// inflect the number system's name as its grammar asks.
std::string conversionSentence(int base, bool toDecimal, const std::string& number)
{
    const char* pattern = nullptr;
    switch (base) {
    case 2:
        pattern = toDecimal ? SAY_LATER("Vjezbe", "Pretvorite binarni broj %1 u dekadni.")
                            : SAY_LATER("Vjezbe", "Pretvorite dekadni broj %1 u binarni.");
        break;
    case 8:
        pattern = toDecimal ? SAY_LATER("Vjezbe", "Pretvorite oktalni broj %1 u dekadni.")
                            : SAY_LATER("Vjezbe", "Pretvorite dekadni broj %1 u oktalni.");
        break;
    // Any base other than 2 or 8 is worded as hexadecimal, as conversionTopic treats it.
    default:
        pattern = toDecimal ? SAY_LATER("Vjezbe", "Pretvorite heksadecimalni broj %1 u dekadni.")
                            : SAY_LATER("Vjezbe", "Pretvorite dekadni broj %1 u heksadecimalni.");
        break;
    }
    return sentence(pattern, {number});
}

// Bases other than 2 and 8 fall to Hexadecimal.
Topic conversionTopic(int base) { return base == 2 ? Topic::Binary : base == 8 ? Topic::Octal : Topic::Hexadecimal; }

// How the asked decimals are said: the sentence, and the hint for an answer written too coarsely.
std::string decimalsAsked(int decimals)
{
    // Two decimals have their own phrase so a language can inflect it; any other count is filled
    // into the general pattern. judgedValue uses the same words in its hint.
    return decimals == 2 ? language::say("Vjezbe", "na dvije decimale")
                         : language::filled(language::say("Vjezbe", "na %1 decimala"), {std::to_string(decimals)});
}

// "=" where the value is written exactly, "≈" where it is rounded.
std::string equalsOrAbout(const Fraction& value, const Unit& unit, int decimals)
{
    // exactly means no rounding was asked, so always "="; with decimals asked, "≈" when
    // hasDecimals says the value in its unit does not fit that many decimals.
    return decimals != exactly && !hasDecimals(inUnit(value, unit), decimals) ? " ≈ " : " = ";
}

// rightText is the value as quantityText writes it at these decimals; colourTask replaces it
// afterwards.
AnswerField valueField(std::string label, const Fraction& value, const Unit& unit, int decimals)
{
    return {.kind = FieldKind::Value,
            .label = std::move(label),
            .unit = unit,
            .value = value,
            .decimals = decimals,
            .rightText = quantityText(value, unit, decimals)};
}

// ---------------------------------------------------------------------------------------------
// Conversions, worked as the lesson shows them.

std::vector<WorkedLine> expansionLines(const std::string& digits, int base, const quillet::Expansion& expansion)
{
    // Gives the lesson's rows, each after "digits(base) = ": the digits times powers of the base,
    // a note for each letter digit, the digits times their weights, the terms' values, then the
    // decimal value as result. For "1A" in base 16 each row starts "1A(16) = ".
    const std::string left = digits + "(" + std::to_string(base) + ") = ";
    std::vector<std::string> powers;
    std::vector<std::string> products;
    std::vector<std::string> terms;
    std::vector<WorkedLine> letters;
    // Marks letter digits 10 to 15 already explained, so a letter used twice gets one note.
    std::vector<bool> named(16, false);
    for (const quillet::Term& term : expansion.terms) {
        powers.push_back(std::string(1, quillet::digitSymbol(term.digit)) + " × " + std::to_string(base) +
                         superscript(term.power));
        products.push_back(std::to_string(term.digit) + " × " + number(term.weight));
        terms.push_back(number(term.value));
        // A letter's value as an equation: "B(11)" would read as B in base eleven.
        if (term.digit >= 10 && term.digit < 16 && !named[std::size_t(term.digit)]) {
            named[std::size_t(term.digit)] = true;
            letters.push_back(
                {language::filled(language::say("Vjezbe", "Slovo %1 je cifra %2: %1 = %2."),
                                  {std::string(1, quillet::digitSymbol(term.digit)), std::to_string(term.digit)}),
                 LineKind::Note});
        }
    }
    std::vector<WorkedLine> lines{{left + joined(powers, " + "), LineKind::Formula}};
    lines.insert(lines.end(), letters.begin(), letters.end());
    lines.push_back({left + joined(products, " + "), LineKind::Formula});
    lines.push_back({left + joined(terms, " + "), LineKind::Formula});
    // Falls back to "0" where the expansion gives no value.
    lines.push_back({left + expansion.value.value_or("0") + "(10)", LineKind::Result});
    return lines;
}

std::vector<WorkedLine> divisionLines(int value, int base, const std::vector<quillet::Division>& chain,
                                      const std::string& digits)
{
    // Opens with "value(10) = X(base)", then one "dividend : base = quotient (remainder)" step per
    // division in chain order. Notes for remainders of 10 to 15 follow, each once, then the
    // instruction to read the remainders upwards and the digits as result.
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
            lines.push_back({language::filled(language::say("Vjezbe", "U ovom sistemu broj %1 mijenja se slovom %2."),
                                              {std::to_string(division.remainder),
                                               std::string(1, quillet::digitSymbol(division.remainder))}),
                             LineKind::Note});
        }
    lines.push_back({language::say("Vjezbe", "Ostatke prepišemo odozdo prema gore."), LineKind::Note});
    lines.push_back({language::say("Vjezbe", "Broj je:"), LineKind::Note});
    lines.push_back({digits, LineKind::Result});
    return lines;
}

Task conversionTask(const ConversionGiven& given)
{
    // The division chain is made for both directions: its remainders are the value's digits in the
    // base, shown to the pupil when they convert to decimal and asked for when they convert from
    // it.
    Task task{.topic = conversionTopic(given.base), .given = given};
    const std::vector<quillet::Division> chain = quillet::divisionChain(given.value, given.base);
    const std::string digits = quillet::remainderDigits(chain).value_or("0");
    const std::string decimal = std::to_string(given.value);
    if (given.toDecimal) {
        const quillet::Expansion expansion = quillet::expandDigits(digits, given.base);
        // Asking for decimal, the shown number is the base digits and the answer field takes base
        // 10; the right answer is the expansion's value, not the given value's text.
        task.sentence = conversionSentence(given.base, true, digits);
        task.rightAnswer = expansion.value.value_or("0");
        task.fields.push_back({.kind = FieldKind::Digits,
                               .label = digitsLabel(10),
                               .base = 10,
                               .digits = task.rightAnswer,
                               .rightText = task.rightAnswer});
        task.working = expansionLines(digits, given.base, expansion);
    } else {
        task.sentence = conversionSentence(given.base, false, decimal);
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

// The colour code's colours as the practice names them, in lower case, in the order of
// vovezuzod::bandColours and vovezuzod::toleranceBands.
constexpr std::array<const char*, vovezuzod::multiplierRows> colourNames{
    SAY_LATER("Vjezbe", "crna"),        SAY_LATER("Vjezbe", "smeđa"),      SAY_LATER("Vjezbe", "crvena"),
    SAY_LATER("Vjezbe", "narandžasta"), SAY_LATER("Vjezbe", "žuta"),       SAY_LATER("Vjezbe", "zelena"),
    SAY_LATER("Vjezbe", "plava"),       SAY_LATER("Vjezbe", "ljubičasta"), SAY_LATER("Vjezbe", "siva"),
    SAY_LATER("Vjezbe", "bijela"),      SAY_LATER("Vjezbe", "zlatna"),     SAY_LATER("Vjezbe", "srebrna"),
};
constexpr std::array<const char*, vovezuzod::toleranceEntries> toleranceNames{
    SAY_LATER("Vjezbe", "zlatna"), SAY_LATER("Vjezbe", "srebrna"), SAY_LATER("Vjezbe", "bez boje")};

// Three colour names and the tolerance name from its own list, in band order.
std::vector<std::string> bandNames(const BandPicks& bands)
{
    return {colourName(bands.first), colourName(bands.second), colourName(bands.multiplierRow),
            toleranceName(bands.tolerance)};
}

// The tolerance's percent with a space before "%".
std::string toleranceText(int index) { return std::to_string(vovezuzod::toleranceBands[index].percent) + " %"; }

// The multiplier of a band-3 row as an exact power of ten: gold is 0,1, not the double nearest it.
Fraction multiplierOf(int row)
{
    for (int exponent = -2; exponent <= 9; ++exponent)
        if (vovezuzod::rowForExponent(exponent) == row)
            return powerOfTen(exponent);
    return 0;
}

Fraction codedOhms(const BandPicks& bands)
{
    // Digits 4 and 7 with a multiplier of 100 give 47 × 100 = 4700 Ω.
    return (bands.first * 10 + bands.second) * multiplierOf(bands.multiplierRow);
}

std::vector<WorkedLine> bandLines(const BandPicks& bands)
{
    const std::vector<std::string> names = bandNames(bands);
    const Fraction ohms = codedOhms(bands);
    const std::string multiplier = decimalText(multiplierOf(bands.multiplierRow));
    // Reads as "R = 47 × 100 Ω = 4700 Ω", with one more "= ..." in a larger unit where
    // resistanceUnit picks one. Units are compared by address, so they are shared objects.
    std::string value = "R = " + std::to_string(bands.first * 10 + bands.second) + " × " + multiplier +
                        " Ω = " + quantityText(ohms, ohm);
    if (&resistanceUnit(ohms) != &ohm)
        value += " = " + resistanceText(ohms);
    // The colours stand after a colon, each as its own name, so no language need inflect them.
    return {
        {sentence(SAY_LATER("Vjezbe", "1. i 2. traka: %1 = %2, %3 = %4"),
                  {names[0], std::to_string(bands.first), names[1], std::to_string(bands.second)}),
         LineKind::Formula},
        {sentence(SAY_LATER("Vjezbe", "3. traka: %1 = × %2"), {names[2], multiplier}), LineKind::Formula},
        {sentence(SAY_LATER("Vjezbe", "4. traka: %1 = %2"), {names[3], toleranceText(bands.tolerance)}),
         LineKind::Formula},
        {sentence(SAY_LATER("Vjezbe", "%1, tolerancija %2"), {value, toleranceText(bands.tolerance)}),
         LineKind::Result},
    };
}

// Reading colours to a value lists percentages; choosing bands for a value lists the tolerance
// colours.
PickList toleranceList(std::string label, bool asColours)
{
    PickList list{std::move(label), {}};
    for (int i = 0; i < vovezuzod::toleranceEntries; ++i)
        list.entries.push_back(asColours ? toleranceName(i) : toleranceText(i));
    return list;
}

// Lists the first rows colour names: digitRows for digit bands, multiplierRows for the third band.
PickList colourList(std::string label, int rows)
{
    PickList list{std::move(label), {}};
    for (int row = 0; row < rows; ++row)
        list.entries.push_back(colourName(row));
    return list;
}

Task colourTask(const ColourGiven& given)
{
    const BandPicks& bands = given.bands;
    const Fraction ohms = codedOhms(bands);
    Task task{.given = given};
    if (given.toValue) {
        task.topic = Topic::ColoursToValue;
        task.sentence = sentence(SAY_LATER("Vjezbe", "Odredite vrijednost i toleranciju otpornika s trakama %1."),
                                 {listed(bandNames(bands))});
        task.drawn = bands;
        // The field is exact and in ohms, but its shown right text is in whichever unit
        // resistanceText picks.
        task.fields.push_back(valueField("R =", ohms, ohm, exactly));
        task.fields.back().rightText = resistanceText(ohms); // in the unit that reads best
        task.fields.push_back({.kind = FieldKind::Tolerance,
                               .label = said(SAY_LATER("Vjezbe", "Tolerancija:")),
                               .lists = {toleranceList("", false)},
                               .picks = bands,
                               .rightText = toleranceText(bands.tolerance)});
        // Joins the resistance text and the tolerance text as the one-line right answer.
        task.rightAnswer = task.fields[0].rightText + ", " + task.fields[1].rightText;
        task.working = bandLines(bands);
        return task;
    }
    task.topic = Topic::ValueToColours;
    task.sentence = sentence(SAY_LATER("Vjezbe", "Odaberite boje traka otpornika od %1 s tolerancijom od %2."),
                             {resistanceText(ohms), toleranceText(bands.tolerance)});
    // The bands as the colour code's own conversion gives them, from the value as its entry box
    // takes it: the number with a point, and the unit as an index of its unit list.
    const Unit& unit = resistanceUnit(ohms);
    std::string typed = decimalText(inUnit(ohms, unit));
    // The entry box takes a decimal point, so decimalText's commas become points. unit.exponent /
    // 3 gives the unit's index: exponent 3 gives 1, exponent 6 gives 2.
    std::replace(typed.begin(), typed.end(), ',', '.');
    const form::Outcome<vovezuzod::Bands> codedBands = vovezuzod::bandsForValue(typed, unit.exponent / 3);
    BandPicks right = bands;
    // The right picks are the colour code's own coding of the value with the given tolerance;
    // where it refuses or gives no multiplier row, the given bands stand.
    if (codedBands && codedBands->multiplierRow)
        right = {codedBands->firstDigit, codedBands->secondDigit, *codedBands->multiplierRow, bands.tolerance};
    // value holds the resistance, and check compares the picked coding's value with it, so a
    // coding that differs from right still counts unless its first band is black.
    task.fields.push_back({.kind = FieldKind::Bands,
                           .label = said(SAY_LATER("Vjezbe", "Trake:")),
                           .lists = {colourList(said(SAY_LATER("Vjezbe", "1. traka")), vovezuzod::digitRows),
                                     colourList(said(SAY_LATER("Vjezbe", "2. traka")), vovezuzod::digitRows),
                                     colourList(said(SAY_LATER("Vjezbe", "3. traka")), vovezuzod::multiplierRows),
                                     toleranceList(said(SAY_LATER("Vjezbe", "4. traka")), true)},
                           .value = ohms,
                           .picks = right,
                           .rightText = joined(bandNames(right), ", ")});
    task.rightAnswer = task.fields[0].rightText;
    task.working = bandLines(right);
    return task;
}

// ---------------------------------------------------------------------------------------------
// Parallel connection and Kirchhoff's rules.

// Whole ohms over one small common denominator, as a pupil adds the fractions by hand:
// "1/R = (1 + 2)/(6 Ω) = 3/(6 Ω) = 1/(2 Ω)" and "R = 2 Ω". None for other resistances.
std::optional<WorkedLine> commonDenominator(const std::vector<Fraction>& ohms)
{
    // Each resistance must be whole and from 1 to 1,000,000 Ω, and so must the common denominator,
    // which also keeps each lcm within long long. For 6 Ω and 3 Ω the denominator is 6, the
    // numerators 1 and 2, the sum 3, and gcd 3 adds "= 1/(2 Ω)".
    constexpr long long largest = 1000000;
    long long denominator = 1;
    for (const Fraction& r : ohms) {
        if (!r.isWhole() || r < 1 || r > largest)
            return std::nullopt;
        denominator = std::lcm(denominator, r.numerator());
        if (denominator > largest)
            return std::nullopt;
    }
    std::vector<std::string> numerators;
    long long sum = 0;
    for (const Fraction& r : ohms) {
        numerators.push_back(std::to_string(denominator / r.numerator()));
        sum += denominator / r.numerator();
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

// What the sentence asks beyond the numbers: nothing, the unit (where it is not the base unit or
// the answer is rounded), or the unit and the decimals. Each is a sentence of its own.
enum class Asked { Nothing, Unit, UnitAndDecimals };
// Exact in ohms asks nothing more; exact in kΩ asks the unit; any rounded answer asks the unit and
// the decimals.
Asked askedPrecision(bool baseUnit, int decimals)
{
    if (decimals != exactly)
        return Asked::UnitAndDecimals;
    return baseUnit ? Asked::Nothing : Asked::Unit;
}

Task parallelTask(const ParallelGiven& given)
{
    Task task{.topic = Topic::Parallel, .given = given};
    // Adds the conductances, then inverts the sum: 3 Ω and 6 Ω give 1/3 + 1/6 = 1/2, so R = 2 Ω.
    Fraction conductance = 0;
    for (const Fraction& ohms : given.ohms)
        conductance = conductance + 1 / ohms;
    const Fraction total = 1 / conductance;
    const Unit& unit = resistanceUnit(total);
    // The answer is exact when the total in its unit fits two decimals, otherwise it is asked to
    // two.
    const int decimals = hasDecimals(inUnit(total, unit), 2) ? exactly : 2;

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
        // Set when any given resistance reads best in a unit other than the result's, which adds a
        // line with every reciprocal in the result's unit.
        mixed = mixed || &resistanceUnit(given.ohms[i]) != &unit;
    }
    switch (askedPrecision(&unit == &ohm, decimals)) {
    case Asked::Nothing:
        task.sentence = sentence(SAY_LATER("Vjezbe", "Izračunajte ukupni otpor paralelne veze otpornika od %1."),
                                 {listed(written)});
        break;
    case Asked::Unit:
        task.sentence = sentence(SAY_LATER("Vjezbe", "Izračunajte ukupni otpor paralelne veze otpornika od %1, u %2."),
                                 {listed(written), unit.symbol});
        break;
    case Asked::UnitAndDecimals:
        task.sentence =
            sentence(SAY_LATER("Vjezbe", "Izračunajte ukupni otpor paralelne veze otpornika od %1, u %2 %3."),
                     {listed(written), unit.symbol, decimalsAsked(decimals)});
        break;
    }
    task.fields.push_back(valueField("R =", total, unit, decimals));
    task.rightAnswer = task.fields.back().rightText;

    task.working.push_back({"1/R = " + joined(symbols, " + ")});
    task.working.push_back({"1/R = " + joined(reciprocals, " + ")});
    if (mixed)
        task.working.push_back({"1/R = " + joined(reciprocalsInUnit, " + ")});
    // The common-denominator line is tried only for a result in ohms; otherwise, or where it gives
    // none, the reciprocal is written to six significant digits, with "≈" when significantText
    // reports rounding.
    const std::optional<WorkedLine> fractions = &unit == &ohm ? commonDenominator(given.ohms) : std::nullopt;
    if (fractions) {
        task.working.push_back(*fractions);
    } else {
        // Six significant digits: enough to follow the working, short enough to read.
        bool exact = true;
        const std::string inverse = significantText(1 / inUnit(total, unit), 6, exact);
        task.working.push_back({std::string("1/R") + (exact ? " = " : " ≈ ") + inverse + " 1/" + unit.symbol});
    }
    task.working.push_back({"R" + equalsOrAbout(total, unit, decimals) + task.rightAnswer, LineKind::Result});
    return task;
}

Task kirchhoffTask(const KirchhoffGiven& given)
{
    Task task{.topic = Topic::Kirchhoff, .given = given};
    const Fraction current1 = given.volts / given.ohms1;
    const Fraction current2 = given.volts / given.ohms2;
    const Fraction current = current1 + current2;
    // All three currents share one unit: mA when the total is below 1 A, else A.
    const Unit& unit = current < 1 ? milliampere : ampere;
    // One current that needs rounding makes all three asked to two decimals, so the fields and the
    // sentence agree.
    const bool exact = hasDecimals(inUnit(current1, unit), 2) && hasDecimals(inUnit(current2, unit), 2) &&
                       hasDecimals(inUnit(current, unit), 2);
    const int decimals = exact ? exactly : 2;
    const std::string u = quantityText(given.volts, volt);
    const std::string r1 = resistanceText(given.ohms1);
    const std::string r2 = resistanceText(given.ohms2);
    switch (askedPrecision(&unit == &ampere, decimals)) {
    case Asked::Nothing:
        task.sentence = sentence(SAY_LATER("Vjezbe", "Izvor napona U = %1 napaja paralelno vezane otpornike R₁ = %2 i "
                                                     "R₂ = %3; izračunajte struje I₁, I₂ i I."),
                                 {u, r1, r2});
        break;
    case Asked::Unit:
        task.sentence = sentence(SAY_LATER("Vjezbe", "Izvor napona U = %1 napaja paralelno vezane otpornike R₁ = %2 i "
                                                     "R₂ = %3; izračunajte struje I₁, I₂ i I u %4."),
                                 {u, r1, r2, unit.symbol});
        break;
    case Asked::UnitAndDecimals:
        task.sentence = sentence(SAY_LATER("Vjezbe", "Izvor napona U = %1 napaja paralelno vezane otpornike R₁ = %2 i "
                                                     "R₂ = %3; izračunajte struje I₁, I₂ i I u %4 %5."),
                                 {u, r1, r2, unit.symbol, decimalsAsked(decimals)});
        break;
    }
    task.fields = {valueField("I₁ =", current1, unit, decimals), valueField("I₂ =", current2, unit, decimals),
                   valueField("I =", current, unit, decimals)};
    // These refer into task.fields, which is not changed after this, so the references stay valid.
    const std::string& i1 = task.fields[0].rightText;
    const std::string& i2 = task.fields[1].rightText;
    const std::string& i = task.fields[2].rightText;
    task.rightAnswer = "I₁ = " + i1 + ", I₂ = " + i2 + ", I = " + i;
    task.working = {
        {"I₁ = U / R₁ = " + u + " / " + r1 + equalsOrAbout(current1, unit, decimals) + i1},
        {"I₂ = U / R₂ = " + u + " / " + r2 + equalsOrAbout(current2, unit, decimals) + i2},
        {"I = I₁ + I₂ = " + i1 + " + " + i2 + equalsOrAbout(current, unit, decimals) + i, LineKind::Result},
    };
    return task;
}

// ---------------------------------------------------------------------------------------------
// Checking.

std::optional<BandPicks> bandPicks(const std::vector<int>& picks)
{
    // Four picks, each inside its own list; anything else gives none, and check then asks for all
    // four bands.
    if (picks.size() != 4)
        return std::nullopt;
    const bool inLists = picks[0] >= 0 && picks[0] < vovezuzod::digitRows && picks[1] >= 0 &&
                         picks[1] < vovezuzod::digitRows && picks[2] >= 0 && picks[2] < vovezuzod::multiplierRows &&
                         picks[3] >= 0 && picks[3] < vovezuzod::toleranceEntries;
    if (!inLists)
        return std::nullopt;
    return BandPicks{picks[0], picks[1], picks[2], picks[3]};
}

// A typed value held against its field. With decimals asked, an answer is right when it is the
// value, or when it is written at least as finely as asked and rounds to what the value rounds
// to. Written in another unit and more coarsely, it cannot tell, and gets a hint.
std::variant<bool, std::string> judgedValue(const TypedValue& typed, const AnswerField& field)
{
    // The exact value is right whatever the decimals, and with exactly only it is. lastDigit above
    // unit.exponent - decimals means written more coarsely than asked; with an exponent of 3 and 2
    // decimals the bound is 1. That is wrong in the field's own unit and a hint in another.
    // Otherwise roundings are compared: for 4,666… at two decimals, 4,67 and 4,668 both round to
    // 4,67.
    if (typed.value == field.value)
        return true;
    if (field.decimals == exactly)
        return false;
    if (typed.lastDigit > field.unit.exponent - field.decimals)
        return typed.unitExponent == field.unit.exponent ? std::variant<bool, std::string>(false)
                                                         : sentence(SAY_LATER("Vjezbe", "Napišite odgovor u %1 %2."),
                                                                    {field.unit.symbol, decimalsAsked(field.decimals)});
    return rounded(inUnit(typed.value, field.unit), field.decimals) ==
           rounded(inUnit(field.value, field.unit), field.decimals);
}

} // namespace

std::string topicText(Topic topic) { return said(topicName(topic)); }

// Gives the topic's name followed by the count right out of the count asked.
std::string topicLine(Topic topic, int right, int asked)
{
    return sentence(SAY_LATER("Vjezbe", "%1: %2 od %3"),
                    {topicText(topic), std::to_string(right), std::to_string(asked)});
}

// row and index must lie within their lists; bandChosen checks a row for a band first.
std::string colourName(int row) { return said(colourNames[std::size_t(row)]); }
std::string toleranceName(int index) { return said(toleranceNames[std::size_t(index)]); }

bool bandChosen(int band, int row)
{
    // Bands 0 and 1 take digit rows, band 2 multiplier rows, band 3 tolerance entries; a negative
    // row means nothing chosen.
    return row >= 0 && row < (band < 2    ? vovezuzod::digitRows
                              : band == 2 ? vovezuzod::multiplierRows
                                          : vovezuzod::toleranceEntries);
}

std::string resistorWords(const std::array<int, 4>& bands)
{
    std::string names;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (i > 0)
            names += ", ";
        // An unchosen band is named by its number counted from 1, so the whole resistor is still
        // described.
        if (!bandChosen(int(i), bands[i]))
            names += sentence(SAY_LATER("Vjezbe", "%1. traka nije odabrana"), {std::to_string(i + 1)});
        else
            names += i < 3 ? colourName(bands[i]) : toleranceName(bands[i]);
    }
    return sentence(SAY_LATER("Vjezbe", "Otpornik s trakama: %1"), {names});
}

Task makeTask(const Given& given)
{
    return std::visit(
        [](const auto& g) {
            using G = std::decay_t<decltype(g)>;
            // Any alternative of Given other than these three is a conversion.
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
    // Fields with no answer at their index are checked against this empty answer.
    static const Answer unanswered;
    std::vector<Hint> hints;
    Verdict verdict;
    // Holds the typed values by field index for the Kirchhoff rule after the loop.
    std::vector<Fraction> values(task.fields.size(), 0);
    bool blackFirstBand = false;
    for (std::size_t i = 0; i < task.fields.size(); ++i) {
        const AnswerField& field = task.fields[i];
        // Every field adds an entry to fieldsRight, false where it gave a hint, so indices match
        // the fields.
        const Answer& answer = i < answers.size() ? answers[i] : unanswered;
        bool right = false;
        switch (field.kind) {
        case FieldKind::Value: {
            const form::Outcome<TypedValue> typed = readValue(answer.text, field.unit);
            if (!typed) {
                hints.push_back({i, typed.refusal().message});
                break;
            }
            values[i] = typed->value;
            std::variant<bool, std::string> judged = false;
            // Fraction arithmetic may throw overflow_error; judged then stays false.
            try {
                judged = judgedValue(*typed, field);
            } catch (const std::overflow_error&) {
                // Too far from any answer to be held in the unit: wrong, whatever its digits.
            }
            if (const std::string* hint = std::get_if<std::string>(&judged))
                hints.push_back({i, *hint});
            else
                right = std::get<bool>(judged);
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
            // The first pick is the tolerance, and no pick reads as -1, which asks for a choice.
            const int pick = answer.picks.empty() ? -1 : answer.picks.front();
            if (pick < 0 || pick >= vovezuzod::toleranceEntries) {
                hints.push_back({i, language::say("Vjezbe", "Odaberite toleranciju.")});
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
                // Counts the leading valid picks among the first three bands and gives that count
                // with the hint: picks {3, 7} give 2, and {3, 7, 1} with no tolerance give 3.
                while (list < 3 && list < answer.picks.size() && answer.picks[list] >= 0 &&
                       answer.picks[list] < rows[list])
                    ++list;
                hints.push_back({i, language::say("Vjezbe", "Odaberite boje sve četiri trake."), list});
                break;
            }
            // The first band is the first significant digit, never black: each value has one coding.
            blackFirstBand = picks->first == 0;
            // Right when the first band is not black, the coded value equals the task's, and the
            // tolerance matches.
            right = !blackFirstBand && codedOhms(*picks) == field.value && picks->tolerance == field.picks.tolerance;
            break;
        }
        }
        verdict.fieldsRight.push_back(right);
    }
    // Any unreadable or incomplete field returns only the hints, with no verdict.
    if (!hints.empty())
        return hints;

    // The total current is right as the sum of the pupil's own right branch currents, however
    // far each was rounded: that is Kirchhoff's rule.
    if (task.topic == Topic::Kirchhoff && verdict.fieldsRight.size() == 3 && verdict.fieldsRight[0] &&
        verdict.fieldsRight[1] && !verdict.fieldsRight[2])
        try {
            verdict.fieldsRight[2] = values[2] == values[0] + values[1];
        } catch (const std::overflow_error&) {
            // Sums beyond a fraction's reach are no currents of the task.
        }

    // All fields must be right.
    verdict.right = std::all_of(verdict.fieldsRight.begin(), verdict.fieldsRight.end(), [](bool b) { return b; });
    if (verdict.right) {
        verdict.message = language::say("Vjezbe", "Tačno!");
    } else {
        // A wrong answer shows the right answer, the note about a black first band where one was
        // picked, then the task's working.
        verdict.message = language::filled(language::say("Vjezbe", "Netačno. Tačan odgovor: %1"), {task.rightAnswer});
        if (blackFirstBand)
            verdict.working.push_back(
                {language::say("Vjezbe",
                               "Prva traka nikad nije crna: ona je prva značajna cifra, a broj ne počinje nulom."),
                 LineKind::Note});
        verdict.working.insert(verdict.working.end(), task.working.begin(), task.working.end());
    }
    return verdict;
}

} // namespace vjezbe
