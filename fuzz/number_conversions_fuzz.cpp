// The fallback conversions between doubles and decimal text against the standard library's: for
// any double and any number of significant digits the same digits, and for any decimal the same
// nearest double or the same range error. The bytes give a double's bits, a double with few
// significant bits (where exact halves lie), and a decimal built from digits, point and exponent.

#include "fields.h"
#include "value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#ifndef __cpp_lib_to_chars
#error "the oracle needs the standard floating-point to_chars and from_chars"
#endif

using fuzzing::require;

namespace {

bool sameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void checkDigits(double value)
{
    if (!std::isfinite(value))
        return;
    for (int significant = 1; significant <= 17; ++significant) {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::scientific,
                                       significant - 1)
                             .ptr;
        const std::string_view text(buffer, end - buffer);
        const std::size_t e = text.find('e');
        std::string digits;
        for (char c : text.substr(0, e))
            if (c != '.')
                digits += c;
        int exponent = 0;
        std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), end, exponent);

        const form::ScientificDigits fallback = form::scientificDigitsFallback(value, significant);
        require(fallback.negative == std::signbit(value));
        require(fallback.digits == digits);
        require(fallback.exponent == exponent);
    }
    // Seventeen digits read back give the very same double.
    const form::ScientificDigits all = form::scientificDigitsFallback(value, 17);
    const std::string written = (all.negative ? "-" : "") + all.digits + "e" + std::to_string(all.exponent - 16);
    const form::ParsedDecimal back = form::parseDecimalFallback(written);
    require(back.error == std::errc{} && sameDouble(back.value, value));
}

void checkParse(std::string_view text)
{
    const form::ParsedDecimal fallback = form::parseDecimalFallback(text);
    const form::ParsedDecimal standard = form::parseDecimal(text);
    require(fallback.error == standard.error);
    require(sameDouble(fallback.value, standard.value));
    if (fallback.error == std::errc::invalid_argument)
        return;
    double expected = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    require(end == text.data() + text.size());
    require(error == fallback.error);
    if (error == std::errc{})
        require(sameDouble(expected, fallback.value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size < 8)
        return 0;

    std::uint64_t bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    checkDigits(value);
    // A mantissa of up to 24 bits at a power of two: its decimal expansion ends, often in a 5.
    const int power = static_cast<int>(bits >> 56) % 160 - 100;
    checkDigits(std::ldexp(static_cast<double>(bits & 0xffffff) * ((bits >> 24) & 1 ? -1 : 1), power));

    // A decimal of the grammar: sign, digits with or without a point, exponent near the range.
    const std::uint8_t flags = data[0];
    const int exponent = static_cast<int>((data[1] | data[2] << 8) % 900) - 450;
    std::string decimal = flags & 1 ? "-" : "";
    const std::size_t digits = std::min<std::size_t>(size - 4, 800);
    const std::size_t point = (flags & 2) && digits > 0 ? data[3] % (digits + 1) : digits;
    for (std::size_t i = 0; i < digits; ++i) {
        if (i == point)
            decimal += '.';
        decimal += static_cast<char>('0' + data[4 + i] % 10);
    }
    if (point == digits && (flags & 2))
        decimal += '.';
    if (flags & 4)
        decimal +=
            std::string(flags & 8 ? "E" : "e") + (flags & 16 && exponent >= 0 ? "+" : "") + std::to_string(exponent);
    checkParse(decimal);
    return 0;
}
