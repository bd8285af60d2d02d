#pragma once

// One task of every topic: what it gives, its sentence, its answer boxes, the right answers and
// the worked solution, all computed by the suite's own computations; and the checking of an
// answer. Plain C++, no Qt.

#include "answers.h"
#include "language.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vjezbe {

enum class Topic { ColoursToValue, ValueToColours, Parallel, Kirchhoff, Binary, Octal, Hexadecimal };
inline constexpr int topicCount = 7;
// In the order of the start window's check boxes; the teacher's listing numbers them from 1.
// The names as written (Bosnian, marked for translation in context "Vjezbe"); topicText gives
// a name in the current language.
inline constexpr std::array<const char*, topicCount> topicNames{
    SAY_LATER("Vjezbe", "Boje u vrijednost"),      SAY_LATER("Vjezbe", "Vrijednost u boje"),
    SAY_LATER("Vjezbe", "Paralelna veza"),         SAY_LATER("Vjezbe", "Kirchhoffova pravila"),
    SAY_LATER("Vjezbe", "Binarni brojevi"),        SAY_LATER("Vjezbe", "Oktalni brojevi"),
    SAY_LATER("Vjezbe", "Heksadecimalni brojevi"),
};
inline const char* topicName(Topic topic) { return topicNames[static_cast<int>(topic)]; }
std::string topicText(Topic topic);
// "Paralelna veza: 2 od 3": a topic's right answers of those asked.
std::string topicLine(Topic topic, int right, int asked);

// ---------------------------------------------------------------------------------------------
// What a task gives, before it is written out.

// Four bands as the lists of the colour code number their entries: bands 1 and 2 rows 0-9 of
// vovezuzod::bandColours, band 3 rows 0-11, band 4 an index of vovezuzod::toleranceBands.
struct BandPicks {
    int first = 0;
    int second = 0;
    int multiplierRow = 0;
    int tolerance = 0;
    friend bool operator==(const BandPicks&, const BandPicks&) = default;
};

struct ColourGiven {
    bool toValue = true; // the bands are shown and the value asked, or the other way round
    BandPicks bands;
};
struct ParallelGiven {
    std::vector<Fraction> ohms; // two to four
};
struct KirchhoffGiven {
    Fraction volts;
    Fraction ohms1;
    Fraction ohms2;
};
struct ConversionGiven {
    int base = 2; // 2, 8 or 16
    bool toDecimal = true;
    int value = 0;
};
using Given = std::variant<ColourGiven, ParallelGiven, KirchhoffGiven, ConversionGiven>;

// ---------------------------------------------------------------------------------------------
// A written-out task.

enum class FieldKind {
    Value,     // a typed number with an optional unit
    Digits,    // typed digits of a base
    Tolerance, // one pick from a list
    Bands,     // four picks, one per band
};

struct PickList {
    std::string label;
    std::vector<std::string> entries;
};

struct AnswerField {
    FieldKind kind = FieldKind::Value;
    std::string label;           // before the box: "R =", "I₁ =", "Dekadni broj:", "Tolerancija:"
    Unit unit;                   // Value: after the box; a bare number is read in it
    int base = 10;               // Digits
    std::vector<PickList> lists; // Tolerance and Bands: the lists to pick from, in order

    // What the answer is held against.
    Fraction value;         // Value: the exact value in base units; Bands: the coded ohms
    int decimals = exactly; // Value: the decimals asked in the unit, or exactly the value
    std::string digits;     // Digits: in capitals, without leading zeros
    BandPicks picks;        // Tolerance: picks.tolerance; Bands: all four
    std::string rightText;  // the right answer to this field: "3,33 A", "1011", "5 %", the four colours
};

// A line of the worked solution. Steps are the divisions of a chain: the lesson sets them
// right-aligned with an arrow beside them that reads the remainders from the bottom up.
enum class LineKind { Formula, Step, Note, Result };
struct WorkedLine {
    std::string text;
    LineKind kind = LineKind::Formula;
    friend bool operator==(const WorkedLine&, const WorkedLine&) = default;
};

struct Task {
    Topic topic = Topic::Binary;
    Given given;
    std::string sentence; // one plain sentence stating every number
    std::vector<AnswerField> fields;
    std::optional<BandPicks> drawn; // the resistor to draw with the sentence (colours to value)
    std::string rightAnswer;        // "I₁ = 3 A, I₂ = 2 A, I = 5 A"
    std::vector<WorkedLine> working;
};

Task makeTask(const Given& given);

// Colour names as the practice writes them everywhere, in lower case: "zlatna". A band-1 to
// band-3 row of the colour table, and an index of the tolerance list.
std::string colourName(int row);
std::string toleranceName(int index);

// The resistor of a colour task as the band lists number its bands (bands 1 to 3 rows of the
// colour table, band 4 an index of the tolerance list; -1 where no colour is chosen yet): whether
// band `band` (0 to 3) has a colour, and the resistor in words for a screen reader, "Otpornik s
// trakama: žuta, ljubičasta, crvena, zlatna", a band not chosen named as such.
bool bandChosen(int band, int row);
std::string resistorWords(const std::array<int, 4>& bands);

// ---------------------------------------------------------------------------------------------
// Checking an answer.

// One answer per field: the typed text of a Value or Digits field; the list entries picked for
// a Tolerance field (one) or a Bands field (four), -1 where nothing is picked.
struct Answer {
    std::string text;
    std::vector<int> picks;
};

// A malformed answer: the hint goes beside the field's box, and the answer does not count.
struct Hint {
    std::size_t field = 0;
    std::string text;
    std::size_t list = 0; // of a field of several lists: the first list to correct
    friend bool operator==(const Hint&, const Hint&) = default;
};

struct Verdict {
    bool right = false;
    std::vector<bool> fieldsRight;
    std::string message;             // "Tačno!" or "Netačno. Tačan odgovor: …"
    std::vector<WorkedLine> working; // the worked solution after a wrong answer; empty after a right one
};

using Checked = std::variant<std::vector<Hint>, Verdict>;

Checked check(const Task& task, const std::vector<Answer>& answers);

} // namespace vjezbe
