#include "colour_code.h"

#include "value.h"

#include <limits>

namespace vovezuzod {

std::optional<int> rowForExponent(int exponent)
{
    if (exponent == -2)
        return 11;
    if (exponent == -1)
        return 10;
    if (exponent >= 0 && exponent <= 9)
        return exponent;
    return std::nullopt;
}

form::Outcome<double> bandResistance(std::int16_t firstDigit, std::int16_t secondDigit, double multiplier)
{
    // The stored digits are 16-bit; a two-digit number beyond that is no code at all.
    const int number = firstDigit * 10 + secondDigit;
    if (number < std::numeric_limits<std::int16_t>::min() || number > std::numeric_limits<std::int16_t>::max())
        return noSuchResistor;
    try {
        return form::checked(number * multiplier);
    } catch (const form::Error&) {
        return noSuchResistor;
    }
}

form::Outcome<Reading> readBands(std::int16_t firstDigit, std::int16_t secondDigit, double multiplier,
                                 std::int16_t tolerancePercent)
{
    const form::Outcome<double> product = bandResistance(firstDigit, secondDigit, multiplier);
    if (!product)
        return product.refusal();
    const double resistance = *product;

    // Exactly 1000 and 1000000 ohms read best in the larger unit, as "1 kiloom(a)".
    // One whole sentence a unit, so a language may decline the unit as it needs.
    Reading reading;
    const char* sentence =
        SAY_LATER("vovezuzod", "Otpornik na slici ima vrijednost od %1 om(a) uz toleranciju od %2 procenata");
    if (resistance >= 1000000) {
        reading.shown = resistance / 1000000;
        sentence =
            SAY_LATER("vovezuzod", "Otpornik na slici ima vrijednost od %1 Megaom(a) uz toleranciju od %2 procenata");
    } else if (resistance >= 1000) {
        reading.shown = resistance / 1000;
        sentence =
            SAY_LATER("vovezuzod", "Otpornik na slici ima vrijednost od %1 kiloom(a) uz toleranciju od %2 procenata");
    } else {
        reading.shown = resistance;
    }
    reading.sentence = language::filled(language::say("vovezuzod", sentence),
                                        {form::numberToText(reading.shown), std::to_string(tolerancePercent)});
    return reading;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A typed number as its decimal digits: value = 0.digits × 10^point, the digits without
// leading zeros. Nothing passes through binary floating point, so 8.2 stays 8.2.
struct Decimal {
    bool negative = false;
    std::string digits; // empty for zero
    long point = 0;     // the power of ten just above the leading digit
};

Decimal decimalOf(std::string_view number)
{
    Decimal decimal;
    std::size_t i = 0;
    if (i < number.size() && (number[i] == '+' || number[i] == '-'))
        decimal.negative = number[i++] == '-';
    long point = 0;
    bool afterPoint = false;
    for (; i < number.size() && (isDigit(number[i]) || number[i] == '.'); ++i) {
        const char c = number[i];
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        // Leading zeros before the point add nothing; after it each one moves the value down.
        if (decimal.digits.empty() && c == '0') {
            if (afterPoint)
                --point;
            continue;
        }
        if (!afterPoint)
            ++point;
        decimal.digits += c;
    }
    long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            negativeExponent = number[i++] == '-';
        // Far beyond any code either way; the cap keeps the sum from overflowing.
        for (; i < number.size() && isDigit(number[i]); ++i)
            if (exponent < 100000)
                exponent = exponent * 10 + (number[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    decimal.point = point + exponent;
    return decimal;
}

} // namespace

form::Outcome<Bands> bandsForValue(std::string_view typed, int unit)
{
    if (unit < 0 || unit >= int(unitHundredthsExponent.size()))
        return noUnitChosen;
    const Decimal value = decimalOf(form::leadingNumber(typed));
    // A text that reads as zero is the code of zero ohms: two black digit bands.
    if (value.digits.empty())
        return Bands{};
    if (value.negative)
        return noSuchResistor;

    // The power of ten of the leading digit, in hundredths of an ohm; a code reaches from
    // 0.1 ohm (10 hundredths) to 99000000000 ohms (99 × 10^11 hundredths).
    const long leading = value.point - 1 + unitHundredthsExponent[std::size_t(unit)];
    const std::optional<int> row = leading >= 1 && leading <= 12 ? rowForExponent(int(leading) - 3) : std::nullopt;
    if (!row)
        return noSuchResistor;
    // Digits past the second are cut off, never rounded.
    return Bands{.firstDigit = value.digits[0] - '0',
                 .secondDigit = value.digits.size() > 1 ? value.digits[1] - '0' : 0,
                 .multiplierRow = row};
}

} // namespace vovezuzod
