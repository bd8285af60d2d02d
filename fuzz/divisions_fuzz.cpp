// Any typed text through the decimal-to-binary and decimal-to-octal divisions.
// Input: the text as it is, divided once by 2 and once by 8.
//
// Checked for every input: a number beyond the whole-number range is refused before any line
// is printed; otherwise every line is one exact division of the previous quotient, and the
// digits are accepted exactly for the rounded numbers from 0 up to the largest whose digits
// still read as a 32-bit whole number (1023 in binary, 295600127 in octal), and then read back
// in their base to the rounded number.

#include "conversion.h"
#include "fields.h"
#include "value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using fuzzing::require;

namespace {

// One printed division: "n : base = quotient ( remainder )" in print form.
struct Division {
    double dividend = 0;
    double quotient = 0;
    double remainder = 0;
};

Division parsed(std::string_view line, int base)
{
    const std::string divisor = " : " + std::to_string(base) + " = ";
    const std::size_t colon = line.find(divisor);
    const std::size_t open = line.find(" ( ");
    require(colon != std::string_view::npos && open != std::string_view::npos && line.ends_with(" )"));
    return {form::readNumber(line.substr(0, colon)),
            form::readNumber(line.substr(colon + divisor.size(), open - colon - divisor.size())),
            form::readNumber(line.substr(open + 3))};
}

void check(std::string_view text, int base)
{
    const quillet::Divisions divisions = quillet::divideRepeatedly(text, base);
    double n = 0;
    try {
        n = form::readNumber(text);
    } catch (const form::Error&) {
        require(!divisions.inRange && divisions.digits.refused() && divisions.lines.empty());
        return;
    }
    const double rounded = form::roundHalfEven(n);
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max()) {
        require(!divisions.inRange && divisions.digits.refused() && divisions.lines.empty());
        return;
    }

    // One line per digit of the rounded number in the base; a number that rounds to zero
    // still divides once when it is not zero itself.
    std::int64_t remaining = std::int64_t(rounded);
    std::size_t digits = 0;
    for (; remaining != 0; remaining /= base)
        ++digits;
    require(divisions.lines.size() == (n == 0 ? 0 : std::max<std::size_t>(digits, 1)));
    double dividend = n;
    for (const std::string& line : divisions.lines) {
        const Division division = parsed(line, base);
        require(division.dividend == form::readNumber(form::numberToText(dividend)));
        const double whole = form::roundHalfEven(dividend);
        require(division.quotient * base + division.remainder == whole);
        require(std::abs(division.remainder) < base);
        require(division.remainder == 0 || (division.remainder < 0) == (whole < 0));
        require(division.quotient == std::trunc(whole / base));
        dividend = division.quotient;
    }

    const double largest = base == 2 ? 1023 : 295600127;
    const bool accepted = rounded >= 0 && rounded <= largest;
    require(divisions.inRange && divisions.digits.refused() == !accepted);
    if (!accepted)
        return;
    // Read back in the base, the digits give the rounded number.
    std::int64_t value = 0;
    for (char c : *divisions.digits) {
        require(c >= '0' && c < '0' + base);
        value = value * base + (c - '0');
    }
    require(double(value) == rounded);
    require(divisions.digits->size() == std::max<std::size_t>(digits, 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(text, 2);
    check(text, 8);
    return 0;
}
