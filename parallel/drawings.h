#pragma once

// The window's drawings: the banded resistor of the icon and the credit line.

#include "pictures.h"

namespace wembro::drawings {

form::Picture resistor(); // 32 x 32: a resistor with four colour bands on its leads
form::Picture credit();   // one line of small text, longer than the window is wide

} // namespace wembro::drawings
