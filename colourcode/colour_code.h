#pragma once

// The four-band resistor colour code: the colour vocabulary of every band, and both
// directions of conversion (bands to a sentence, a typed value to bands). Plain C++, no Qt.

#include "outcome.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vovezuzod {

inline constexpr int digitRows = 10;       // entries of the band-1 and band-2 lists
inline constexpr int multiplierRows = 12;  // entries of the band-3 list
inline constexpr int toleranceEntries = 3; // entries of the band-4 list

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour of the resistor body; a band painted in it is not seen.
inline constexpr Rgb bodyColour{255, 255, 128};

struct ColourRow {
    const char* text; // the list entry, as the pupil reads it
    double multiplier;
    Rgb fill;
};

// Rows 0 to 9 are the digits 0 to 9 and the multipliers 10^row; rows 10 and 11 are gold and
// silver, multipliers 0.1 and 0.01 (as the nearest doubles, not exact tenths).
inline constexpr std::array<ColourRow, multiplierRows> bandColours{{
    {SAY_LATER("vovezuzod", "crna"), 1, {0, 0, 0}},
    {SAY_LATER("vovezuzod", "smeđa"), 10, {128, 64, 0}},
    {SAY_LATER("vovezuzod", "crvena"), 100, {255, 0, 0}},
    {SAY_LATER("vovezuzod", "narandžasta"), 1000, {255, 128, 0}},
    {SAY_LATER("vovezuzod", "žuta"), 10000, {255, 255, 0}},
    {SAY_LATER("vovezuzod", "zelena"), 100000, {0, 192, 0}},
    {SAY_LATER("vovezuzod", "plava"), 1000000, {0, 0, 255}},
    {SAY_LATER("vovezuzod", "ljubičasta"), 10000000, {192, 0, 192}},
    {SAY_LATER("vovezuzod", "siva"), 100000000, {128, 128, 128}},
    {SAY_LATER("vovezuzod", "bijela"), 1000000000, {255, 255, 255}},
    {SAY_LATER("vovezuzod", "Zlatna"), 0.1, {192, 192, 0}},
    {SAY_LATER("vovezuzod", "srebrna"), 0.01, {224, 224, 224}},
}};

struct ToleranceEntry {
    const char* text;
    std::int16_t percent;
    Rgb fill;
};

// The band-4 list: its index is not a row of the colour table.
inline constexpr std::array<ToleranceEntry, toleranceEntries> toleranceBands{{
    {SAY_LATER("vovezuzod", "Zlatna"), 5, bandColours[10].fill},
    {SAY_LATER("vovezuzod", "srebrna"), 10, bandColours[11].fill},
    {SAY_LATER("vovezuzod", "bez boje"), 20, bodyColour},
}};

// The unit list of the value entry and the power of ten that takes each unit to hundredths
// of an ohm.
inline constexpr std::array<const char*, 3> unitTexts{SAY_LATER("vovezuzod", "Om"), SAY_LATER("vovezuzod", "Kiloom"),
                                                      SAY_LATER("vovezuzod", "Megaom")};
inline constexpr std::array<int, 3> unitHundredthsExponent{2, 5, 8};
inline constexpr std::array<const char*, 3> toleranceTexts{"5", "10", "20"};

// The band-3 row of a decimal exponent -2 to 9; none for any other.
std::optional<int> rowForExponent(int exponent);

// ---------------------------------------------------------------------------------------------
// Bands to value.

struct Reading {
    double shown = 0;     // the resistance in the chosen unit
    std::string sentence; // the result line
};

// The refusal of a resistance no four-band code states. The title is cut short on a narrow box,
// so the body says it again, whole.
inline const form::Refusal noSuchResistor{
    SAY_LATER("vovezuzod", "nemojte pretjerivati, takvi otpornici se ne proizvode"),
    SAY_LATER("vovezuzod", "nemojte pretjerivati, takvi otpornici se ne proizvode")};

// The resistance in ohms that the band values stand for: the two-digit number times the
// multiplier, as a double (47 × 0.01 is 0.47000000000000003); noSuchResistor when it cannot be
// computed.
form::Outcome<double> bandResistance(std::int16_t firstDigit, std::int16_t secondDigit, double multiplier);

// The sentence for the stored band values, or noSuchResistor when their product cannot be
// computed.
form::Outcome<Reading> readBands(std::int16_t firstDigit, std::int16_t secondDigit, double multiplier,
                                 std::int16_t tolerancePercent);

// ---------------------------------------------------------------------------------------------
// Value to bands.

// The bands of a typed value. A value of zero has digits 0 and 0 and no multiplier band.
struct Bands {
    int firstDigit = 0;
    int secondDigit = 0;
    std::optional<int> multiplierRow;
    friend bool operator==(const Bands&, const Bands&) = default;
};

// Without a unit the typed number cannot be scaled.
inline const form::Refusal noUnitChosen{SAY_LATER("vovezuzod", "Odaberite jedinicu: Om, Kiloom ili Megaom."),
                                        SAY_LATER("vovezuzod", "Vrijednosti otpornika")};

// Reads the leading number of the typed text exactly, as decimal digits, scales it by the
// unit (an index of unitTexts, -1 for none) and cuts it to two significant digits. Refused
// with noUnitChosen without a unit, and with noSuchResistor for a value no code states:
// negative, between 0 and 0.1 ohm, or 100000000000 ohms and more.
form::Outcome<Bands> bandsForValue(std::string_view typed, int unit);

} // namespace vovezuzod
