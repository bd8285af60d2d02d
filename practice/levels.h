#pragma once

// The three levels and the one table of what each level asks. Plain C++, no Qt.

#include "language.h"

#include <array>
#include <string>

namespace vjezbe {

enum class Level { Easy, Medium, Hard };
inline constexpr int levelCount = 3;
// As written (Bosnian, marked for translation in context "Vjezbe"); levelText gives a name in the
// current language.
inline constexpr std::array<const char*, levelCount> levelNames{
    SAY_LATER("Vjezbe", "lako"), SAY_LATER("Vjezbe", "srednje"), SAY_LATER("Vjezbe", "teško")};
inline std::string levelText(Level level) { return language::say("Vjezbe", levelNames[static_cast<int>(level)]); }

// Whole numbers from low to high, both included.
struct Span {
    int low = 0;
    int high = 0;
};

// Where resistances come from: whole ohms from a span, or the two-digit values of an E series
// (6, 12 or 24 a decade) times 10^exponent ohms, the exponents of one task at most `spread`
// decades apart.
struct ResistanceSource {
    int eSeries = 0; // 0: whole ohms
    Span wholeOhms;
    Span exponent;
    int spread = 0;
};

// How exact a computed answer is: the generator draws only tasks whose answers are whole or
// have at most two decimals in the asked unit, or it asks for two decimals where more are needed.
enum class Exactness { Whole, Hundredths, TwoDecimals };

struct LevelRanges {
    // Both colour topics: an E-series value times 10^exponent ohms (-2 is silver, -1 gold).
    int colourSeries;
    Span colourExponent;
    // Parallel connection.
    Span resistorCount;
    ResistanceSource parallelResistors;
    Exactness parallelTotal;
    // Kirchhoff's rules: whole volts and two branch resistances.
    Span volts;
    ResistanceSource branchResistors;
    Exactness currents;
    // Conversions: the decimal values, so the digits in base 2, 8 and 16.
    Span binary;
    Span octal;
    Span hexadecimal;
};

// Easy is what a pupil does by hand in a minute; hard needs the unit prefixes and a calculator.
inline constexpr std::array<LevelRanges, levelCount> levelRanges{{
    {// lako: 10 Ω to 68 kΩ of E6; 6 ∥ 3 = 2; whole amperes; 2-4 binary, 2 octal, 2 hexadecimal digits
     .colourSeries = 6,
     .colourExponent = {0, 3},
     .resistorCount = {2, 2},
     .parallelResistors = {.wholeOhms = {2, 60}},
     .parallelTotal = Exactness::Whole,
     .volts = {4, 24},
     .branchResistors = {.wholeOhms = {2, 12}},
     .currents = Exactness::Whole,
     .binary = {2, 15},
     .octal = {8, 63},
     .hexadecimal = {16, 255}},
    {// srednje: 1 Ω to 8,2 MΩ of E12; up to three resistors; currents like 0,25 A; 5-8, 3 and 3 digits
     .colourSeries = 12,
     .colourExponent = {-1, 5},
     .resistorCount = {2, 3},
     .parallelResistors = {.wholeOhms = {2, 100}},
     .parallelTotal = Exactness::TwoDecimals,
     .volts = {1, 30},
     .branchResistors = {.wholeOhms = {2, 50}},
     .currents = Exactness::Hundredths,
     .binary = {16, 255},
     .octal = {64, 511},
     .hexadecimal = {256, 4095}},
    {// teško: 0,1 Ω to 910 MΩ of E24; three or four resistors mixing Ω, kΩ and MΩ; milliamperes;
     // 9-16 binary, 4-6 octal, 4 hexadecimal digits
     .colourSeries = 24,
     .colourExponent = {-2, 7},
     .resistorCount = {3, 4},
     .parallelResistors = {.eSeries = 24, .exponent = {1, 5}, .spread = 2},
     .parallelTotal = Exactness::TwoDecimals,
     .volts = {3, 48},
     .branchResistors = {.eSeries = 24, .exponent = {1, 3}, .spread = 2},
     .currents = Exactness::TwoDecimals,
     .binary = {256, 65535},
     .octal = {512, 65535},
     .hexadecimal = {4096, 65535}},
}};

inline const LevelRanges& rangesOf(Level level) { return levelRanges[static_cast<int>(level)]; }

} // namespace vjezbe
