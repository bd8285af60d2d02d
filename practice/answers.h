#pragma once

// Reading what the pupil types, and writing numbers the way the pupil reads them (with the
// decimal comma). Numbers are read by the suite's own rules (form::leadingNumber and
// form::readNumber); this only adds the units and the digits of a base. Plain C++, no Qt.

#include "outcome.h"

#include <string>
#include <string_view>

namespace vjezbe {

enum class Quantity { Resistance, Current, Voltage };

// A unit an answer box is labelled with: its symbol and the power of ten of its base unit.
struct Unit {
    const char* symbol = "";
    int exponent = 0;
    Quantity quantity = Quantity::Resistance;
};

inline constexpr Unit ohm{"Ω", 0, Quantity::Resistance};
inline constexpr Unit kiloohm{"kΩ", 3, Quantity::Resistance};
inline constexpr Unit megaohm{"MΩ", 6, Quantity::Resistance};
inline constexpr Unit ampere{"A", 0, Quantity::Current};
inline constexpr Unit milliampere{"mA", -3, Quantity::Current};
inline constexpr Unit volt{"V", 0, Quantity::Voltage};

// A value in base units (Ω, A, V) expressed in the unit, and back.
double inUnit(double value, const Unit& unit);
double fromUnit(double number, const Unit& unit);

// Typed text without the blanks and tabs around it.
std::string_view trimmed(std::string_view typed);

// Ω, kΩ or MΩ, whichever writes the resistance with one to three whole digits.
const Unit& resistanceUnit(double ohms);

// A number as the pupil writes it: the suite's shortest form with a decimal comma ("4,7").
std::string decimalText(double number);
// Rounded to two decimals, both written ("3,30").
std::string twoDecimalsText(double number);
// Whether the number has at most two decimals (to within the rounding of a double).
bool hasTwoDecimals(double number);
// A value with its unit: "4,7 kΩ"; with twoDecimals, rounded to two decimals in the unit.
std::string quantityText(double value, const Unit& unit, bool twoDecimals = false);
std::string resistanceText(double ohms);

// A typed value: a number by the suite's rules (decimal point or comma, exponent), then an
// optional unit of the box's quantity: "4700", "4,7k", "4.7 kΩ", "4k7", "4,7 kiloom" and
// "0,0047M" are all 4700 Ω; "250 mA" is 0.25 A. A bare number is in the box's unit. The result
// is in base units (Ω or A); the refusal's message is a short hint for beside the box.
form::Outcome<double> readValue(std::string_view typed, const Unit& unit);

// Typed digits of a base (2, 8, 10 or 16): its digits only, letters a-f in either case, leading
// zeros and blanks between digit groups allowed. The result is the digits in capitals without
// leading zeros ("0" for zero); the refusal's message is a short hint for beside the box.
form::Outcome<std::string> readDigits(std::string_view typed, int base);

// Whether a value answer is right: within the allowance of the exact value, beyond which only
// the rounding of doubles may take it.
bool closeEnough(double answer, double exact, double allowance);

} // namespace vjezbe
