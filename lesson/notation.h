#pragma once

// The lesson's worked examples as data: each picture is a list of lines written in a small
// notation, laid out here by plain rules and drawn elsewhere. Nothing here knows about Qt:
// measuring text is handed in, so the layout can be checked with any metrics.

#include "twips.h"

#include <optional>
#include <string>
#include <vector>

namespace lirof {

// Exponents are raised; indices and the base of a number are lowered. All three are small.
enum class Level { Main, Exponent, Index, Base };

struct Run {
    std::string text; // UTF-8
    Level level = Level::Main;
    bool italic = false;
    bool operator==(const Run&) const = default;
};

// "^" raises what follows and "_" lowers it as an index: a group in parentheses (the
// parentheses only group) or one word of letters and digits. "(digits)" written directly after
// a digit or letter is that number's base. A backslash keeps the next character as plain text.
// With italicLetters, letters are set in italics.
std::vector<Run> parseLine(const std::string& notation, bool italicLetters = false);

enum class Align {
    Left,         // starts at the left margin
    EqualsColumn, // its first "=" stands in one column with the other lines of this kind
    RightEdge,    // ends at one right edge shared with the other lines of this kind
};

struct SheetLine {
    std::string notation;
    Align align = Align::Left;
    bool step = false; // a division step: the arrow runs beside these, from the last up to the first
    double points = 0; // 0: the sheet's main size
    bool bold = false;
    bool words = false; // words, not a formula: laid out and read in the language of the moment
};

// The line's text as it is shown: words translated, a formula as it is written.
std::string shownText(const SheetLine& line);

enum class Ink { Black, WindowText };

struct Sheet {
    std::string title; // what the picture shows, in Bosnian words, translated where shown
    int widthTwips = 0;
    int heightTwips = 0;
    double mainPoints = 12;
    double smallPoints = 7;
    bool italicLetters = false;
    bool whiteCard = false; // paints its whole area white; otherwise the panel shows through
    Ink ink = Ink::Black;
    std::vector<SheetLine> lines;
};

// What the sheet shows, in words of the language of the moment.
std::string shownTitle(const Sheet& sheet);

struct TextFont {
    double points = 12;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextFont&) const = default;
};

// Text measurement, in pixels, supplied by whoever draws.
class Metrics {
public:
    virtual ~Metrics() = default;
    virtual double width(const std::string& text, const TextFont& font) const = 0;
    virtual double ascent(const TextFont& font) const = 0;
    virtual double descent(const TextFont& font) const = 0;
};

struct PlacedRun {
    std::string text;
    TextFont font;
    double x = 0;
    double baseline = 0;
    double width = 0;
    int line = 0; // index into the sheet's lines
};

// A solid arrow pointing up, its head at `top`.
struct Arrow {
    double x = 0;
    double top = 0;
    double bottom = 0;
};

struct Layout {
    std::vector<PlacedRun> runs;
    std::optional<Arrow> arrow;
    double right = 0;  // the rightmost ink, arrow included
    double bottom = 0; // the lowest ink
};

inline constexpr double sheetMargin = 1; // pixels from the left edge: the examples fill their width
inline constexpr double arrowGap = 4;     // between the right edge of the lines and the arrow
inline constexpr double arrowHalfHead = 4; // half the width of the arrow's head

// Places every run of the sheet in pixels: lines evenly spaced over the sheet's height,
// horizontally by their alignment; the arrow beside the steps when there are two or more.
Layout layOut(const Sheet& sheet, const Metrics& metrics);

// The sheet read out in words of the language of the moment, one line of text per picture line, for screen readers.
std::string spoken(const Sheet& sheet);

} // namespace lirof
