#pragma once

// The four conversions of the converter, apart from any window: each returns what the panel
// shows (printed lines and the result text) and, when the input is refused, the refusal in the
// words the pupil reads. The working of a division chain is shown even beside a refusal, so an
// answer keeps it apart from the outcome that can be refused. The digits, the expansion and the
// division chain work in any base from 2 to 16, so that other programs can use them; the
// panels use 2 and 8.

#include "outcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The value of a character as a digit of the base: 0-9, then the letters A-F in either case.
// None for any character that is not a digit of the base.
std::optional<int> digitValue(char c, int base);

// A digit 0 to 15 as the lesson writes it: 0-9, then the capitals A-F.
char digitSymbol(int value);

// One digit of an expansion with its weight: digit × base^power.
struct Term {
    int digit = 0;
    int power = 0;
    double weight = 0;
    double value = 0;
};

// Digits expanded into a sum of weighted digits.
struct Expansion {
    // The value of the digits; none when there is no digit, and none when a wrong digit stops
    // the conversion: a part of the number is no answer.
    std::optional<std::string> value;
    // The printed sum, most significant digit first: " 8  +  4  +  0  +  1  =  13 "; refused,
    // with nothing printed, when a character is not a digit of the base.
    form::Outcome<std::string> sum;
    // The terms of the printed sum, most significant first; empty when nothing is printed.
    std::vector<Term> terms = {};
};

// `base` is 2, 8 or 16: the refusal names the digits of the base.
Expansion expandDigits(std::string_view text, int base);

// One division of a chain: dividend : base = quotient (remainder).
struct Division {
    double dividend = 0;
    std::int32_t quotient = 0;
    std::int32_t remainder = 0;
};

// The number divided by the base again and again until the quotient is 0; no division for 0.
// Each division rounds its dividend half to even first, and the remainder keeps its sign.
// Throws form::Error (Overflow) for a number beyond the whole-number range.
std::vector<Division> divisionChain(double number, int base);

// The remainders of a chain from the last to the first, as digits of the base; "0" for no
// division, none when a remainder is negative.
std::optional<std::string> remainderDigits(const std::vector<Division>& chain);

// A decimal number divided by the base again and again, one printed line per division, with the
// panel's own limits on the digits (a table of 17 remainders read as one 32-bit whole number).
struct Divisions {
    // False when the number is beyond what the division can take: refused, nothing printed.
    bool inRange = false;
    std::vector<std::string> lines; // " 6  : 2 =  3  (  0  )"; printed even when the digits are refused
    // The remainders from the last to the first; refused too when they make too long a number.
    form::Outcome<std::string> digits;
};

Divisions divideRepeatedly(std::string_view text, int base);

} // namespace quillet
