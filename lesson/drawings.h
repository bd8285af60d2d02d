#pragma once

// The lesson's pictures drawn with Qt: the worked examples from their sheets, and the icons.

#include "notation.h"
#include "pictures.h"

#include <QString>

namespace lirof {

// Drawn at the sheet's natural size, scaled to whatever rectangle it is given.
form::Picture picture(const Sheet& sheet);
// The sheet laid out with the fonts it is drawn in, in pixels of its natural size.
Layout layOutWithFonts(const Sheet& sheet);
// What the sheet shows, for the accessible name of its panel.
QString title(const Sheet& sheet);
// The sheet in words, for the accessible description of its panel.
QString description(const Sheet& sheet);

// A white-gloved hand with a blue cuff pointing right, on a transparent ground.
form::Picture pointingHand();
// The digits 1, 2, 3 in blue on light grey, twice as wide as high.
form::Picture programIcon();

} // namespace lirof
