#pragma once

// The value rules every program relies on: reading numbers from typed text, writing numbers
// as text, and the whole-number arithmetic of Mod and integer division. Plain C++, no Qt.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace form {

enum class Failure { DivisionByZero, Overflow, TypeMismatch, IndexOutOfRange };

// A failed value rule or control operation. A handler may trap it; otherwise the runtime
// reports it to the user and the program goes on.
class Error : public std::runtime_error {
public:
    explicit Error(Failure failure);
    Failure failure() const noexcept { return failure_; }

private:
    Failure failure_;
};

// The two conversions between doubles and decimal text that every shown digit rests on. They use
// the standard library's std::to_chars and std::from_chars where it has them for doubles, and a
// fallback on the C library's correctly rounded printf and strtod where it does not (WebAssembly's
// libc++); the fallback reads and writes no decimal separator, so no locale changes a digit.

// A finite value correctly rounded to `significantDigits` significant digits (1 to 17): exactly
// that many digits, trailing zeros kept, and the power of ten of the first. Zero gives zeros and
// exponent 0, with the sign of the zero.
struct ScientificDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};
ScientificDigits scientificDigits(double value, int significantDigits);

// The double nearest to a decimal number: an optional minus sign, digits with at most one point
// and at least one digit, and an optional exponent (e or E, an optional sign, digits). The error
// is invalid_argument for any other text and result_out_of_range when the number rounds to an
// infinity, or to zero though a digit is not zero; the value is then 0.
struct ParsedDecimal {
    double value = 0;
    std::errc error{};
};
ParsedDecimal parseDecimal(std::string_view number);

// The fallbacks behind the two, built everywhere so that they can be checked against the
// standard ones.
ScientificDigits scientificDigitsFallback(double value, int significantDigits);
ParsedDecimal parseDecimalFallback(std::string_view number);

// The leading number of a text: optional blanks, an optional sign, digits with at most one
// decimal separator, and an optional exponent. The separator is a point, or a comma followed by
// a digit, since pupils write 2,5; a comma after a point, or before no digit, ends the number.
// Comes back without the blanks and with a point as separator, so callers read one form only;
// empty when the text does not begin with a number.
std::string leadingNumber(std::string_view text);

// The leading number's value; 0 without one. Throws Overflow beyond the double range.
double readNumber(std::string_view text);

// Shortest decimal form of at most 15 significant digits, no grouping, a point as separator;
// exponent form ("1E+15", "1E-05") only outside 1e-5 .. 1e15.
std::string numberToText(double value);

// A number as Print writes it: a blank or the minus sign, the digits, one blank.
std::string printForm(double value);

// Nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);

// Both operands are rounded half-to-even first; both fail outside the signed 32-bit range.
std::int32_t mod(double dividend, double divisor);    // keeps the dividend's sign
std::int32_t intDiv(double dividend, double divisor); // cuts toward zero

// A whole number written as an optional sign and digits, nothing else.
std::int16_t toInt16(std::string_view text); // TypeMismatch or Overflow
std::int32_t toInt32(std::string_view text);

// Double arithmetic that fails instead of producing infinities or NaN:
// x / 0 is DivisionByZero, 0 / 0 and any non-finite result are Overflow.
double divide(double dividend, double divisor);
double checked(double result);

} // namespace form
