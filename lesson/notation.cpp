/*
 * Turns a sheet's notation into runs, places them in pixels and reads them out in words. parseLine
 * splits a line into main, exponent, index and base runs. layOut measures those runs with the
 * supplied Metrics, aligns the lines, spaces them over the sheet's height and adds an arrow beside
 * the steps. spoken parses the same lines again and turns each run into translated words, line for
 * line.
 */
#include "notation.h"

#include "language.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace lirof {
namespace {

// Casting to unsigned char keeps bytes above 127, such as those of UTF-8 symbols, valid arguments
// for the ctype functions.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Appends text at one level, split into upright and italic pieces when letters lean.
void emit(std::vector<Run>& runs, const std::string& text, Level level, bool italicLetters)
{
    if (text.empty())
        return;
    // Upright text joins the previous run when that run is also upright and at the same level, so
    // plain text between markers becomes one run.
    if (!italicLetters) {
        if (!runs.empty() && runs.back().level == level && !runs.back().italic)
            runs.back().text += text;
        else
            runs.push_back({text, level, false});
        return;
    }
    // Byte by byte, a new run starts wherever the level or the slant changes: with italic letters,
    // "n+1" at index level gives an italic "n", then an upright "+1".
    for (char c : text) {
        const bool italic = isLetter(c);
        if (!runs.empty() && runs.back().level == level && runs.back().italic == italic)
            runs.back().text += c;
        else
            runs.push_back({std::string(1, c), level, italic});
    }
}

} // namespace

std::vector<Run> parseLine(const std::string& notation, bool italicLetters)
{
    std::vector<Run> runs;
    std::string plain;
    const auto flush = [&] {
        emit(runs, plain, Level::Main, italicLetters);
        plain.clear();
    };
    const size_t n = notation.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = notation[i];
        if (c == '\\' && i + 1 < n) {
            plain += notation[++i];
        } else if ((c == '^' || c == '_') && i + 1 < n) {
            const Level level = c == '^' ? Level::Exponent : Level::Index;
            std::string group;
            // In "x^(n−1)" the group is everything up to the next ')', without the parentheses;
            // otherwise only the letters and digits right after the marker are taken, as in "a_n".
            if (notation[i + 1] == '(' && notation.find(')', i + 2) != std::string::npos) {
                const size_t close = notation.find(')', i + 2);
                group = notation.substr(i + 2, close - i - 2);
                i = close;
            } else {
                while (i + 1 < n && isWordChar(notation[i + 1]))
                    group += notation[++i];
            }
            flush();
            emit(runs, group, level, italicLetters);
        } else if (c == '(' && i > 0 && isWordChar(notation[i - 1]) && !plain.empty()) {
            const size_t close = notation.find(')', i + 1);
            // Only a non-empty run of digits counts: "124(10)" gives main "124" and base "10",
            // while "a(n)" and "a()" keep their parentheses as plain text.
            const bool digits = close != std::string::npos && close > i + 1
                && std::all_of(notation.begin() + long(i) + 1, notation.begin() + long(close),
                               [](char d) { return std::isdigit(static_cast<unsigned char>(d)) != 0; });
            if (!digits) {
                plain += c;
                continue;
            }
            flush();
            emit(runs, notation.substr(i + 1, close - i - 1), Level::Base, italicLetters);
            i = close;
        } else {
            plain += c;
        }
    }
    flush();
    return runs;
}

std::string shownText(const SheetLine& line)
{
    // Words lines are translated before parsing, so a ^, _ or backslash in a translation still
    // acts as notation.
    return line.words ? language::say("Lirof", line.notation.c_str()) : line.notation;
}

std::string shownTitle(const Sheet& sheet) { return language::say("Lirof", sheet.title.c_str()); }

