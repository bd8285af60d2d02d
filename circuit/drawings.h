#pragma once

// The window's drawings: the circuit with the switch open or closed, the two rules as
// formulas, the symbol and unit beside each box, the credit line and the window icon.

#include "pictures.h"

#include <QString>

namespace tavelo::drawings {

// The circuit; closed, the switch is shut and the three meter needles are deflected. The closed
// drawing's box starts higher in the window, so its circuit is drawn lower by as much and does
// not jump when the two swap.
form::Picture circuit(bool closed);

form::Picture resistanceRule(); // 1/R = 1/R1 + 1/R2 as stacked fractions
form::Picture currentRule();    // I = I1 + I2

// A quantity's symbol with an equals sign ("R1 =", index lowered), or a unit in square
// brackets ("[Ω]"), set in a serif face.
form::Picture symbol(const QString& letter, const QString& index = {});
form::Picture unit(const QString& unit);

form::Picture credit();
form::Picture windowIcon(); // a cell joined to a banded resistor

} // namespace tavelo::drawings
