#pragma once

// Reading what the pupil types, exactly as typed, and writing values the way the pupil reads them
// (with the language's decimal sign). Numbers are read by the suite's own rules (form::leadingNumber and
// form::readNumber); this only adds the units and the digits of a base. Plain C++, no Qt.

#include "exact.h"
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
Fraction inUnit(const Fraction& value, const Unit& unit);
Fraction fromUnit(const Fraction& number, const Unit& unit);

// Typed text without the blanks and tabs around it.
std::string_view trimmed(std::string_view typed);

// Ω, kΩ or MΩ, whichever writes the resistance with one to three whole digits.
const Unit& resistanceUnit(const Fraction& ohms);

// How many decimals a value is written with: its exact digits, or rounded to a number of them.
inline constexpr int exactly = -1;

// A value and its unit with a no-break space between, so that a line never parts them: "4,7 kΩ";
// with decimals, rounded to that many in the unit and all of them written ("8,00 mA").
std::string quantityText(const Fraction& value, const Unit& unit, int decimals = exactly);
std::string resistanceText(const Fraction& ohms);

// A typed value, exactly as written: in base units, with the power of ten (in base units) of
// its last written digit, which says how finely it was written, and the unit's power of ten.
struct TypedValue {
    Fraction value;
    int lastDigit = 0;
    int unitExponent = 0;
};

// A typed value: a number by the suite's rules (decimal point or comma, exponent), then an
// optional unit of the box's quantity: "4700", "4,7k", "4.7 kΩ", "4k7", "4,7 kiloom" and
// "0,0047M" are all 4700 Ω; "250 mA" is 0.25 A; "15 000" is 15000. A bare number is in the
// box's unit. A point followed by exactly three digits ("15.000") could be either reading and
// gets a hint; in English, where the point is the decimal sign, a comma does ("1,500"). The refusal's message is a
// short hint for beside the box.
form::Outcome<TypedValue> readValue(std::string_view typed, const Unit& unit);

// Typed digits of a base (2, 8, 10 or 16): its digits only, letters a-f in either case, leading
// zeros and blanks between digit groups allowed. The result is the digits in capitals without
// leading zeros ("0" for zero); the refusal's message is a short hint for beside the box.
form::Outcome<std::string> readDigits(std::string_view typed, int base);

} // namespace vjezbe
