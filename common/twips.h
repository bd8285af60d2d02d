#pragma once

// The one rule that turns the windows' twips into pixels. Plain C++, no Qt.

namespace form {

inline constexpr int twipsPerPixel = 15;

// Where a control goes: the nearest whole pixel, halves away from zero.
constexpr int pixels(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / twipsPerPixel; }

// How large a drawing is: pictures scale to any size, so they keep the fraction.
constexpr double exactPixels(int twips) { return double(twips) / twipsPerPixel; }

} // namespace form
