#pragma once

// The worked-example pictures of the lesson, line by line.

#include "notation.h"

namespace lirof::sheets {

const Sheet& generalFormula();
const Sheet& decimalCheck();
const Sheet& binaryExample();
const Sheet& octalExample();
const Sheet& hexadecimalExample();
const Sheet& binaryDivision();
const Sheet& octalDivision();
const Sheet& hexadecimalDivision();

} // namespace lirof::sheets
