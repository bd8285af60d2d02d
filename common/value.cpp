/*
 * Puts the suite's number rules into code: typed text read into doubles, doubles written as text,
 * and whole-number arithmetic on 32 bits. Reading goes from leadingNumber to parseDecimal to
 * readNumber; writing goes from scientificDigits to numberToText to printForm. At compile time the
 * two core conversions choose between std::to_chars/from_chars and a printf/strtod fallback, and
 * both paths hand back bare digits. Failures leave as Error exceptions that carry a Failure. mod
 * and intDiv share roundToInt32, so both reject operands that fall outside int32 after half-even
 * rounding.
 */
#include "value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

// FORM_CONVERSIONS_FALLBACK puts the fallback to work where the standard ones exist too, so that
// the whole suite can be run on it.
#if defined(__cpp_lib_to_chars) && !defined(FORM_CONVERSIONS_FALLBACK)
#define FORM_STANDARD_CONVERSIONS 1
#else
// Also zero when the library lacks the floating-point to_chars; the fallbacks then do all the
// work.
#define FORM_STANDARD_CONVERSIONS 0
#endif

namespace form {
namespace {

const char* describe(Failure failure)
{
    switch (failure) {
    case Failure::DivisionByZero: return "division by zero";
    case Failure::Overflow: return "overflow";
    case Failure::TypeMismatch: return "type mismatch";
    case Failure::IndexOutOfRange: return "index out of range";
    }
    return "failure";
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::int32_t roundToInt32(double value)
{
    const double rounded = roundHalfEven(value);
    // Written as a negated range test so that NaN, which fails every comparison, throws Overflow
    // too; infinities pass through roundHalfEven unchanged and fail here as well.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max()))
        throw Error(Failure::Overflow);
    return static_cast<std::int32_t>(rounded);
}

// Roughly where the leading digit of an unsigned number stands: above zero for 10 and more.
long decimalMagnitude(std::string_view number)
{
    const std::size_t e = number.find_first_of("eE");
    long exponent = 0;
    if (e != std::string_view::npos) {
        const bool negative = number[e + 1] == '-';
        for (char c : number.substr(e + 1))
            if (isDigit(c) && exponent < 100000)
                exponent = exponent * 10 + (c - '0');
        if (negative)
            exponent = -exponent;
    }
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    // Only zero digits: a magnitude far below any threshold, so such a number counts as too small.
    if (first == std::string_view::npos)
        return -100000;
    // For "12.5e3" the point is at 2 and the first digit at 0, giving 2 + 3 = 5; for "0.05" the
    // first digit is at 3, giving -(3 - 1 - 1) = -1.
    const long position = first < point ? long(point - first) : -long(first - point - 1);
    return position + exponent;
}

// d.ddd…e±x as to_chars or printf writes it; only digits are taken before the e, so whatever
// decimal separator a locale gives printf is skipped.
ScientificDigits splitScientific(std::string_view text, bool negative)
{
    ScientificDigits result;
    result.negative = negative;
    const std::size_t e = text.find_first_of("eE");
    for (char c : text.substr(0, e))
        if (isDigit(c))
            result.digits += c;
    bool negativeExponent = false;
    // The sign and the digits are read wherever they stand, so "e+05" and "e-123" both work; for
    // "1.50e-03" the digits become "150" and the exponent -3.
    for (char c : text.substr(e + 1)) {
        if (c == '-')
            negativeExponent = true;
        else if (isDigit(c))
            result.exponent = result.exponent * 10 + (c - '0');
    }
    if (negativeExponent)
        result.exponent = -result.exponent;
    return result;
}

// -?digits(.digits)?([eE][+-]?digits)? with at least one mantissa digit.
bool isDecimal(std::string_view number)
{
    std::size_t i = number.starts_with('-') ? 1 : 0, digits = 0;
    while (i < number.size() && isDigit(number[i]))
        ++i, ++digits;
    if (i < number.size() && number[i] == '.')
        for (++i; i < number.size() && isDigit(number[i]); ++i)
            ++digits;
    // "." and "-." have no digit and fail; ".5" and "5." pass.
    if (digits == 0)
        return false;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            ++i;
        if (i == number.size())
            return false;
        while (i < number.size() && isDigit(number[i]))
            ++i;
    }
    return i == number.size();
}

template <class Int> Int toInteger(std::string_view text)
{
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        throw Error(Failure::TypeMismatch);
    for (char c : digits)
        if (!isDigit(c))
            throw Error(Failure::TypeMismatch);
    std::int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Checked after each digit, so the int64 never overflows however long the text is. One
        // above the maximum is allowed so that the minimum passes before its sign is applied:
        // 32768 for -32768.
        if (value > std::int64_t{std::numeric_limits<Int>::max()} + 1)
            throw Error(Failure::Overflow);
    }
    if (negative)
        value = -value;
    // Catches "+32768", which passed the bound above.
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        throw Error(Failure::Overflow);
    return static_cast<Int>(value);
}

} // namespace

