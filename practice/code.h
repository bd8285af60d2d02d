#pragma once

// The code a teacher hands out for a series: eight characters that carry every setting that
// decides it (topics, level, length and number), so that one short text gives every pupil the
// same tasks. Plain C++, no Qt.
//
// Seven characters hold the settings, the eighth is a check character: a weighted sum modulo
// the alphabet's size, 31, a prime, so that any one mistyped character and any two neighbours
// swapped give a code that is refused rather than another series. The alphabet leaves out the
// characters that are read one for another: 0 and O, 1, I and L.

#include "outcome.h"
#include "series.h"

#include <string>
#include <string_view>

namespace vjezbe {

inline constexpr std::string_view codeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr std::size_t codeLength = 8;

// The code of valid settings (as makeSeries takes them): "K7M4QX2A".
std::string seriesCode(const SeriesSettings& settings);

// Whether a typed text is meant as a code rather than a series number: eight digits from 2 to 9,
// or six characters or more that are not all digits. What is not is read as a number, and a
// refusal then speaks of the number.
bool looksLikeCode(std::string_view typed);

// The settings a typed code carries: case, blanks and hyphens are ignored. Refused with a
// message that says what is wrong: its length, a character no code has, or a mistyping.
form::Outcome<SeriesSettings> settingsFromCode(std::string_view typed);

// The settings the start window starts: a typed code carries its own; a number, or blank text
// (which takes `drawn`), goes with the topics, level and length shown. Refused with the code's or
// the number's message.
form::Outcome<SeriesSettings> typedSettings(std::string_view typed, SeriesSettings shown, std::uint32_t drawn);

// The worksheets' groups: group 0 is the series itself; the others are the same settings with
// numbers spread over the range, so no two groups of one sheet share a series.
inline constexpr std::size_t largestGroupCount = 6;
SeriesSettings groupSettings(const SeriesSettings& first, std::size_t group);

} // namespace vjezbe
