/*
 * Implements Fraction's exact arithmetic and the decimal writing and reading built on it. Each
 * operation forms its numerator and denominator in 128 bits and passes them through lowestTerms,
 * which fixes the sign, divides out the common divisor and throws when a part leaves 64 bits.
 * Rounding works on a whole count of 10^-decimals from roundedUnits, which unitsText turns into
 * text; fixedText, decimalText and significantText all take this path. writtenNumber goes the
 * other way, from typed digits to a fraction and the power of ten of its last digit.
 */
#include "exact.h"

#include "language.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace vjezbe {
namespace {

// Twice the width of a fraction's parts: any product of two of them fits.
__extension__ typedef __int128 Wide;

// 10^18 fits in a signed 64-bit number and 10^19 does not, so this bounds the powers of ten and
// the decimals of every routine here.
constexpr int largestPower = 18;

Wide absolute(Wide value) { return value < 0 ? -value : value; }

Wide greatestCommonDivisor(Wide a, Wide b)
{
    a = absolute(a);
    b = absolute(b);
    // With a zero numerator the loop returns the denominator, so 0/d reduces to 0/1.
    while (b != 0) {
        const Wide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// A negative exponent runs the loop zero times and gives 1.
Wide wideTen(int exponent)
{
    Wide power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

std::int64_t narrowed(Wide value)
{
    // The smallest 64-bit number is left out, so that negating and multiplying never overflow.
    if (absolute(value) > std::numeric_limits<std::int64_t>::max())
        throw std::overflow_error("a fraction beyond 64 bits");
    return std::int64_t(value);
}

// Numerator and denominator in lowest terms, the denominator positive.
std::pair<std::int64_t, std::int64_t> lowestTerms(Wide numerator, Wide denominator)
{
    if (denominator == 0)
        throw std::domain_error("a fraction over zero");
    // The sign moves to the numerator so the denominator stays positive, which compare needs when
    // it cross-multiplies.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Wide common = greatestCommonDivisor(numerator, denominator);
    if (common > 1) {
        numerator /= common;
        denominator /= common;
    }
    return {narrowed(numerator), narrowed(denominator)};
}

Fraction reduced(Wide numerator, Wide denominator)
{
    const auto [top, bottom] = lowestTerms(numerator, denominator);
    return Fraction(top, bottom);
}

// The number rounded to the decimals, as a whole count of 10^-decimals (0 to 18 decimals).
Wide roundedUnits(const Fraction& number, int decimals)
{
    const Wide scaled = Wide(number.numerator()) * wideTen(decimals);
    const Wide denominator = number.denominator();
    // Half away from zero on the magnitude: 2,325 is 93/40, so for 2 decimals scaled is 9300, and
    // (18600 + 40) / 80 is 233 by integer division, giving 2,33.
    const Wide units = (2 * absolute(scaled) + denominator) / (2 * denominator);
    return scaled < 0 ? -units : units;
}

std::string wholeText(Wide value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// A count of 10^-decimals written out with the language's decimal sign: 330 with 2 decimals is "3,30".
std::string unitsText(Wide units, int decimals)
{
    std::string digits = wholeText(absolute(units));
    // Pads with zeros so that one digit stands before the sign: 5 units with 2 decimals becomes
    // "005", then "0,05".
    if (digits.size() <= std::size_t(decimals))
        digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - std::size_t(decimals), 1, language::decimalSeparator());
    // A count rounded to zero gets no minus sign, so -0,001 to 2 decimals reads "0,00".
    return (units < 0 ? "-" : "") + digits;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

Fraction::Fraction(std::int64_t numerator, std::int64_t denominator)
{
    std::tie(numerator_, denominator_) = lowestTerms(numerator, denominator);
}

Fraction operator+(const Fraction& a, const Fraction& b)
{
    return reduced(Wide(a.numerator_) * b.denominator_ + Wide(b.numerator_) * a.denominator_,
                   Wide(a.denominator_) * b.denominator_);
}

Fraction operator-(const Fraction& a, const Fraction& b)
{
    return reduced(Wide(a.numerator_) * b.denominator_ - Wide(b.numerator_) * a.denominator_,
                   Wide(a.denominator_) * b.denominator_);
}

Fraction operator*(const Fraction& a, const Fraction& b)
{
    return reduced(Wide(a.numerator_) * b.numerator_, Wide(a.denominator_) * b.denominator_);
}

Fraction operator/(const Fraction& a, const Fraction& b)
{
    return reduced(Wide(a.numerator_) * b.denominator_, Wide(a.denominator_) * b.numerator_);
}

int compare(const Fraction& a, const Fraction& b)
{
    // Cross-multiplying keeps the order because both denominators are positive, and the 128-bit
    // products cannot overflow.
    const Wide left = Wide(a.numerator_) * b.denominator_;
    const Wide right = Wide(b.numerator_) * a.denominator_;
    return left < right ? -1 : left > right ? 1 : 0;
}

Fraction powerOfTen(int exponent)
{
    if (exponent < -largestPower || exponent > largestPower)
        throw std::overflow_error("a power of ten beyond 64 bits");
    const std::int64_t power = narrowed(wideTen(exponent < 0 ? -exponent : exponent));
    return exponent < 0 ? Fraction(1, power) : Fraction(power);
}

Fraction rounded(const Fraction& number, int decimals)
{
    return reduced(roundedUnits(number, decimals), wideTen(decimals));
}

// True only when the denominator, in lowest terms, divides 10^decimals: 1/8 has 3 decimals since 8
// divides 1000, while 1/3 never fits.
bool hasDecimals(const Fraction& number, int decimals) { return wideTen(decimals) % number.denominator() == 0; }

std::string fixedText(const Fraction& number, int decimals)
{
    return unitsText(roundedUnits(number, decimals), decimals);
}

std::string decimalText(const Fraction& number)
{
    // The first count that fits is the fewest, so 1/8 is written "0,125" and 47/10 "4,7".
    for (int decimals = 0; decimals <= largestPower; ++decimals)
        if (hasDecimals(number, decimals))
            return fixedText(number, decimals);
    bool exact = false;
    return significantText(number, 15, exact);
}

std::string significantText(const Fraction& number, int digits, bool& exact)
{
    exact = true;
    if (number == 0)
        return "0";
    // The power of ten of the leading digit.
    const Fraction size = number < 0 ? Fraction(0) - number : number;
    int leading = largestPower;
    // Steps down from 10^18 to the first power not above the magnitude: 0,2137… stops at 10^-1, so
    // 6 digits give 6 − 1 + 1 = 6 decimals.
    while (leading > -largestPower && size < powerOfTen(leading))
        --leading;
    int decimals = digits - 1 - leading;
    if (decimals > largestPower)
        decimals = largestPower;
    if (decimals >= 0) {
        exact = hasDecimals(number, decimals);
        std::string text = fixedText(number, decimals);
        if (text.find(language::decimalSeparator()) != std::string::npos) {
            // The decimal sign is present here, so stripping zeros never reaches the whole part.
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == language::decimalSeparator())
                text.pop_back();
        }
        return text;
    }
    // Whole digits beyond the significant ones are rounded to zeros.
    const Fraction step = powerOfTen(-decimals);
    const Fraction kept = rounded(number / step, 0);
    exact = kept * step == number;
    return wholeText(absolute(kept.numerator())).insert(0, kept < 0 ? "-" : "") +
           std::string(std::size_t(-decimals), '0');
}

std::optional<WrittenNumber> writtenNumber(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string digits; // significant digits, without leading zeros
    int decimals = 0;
    bool point = false;
    bool anyDigit = false;
    // A second point ends the digits, and the check that the whole text was read then refuses it.
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        anyDigit = true;
        decimals += point;
        if (!digits.empty() || text[i] != '0')
            digits += text[i];
    }
    // A sign or a point alone is refused.
    if (!anyDigit)
        return std::nullopt;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (i == text.size() || !isDigit(text[i]))
            return std::nullopt;
        // Far beyond any fraction either way; the cap keeps the count from overflowing.
        for (; i < text.size() && isDigit(text[i]); ++i)
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;

    // "4.70" has 2 decimals and exponent 0, so -2; "1.5e3" has 1 and 3, so 2.
    const long lastDigit = exponent - decimals;
    if (digits.empty())
        return WrittenNumber{0, int(std::max(-100000L, std::min(100000L, lastDigit)))};
    // Trailing zeros tell how finely the number was written, not its size.
    long power = lastDigit;
    // "15000" keeps "15" with power 3, and "4.70" keeps "47" with power -1; the first digit is
    // never zero, so one digit always remains.
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++power;
    }
    // Eighteen digits always fit std::stoll's range, and the power stays where powerOfTen accepts
    // it.
    if (digits.size() > std::size_t(largestPower) || power < -largestPower || power > largestPower)
        return std::nullopt;
    try {
        const Fraction significand = std::stoll(digits);
        // The product can still leave 64 bits, as with 18 digits times 10^18, and that
        // overflow_error becomes none.
        const Fraction value = significand * powerOfTen(int(power));
        return WrittenNumber{negative ? Fraction(0) - value : value, int(lastDigit)};
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

} // namespace vjezbe
