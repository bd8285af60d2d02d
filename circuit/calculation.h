#pragma once

// The parallel circuit solved by Kirchhoff's rules, from the three typed texts to the four
// texts the result boxes show. Plain C++, no Qt.

#include "outcome.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tavelo {

// As the result boxes show them, at most six characters each.
struct Calculation {
    std::string totalCurrent;    // I
    std::string current1;        // I1
    std::string current2;        // I2
    std::string totalResistance; // R
};

// R1 = 0, R2 = 0 or R1 + R2 = 0: a division by zero.
inline const form::Refusal zeroResistance{
    SAY_LATER("Tavelo", "Otpori R1 i R2 moraju biti različiti od nule, a njihov zbir ne smije biti nula."),
    form::texts::errorTitle};
// A typed number beyond the double range.
inline const form::Refusal numberTooLarge{form::texts::numberTooLarge, form::texts::errorTitle};
// Typed numbers in range whose currents or resistance lie beyond it.
inline const form::Refusal resultTooLarge{
    SAY_LATER("Tavelo", "Rezultat je prevelik: izlazi izvan opsega brojeva s kojima program računa."),
    form::texts::errorTitle};

// The four texts, or the refusal above that stops the calculation.
form::Outcome<Calculation> calculate(std::string_view voltage, std::string_view resistance1,
                                     std::string_view resistance2);

// A branch current U / R in thousandths of an ampere (1000 × U, then divided by R), at full
// precision: calculate() takes its floor. Throws form::Error: DivisionByZero for R = 0 (also
// where U = 0 would make 0 / 0 an overflow), Overflow beyond the double range.
double branchThousandths(double voltage, double resistance);

// The greatest whole number not above the value, once the value is taken to the fifteen
// significant digits a double holds faithfully: 1000 x 2.01 = 2009.9999999999998 counts as the
// 2010 it stands for, while 3333.33 still gives 3333 and -333.33 gives -334.
double compensatedFloor(double value);

// The number's text cut to `width` characters. Where the cut would fall inside the whole-number
// part, or inside an exponent, the value is written in a short exponent form instead, so the
// text may lose decimals but never tells a wrong size.
std::string shownText(double value, std::size_t width);

} // namespace tavelo