Error::Error(Failure failure)
    : std::runtime_error(describe(failure))
    , failure_(failure)
{
}

ScientificDigits scientificDigits(double value, int significantDigits)
{
#if FORM_STANDARD_CONVERSIONS
    // Seventeen significant digits already tell any two doubles apart.
    significantDigits = std::clamp(significantDigits, 1, 17);
    char buffer[64];
    // The precision counts digits after the point, so 15 significant digits ask for 14.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1).ptr;
    // signbit keeps -0.0 negative.
    return splitScientific(std::string_view(buffer, end - buffer), std::signbit(value));
#else
    return scientificDigitsFallback(value, significantDigits);
#endif
}

ScientificDigits scientificDigitsFallback(double value, int significantDigits)
{
    // printf's %e is correctly rounded in glibc and in musl (WebAssembly's C library).
    significantDigits = std::clamp(significantDigits, 1, 17);
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, value);
    // snprintf returns the length it would have written, or a negative number on error; the clamp
    // keeps the view inside the buffer.
    return splitScientific(std::string_view(buffer, std::clamp(length, 0, int(sizeof buffer) - 1)),
                           std::signbit(value));
}

ParsedDecimal parseDecimal(std::string_view number)
{
    // Checked first, because from_chars by itself also reads forms such as "inf" and "nan".
    if (!isDecimal(number))
        return {0, std::errc::invalid_argument};
#if FORM_STANDARD_CONVERSIONS
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{})
        return {0, error};
    return {value, {}};
#else
    return parseDecimalFallback(number);
#endif
}

ParsedDecimal parseDecimalFallback(std::string_view number)
{
    if (!isDecimal(number))
        return {0, std::errc::invalid_argument};
    // The digits without their point, scaled by a power of ten: strtod then reads no separator,
    // which is the one thing a locale changes in it.
    const bool negative = number.starts_with('-');
    if (negative)
        number.remove_prefix(1);
    const std::size_t e = number.find_first_of("eE");
    std::string digits;
    long long exponent = 0;
    bool fraction = false;
    // For "0.0250" once the minus is gone, leading zeros are dropped and each digit after the
    // point lowers the exponent: digits "250", exponent -4. With "e2" that becomes 250e-2, which
    // is 2.5.
    for (char c : number.substr(0, e)) {
        if (c == '.') {
            fraction = true;
        } else if (!(digits.empty() && c == '0')) {
            digits += c;
            exponent -= fraction;
        } else {
            exponent -= fraction; // a leading zero after the point still shifts the rest
        }
    }
    if (digits.empty())
        return {negative ? -0.0 : 0.0, {}};
    if (e != std::string_view::npos) {
        std::string_view power = number.substr(e + 1);
        const bool negativePower = power.front() == '-';
        if (power.front() == '+' || power.front() == '-')
            power.remove_prefix(1);
        long long written = 0;
        for (char c : power)
            written = std::min(written * 10 + (c - '0'), 1'000'000'000'000LL);
        exponent += negativePower ? -written : written;
    }
    // Far beyond the double range (1e308 down to 4.9e-324) either way, strtod is not asked.
    const long long leading = exponent + static_cast<long long>(digits.size()) - 1;
    if (leading > 400 || leading < -400)
        return {0, std::errc::result_out_of_range};
    const std::string scaled = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    const double value = std::strtod(scaled.c_str(), nullptr);
    // strtod gives an infinity on overflow and zero on underflow; the digits here are not all
    // zero, so a zero can only mean underflow.
    if (std::isinf(value) || value == 0)
        return {0, std::errc::result_out_of_range};
    return {value, {}};
}

