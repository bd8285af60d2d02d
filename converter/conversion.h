#pragma once

// The four conversions of the converter, apart from any window: each returns what the panel
// shows (printed lines and the result text) and, when the input is refused, the refusal in the
// words the pupil reads. Part of the answer is shown even beside a refusal, so each answer keeps
// that part apart from the outcome that can be refused.

#include "outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// Binary or octal digits expanded into a sum of weighted digits.
struct Expansion {
    // The value of the digits accepted so far, read from the right; none when no digit was
    // taken. Shown even when a wrong digit stops the conversion.
    std::optional<std::string> value;
    // The printed sum, most significant digit first: " 8  +  4  +  0  +  1  =  13 "; refused,
    // with nothing printed, when a character is not a digit of the base.
    form::Outcome<std::string> sum;
};

// `base` is 2 or 8: the refusal names the digits of one of the two.
Expansion expandDigits(std::string_view text, int base);

// A decimal number divided by the base again and again, one printed line per division.
struct Divisions {
    // False when the number is beyond what the division can take: refused, nothing printed.
    bool inRange = false;
    std::vector<std::string> lines; // " 6  : 2 =  3  (  0  )"; printed even when the digits are refused
    // The remainders from the last to the first; refused too when they make too long a number.
    form::Outcome<std::string> digits;
};

Divisions divideRepeatedly(std::string_view text, int base);

} // namespace quillet
