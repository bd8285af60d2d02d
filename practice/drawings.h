#pragma once

// The program's pictures: the window icon and the four-band resistor of the colour tasks.

#include "pictures.h"

#include <QString>

#include <array>

namespace vjezbe::drawings {

// The bands as the band lists number their entries: bands 1 to 3 rows of the colour table,
// band 4 an entry of the tolerance list; -1 where no colour is chosen yet.
using BandRows = std::array<int, 4>;

// The resistor with its bands; a band not chosen yet is outlined and left in the body's colour.
form::Picture resistor(const BandRows& bands);
// The resistor in words, for its accessible description: "Otpornik s trakama: žuta, ljubičasta,
// crvena, zlatna", a band not chosen yet named as such.
QString resistorDescription(const BandRows& bands);

form::Picture windowIcon(); // a green tick over a small banded resistor

} // namespace vjezbe::drawings