std::string leadingNumber(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    std::size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    // A comma is a separator only before a digit, so "2," still reads as 2.
    std::size_t separator = std::string_view::npos;
    if (i < text.size() &&
        (text[i] == '.' || (text[i] == ',' && i + 1 < text.size() && isDigit(text[i + 1])))) {
        // The position is kept so that a comma can be swapped for a point at the end: "  -2,5e3x"
        // comes back as "-2.5e3".
        separator = i++;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    // A lone sign or separator, such as "-" or ".", is no number.
    if (digits == 0)
        return {};
    // An exponent counts only when digits follow it: "2E" is 2, "2E5" is 200000.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    std::string number(text.substr(start, i - start));
    if (separator != std::string_view::npos)
        number[separator - start] = '.';
    return number;
}

double readNumber(std::string_view text)
{
    const std::string leading = leadingNumber(text);
    std::string_view number = leading;
    if (number.empty())
        return 0.0;
    bool negative = false;
    // parseDecimal accepts a minus but not a plus, so the sign is taken off here and put back at
    // the end.
    if (number.front() == '+' || number.front() == '-') {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    auto [value, error] = parseDecimal(number);
    if (error == std::errc::result_out_of_range) {
        // Out of range is either too small a number, which reads as zero, or too large a one.
        if (decimalMagnitude(number) > 0)
            throw Error(Failure::Overflow);
        value = 0.0;
    } else if (error != std::errc{}) {
        // Any other error reads as no number.
        return 0.0;
    }
    return negative ? -value : value;
}

std::string numberToText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    // Zero is handled first, so -0.0 writes as "0", not "-0".
    if (value == 0.0)
        return "0";

    // Fifteen significant digits, correctly rounded.
    auto [negative, digits, exponent] = scientificDigits(value, 15);
    // 1.5 arrives as "150000000000000" with exponent 0 and leaves as "15".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = negative ? "-" : "";
    // 1e15 has exponent 15 and writes as "1E+15"; 1.5e-6 has exponent -6 and writes as "1.5E-06",
    // because the magnitude is padded to two digits.
    if (exponent < -5 || exponent >= 15) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        text += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    } else if (exponent < 0) {
        // 0.00123 has digits "123" and exponent -3, giving "0." + "00" + "123".
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (digits.size() <= static_cast<std::size_t>(exponent) + 1) {
        // 1200 has digits "12" and exponent 3, so two zeros are appended.
        text += digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        // 12.5 has digits "125" and exponent 1, so the point goes after two digits.
        text += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    return text;
}

std::string printForm(double value)
{
    const std::string text = numberToText(value);
    // -3 gives "-3 " and 3 gives " 3 ", so both take the same width.
    return text.front() == '-' ? text + " " : " " + text + " ";
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double whole = std::floor(value);
    // floor keeps the fraction in [0, 1) for negatives too: -2.5 gives whole -3 and fraction 0.5,
    // and since -3 is odd the result is -2.
    const double fraction = value - whole;
    if (fraction > 0.5)
        return whole + 1;
    if (fraction < 0.5)
        return whole;
    return std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1;
}

std::int32_t mod(double dividend, double divisor)
{
    const std::int32_t a = roundToInt32(dividend);
    const std::int32_t b = roundToInt32(divisor);
    if (b == 0)
        throw Error(Failure::DivisionByZero);
    // Any value % -1 is 0, and INT32_MIN % -1 is undefined in C++.
    if (b == -1)
        return 0; // avoids the one overflowing case of %
    // mod(7.5, 2) rounds 7.5 to 8 and gives 0; mod(-7, 2) gives -1.
    return a % b;
}

std::int32_t intDiv(double dividend, double divisor)
{
    const std::int32_t a = roundToInt32(dividend);
    const std::int32_t b = roundToInt32(divisor);
    if (b == 0)
        throw Error(Failure::DivisionByZero);
    // INT32_MIN / -1 would be 2147483648, which does not fit.
    if (a == std::numeric_limits<std::int32_t>::min() && b == -1)
        throw Error(Failure::Overflow);
    return a / b;
}

std::int16_t toInt16(std::string_view text) { return toInteger<std::int16_t>(text); }

std::int32_t toInt32(std::string_view text) { return toInteger<std::int32_t>(text); }

double divide(double dividend, double divisor)
{
    if (divisor == 0.0)
        throw Error(dividend == 0.0 || std::isnan(dividend) ? Failure::Overflow : Failure::DivisionByZero);
    // Finite operands can still overflow, as 1e308 / 1e-10 does, and a NaN or infinite dividend
    // gives a non-finite result.
    return checked(dividend / divisor);
}

double checked(double result)
{
    if (!std::isfinite(result))
        throw Error(Failure::Overflow);
    return result;
}

} // namespace form
