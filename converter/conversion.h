#pragma once

// The four conversions of the converter, apart from any window: each returns what the panel
// shows (printed lines, the result text, and whether and where the input was refused).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// Binary or octal digits expanded into a sum of weighted digits.
struct Expansion {
    // The value of the digits accepted so far, read from the right; none when no digit was taken.
    std::optional<std::string> value;
    // A character that is not a digit of the base stopped the conversion; nothing is printed.
    bool wrongDigit = false;
    // The printed sum, most significant digit first: " 8  +  4  +  0  +  1  =  13 ".
    std::string line;
};

Expansion expandDigits(std::string_view text, int base);

enum class Refusal {
    None,
    BeforeDividing, // the number is beyond what the division can take: nothing printed
    AfterDividing,  // the divisions are printed, but their remainders make too long a number
};

// A decimal number divided by the base again and again, one printed line per division.
struct Divisions {
    std::vector<std::string> lines;    // " 6  : 2 =  3  (  0  )"
    std::optional<std::string> digits; // the remainders from the last to the first, when accepted
    Refusal refusal = Refusal::None;
};

Divisions divideRepeatedly(std::string_view text, int base);

} // namespace quillet