Layout layOut(const Sheet& sheet, const Metrics& metrics)
{
    struct Line {
        std::vector<PlacedRun> runs;
        double width = 0;
        double beforeEquals = -1; // width up to the first "=", or -1
        TextFont main;
    };
    std::vector<Line> lines;
    for (size_t index = 0; index < sheet.lines.size(); ++index) {
        const SheetLine& source = sheet.lines[index];
        Line line;
        // A line's own size overrides the sheet's main size only when it is positive; raised and
        // lowered runs then take the sheet's small size.
        line.main = {source.points > 0 ? source.points : sheet.mainPoints, source.bold, false};
        for (const Run& run : parseLine(shownText(source), sheet.italicLetters)) {
            TextFont font = line.main;
            if (run.level != Level::Main)
                font.points = sheet.smallPoints;
            font.italic = run.italic;
            // Only main-level runs are searched, so an "=" inside an exponent never sets the
            // column; beforeEquals keeps the first one found.
            const size_t equals = run.level == Level::Main ? run.text.find('=') : std::string::npos;
            if (line.beforeEquals < 0 && equals != std::string::npos)
                line.beforeEquals = line.width + metrics.width(run.text.substr(0, equals), font);
            const double width = metrics.width(run.text, font);
            // Raised and lowered text sits on a baseline shifted from the line's own.
            const double mainAscent = metrics.ascent(line.main);
            // Y grows downward: with a main ascent of 10 pixels, an exponent's baseline sits 4.5
            // above the line's, and an index's or base's sits 2.5 below it.
            const double shift = run.level == Level::Exponent ? -0.45 * mainAscent
                : run.level == Level::Main                    ? 0.0
                                                              : 0.25 * mainAscent;
            line.runs.push_back({run.text, font, line.width, shift, width, int(index)});
            line.width += width;
        }
        lines.push_back(std::move(line));
    }

    double equalsColumn = 0;
    double rightEdgeWidth = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (sheet.lines[i].align == Align::EqualsColumn)
            equalsColumn = std::max(equalsColumn, lines[i].beforeEquals);
        if (sheet.lines[i].align == Align::RightEdge)
            rightEdgeWidth = std::max(rightEdgeWidth, lines[i].width);
    }
    const double rightEdge = sheetMargin + rightEdgeWidth;

    Layout layout;
    // Each line gets an equal slot; taking the max with 1 keeps an empty sheet from dividing by
    // zero.
    const double slot = form::exactPixels(sheet.heightTwips) / double(std::max<size_t>(lines.size(), 1));
    std::optional<double> firstStep;
    std::optional<double> lastStep;
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        const double ascent = metrics.ascent(line.main);
        const double descent = metrics.descent(line.main);
        // Centres the ink between ascent and descent in the slot: slot 20, ascent 12, descent 4
        // gives a baseline of 14 in the first slot, with ink from 2 to 18.
        const double baseline = slot * double(i) + (slot + ascent - descent) / 2;
        double left = sheetMargin;
        switch (sheet.lines[i].align) {
        case Align::Left: break;
        // A line whose "=" lies 40 pixels in, against a column of 50, moves 10 right; a line
        // without one counts its "=" as at 0.
        case Align::EqualsColumn: left += equalsColumn - std::max(line.beforeEquals, 0.0); break;
        case Align::RightEdge: left = rightEdge - line.width; break;
        }
        for (PlacedRun& run : line.runs) {
            run.x += left;
            run.baseline += baseline;
            layout.right = std::max(layout.right, run.x + run.width);
            layout.runs.push_back(run);
        }
        layout.bottom = std::max(layout.bottom, baseline + descent);
        if (sheet.lines[i].step) {
            // The arrow meets each step line at its middle height.
            const double middle = baseline - (ascent - descent) / 2;
            if (!firstStep)
                firstStep = middle;
            lastStep = middle;
        }
    }
    // Baselines grow with the line index, so the last step lies below the first only with two or
    // more step lines on a sheet of positive height.
    if (firstStep && *lastStep > *firstStep) {
        // The shaft stands arrowGap plus half a head right of the shared right edge, so the head's
        // left side keeps arrowGap clear of the lines.
        layout.arrow = Arrow{rightEdge + arrowGap + arrowHalfHead, *firstStep, *lastStep};
        layout.right = std::max(layout.right, layout.arrow->x + arrowHalfHead);
    }
    return layout;
}

namespace {

// Operators and punctuation as words; digits and letters stay.
std::string wordsFor(const std::string& text)
{
    // Symbols are tried in this order at each byte, and the words carry their own blanks for
    // collapseBlanks to trim: "1 × 2" reads "1 puta 2".
    static const std::pair<std::string_view, const char*> words[] = {
        {"...", SAY_LATER("Lirof", " i tako dalje ")}, {"=", SAY_LATER("Lirof", " jednako ")},
        {"×", SAY_LATER("Lirof", " puta ")},           {"+", SAY_LATER("Lirof", " plus ")},
        {"−", SAY_LATER("Lirof", " minus ")},
        // Only a colon between blanks divides; "Broj je:" keeps its own.
        {" : ", SAY_LATER("Lirof", " podijeljeno sa ")},
    };
    std::string result;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [symbol, word] : words)
            if (text.compare(i, symbol.size(), symbol) == 0) {
                result += language::say("Lirof", word);
                i += symbol.size();
                replaced = true;
                break;
            }
        if (!replaced)
            result += text[i++];
    }
    return result;
}

std::string collapseBlanks(const std::string& text)
{
    std::string result;
    for (char c : text) {
        if (c == ' ' && (result.empty() || result.back() == ' '))
            continue;
        result += c;
    }
    while (!result.empty() && result.back() == ' ')
        result.pop_back();
    return result;
}

} // namespace

std::string spoken(const Sheet& sheet)
{
    using language::filled, language::say;
    std::string result = shownTitle(sheet) + ".";
    for (const SheetLine& line : sheet.lines) {
        std::string text;
        for (const Run& run : parseLine(shownText(line))) {
            switch (run.level) {
            case Level::Main: text += wordsFor(run.text); break;
            case Level::Exponent: text += filled(say("Lirof", " na %1 "), {wordsFor(run.text)}); break;
            case Level::Index: text += filled(say("Lirof", " indeks %1 "), {wordsFor(run.text)}); break;
            case Level::Base: text += filled(say("Lirof", " u bazi %1 "), {run.text}); break;
            }
        }
        if (line.step) {
            // The remainder in parentheses at the end of a step.
            const size_t open = text.rfind('(');
            const size_t close = text.rfind(')');
            if (open != std::string::npos && close != std::string::npos && close > open)
                text = filled(say("Lirof", "%1, ostatak %2"),
                              {collapseBlanks(text.substr(0, open)), text.substr(open + 1, close - open - 1)});
        }
        result += "\n" + collapseBlanks(text);
    }
    // Two or more steps is the count at which layOut draws its arrow on a sheet of positive
    // height.
    const bool hasArrow = std::count_if(sheet.lines.begin(), sheet.lines.end(), [](const SheetLine& l) { return l.step; }) > 1;
    if (hasArrow)
        result += "\n" + say("Lirof", "Strelica uz ostatke pokazuje odozdo prema gore: ostaci pročitani od posljednjeg do prvog daju rezultat.");
    return result;
}

} // namespace lirof
