/*
 * Checks the lesson's notation in three steps: parseLine splitting a line into runs by level,
 * layOut placing those runs on a sheet, and spoken reading a sheet out in words. Layouts are
 * measured with EvenMetrics, whose widths depend only on character count and font, so positions
 * can be compared exactly. runsOf, rightEnd and equalsX pull per-line facts out of a Layout for
 * the assertions. The translation test installs a hook and replaces it with an empty one before
 * any check runs.
 */
#include "language.h"
#include "notation.h"
#include "sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace lirof;

namespace {

// Every character as wide as half its font size, so widths follow the text.
class EvenMetrics final : public Metrics {
public:
    // Counts characters rather than bytes. Bytes whose top two bits are 10 are UTF-8 continuation
    // bytes and are skipped, so "×" counts once. Example: "2 × 10" at 12 points regular is 6
    // characters × 12 × 0.5 = 36; in bold it is 6 × 12 × 0.6 = 43.2.
    double width(const std::string& text, const TextFont& font) const override
    {
        const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
        return double(characters) * font.points * (font.bold ? 0.6 : 0.5);
    }
    // Ascent is the full point size and descent 0.3 of it. The arrow test uses the ascent of a
    // default TextFont as the text height above a baseline.
    double ascent(const TextFont& font) const override { return font.points; }
    double descent(const TextFont& font) const override { return font.points * 0.3; }
};

// The one instance passed to every layOut here. equalsX measures with it too, so its results match
// the positions layOut computed.
const EvenMetrics metrics;

std::vector<const Sheet*> allSheets()
{
    using namespace sheets;
    return {&generalFormula(), &decimalCheck(),   &binaryExample(), &octalExample(), &hexadecimalExample(),
            &binaryDivision(), &octalDivision(), &hexadecimalDivision()};
}

std::vector<const Sheet*> divisionSheets()
{
    return {&sheets::binaryDivision(), &sheets::octalDivision(), &sheets::hexadecimalDivision()};
}

// Keeps the order the runs have in layout.runs. rightEnd and equalsX read the first and last of
// these, so each line they are given needs at least one run.
std::vector<PlacedRun> runsOf(const Layout& layout, int line)
{
    std::vector<PlacedRun> result;
    std::copy_if(layout.runs.begin(), layout.runs.end(), std::back_inserter(result), [&](const PlacedRun& r) { return r.line == line; });
    return result;
}

// The right edge of a line is the last run's x plus its width, which holds when runs are ordered
// left to right.
double rightEnd(const std::vector<PlacedRun>& runs) { return runs.back().x + runs.back().width; }

// Where the first "=" of a line starts.
double equalsX(const std::vector<PlacedRun>& runs)
{
    // Scans runs left to right and measures the run's text before the '=' in that run's font.
    // Example: run " = 124" at x 40 in 12-point regular has a one-character prefix of width 6, so
    // the result is 46. When no run holds '=', a failure is recorded and -1 returned.
    for (const PlacedRun& run : runs)
        if (const size_t at = run.text.find('='); at != std::string::npos)
            return run.x + metrics.width(run.text.substr(0, at), run.font);
    ADD_FAILURE() << "no equals sign";
    return -1;
}

// One-letter level names keep each row of the case table on one line.
const Level M = Level::Main, E = Level::Exponent, I = Level::Index, B = Level::Base;

TEST(PictureNotation, LinesSplitIntoRunsByLevel)
{
    // guards names the rule a row protects and is printed when that row fails.
    struct Case {
        const char* guards;
        std::string line;
        bool italic;
        std::vector<lirof::Run> runs;
    };
    // The expected runs show three rules: parentheses after a number or letter become a base run,
    // and a group after ^ or _ loses its parentheses. An escaped "\(" keeps its parentheses in
    // main text. An unclosed group drops only the caret. In the italic row only letters carry the
    // italic flag; digits and operators stay upright.
    const Case cases[] = {
        {"base after a number", "124(10) = 124", false, {{"124", M}, {"10", B}, {" = 124", M}}},
        {"base after a letter", "X(16)", false, {{"X", M}, {"16", B}}},
        {"one-word exponent", "2 × 10^2 + 4", false, {{"2 × 10", M}, {"2", E}, {" + 4", M}}},
        {"grouped index drops its parentheses", "a_(n−1) × x", false, {{"a", M}, {"n−1", I}, {" × x", M}}},
        {"remainder after a blank stays full size", "61 : 2 = 30 (1)", false, {{"61 : 2 = 30 (1)", M}}},
        {"escaped value of a letter digit stays full size", "B\\(11) × 16^0", false, {{"B(11) × 16", M}, {"0", E}}},
        {"words in parentheses are not a base", "osnova(baza)", false, {{"osnova(baza)", M}}},
        {"unclosed group is plain text", "x^(n", false, {{"x(n", M}}},
        {"letters lean, digits and operators stand", "a_n × x^1", true,
         {{"a", M, true}, {"n", I, true}, {" × ", M}, {"x", M, true}, {"1", E}}},
    };
    // The whole run vector is compared, so an extra, missing or merged run fails as well as a
    // wrong level.
    for (const Case& c : cases)
        EXPECT_EQ(parseLine(c.line, c.italic), c.runs) << c.guards;
}

TEST(PictureLayout, EqualsSignsStandInOneColumn)
{
    const Sheet sheet{.title = "x", .widthTwips = 3000, .heightTwips = 900,
                      .lines = {{.notation = "1(2) = 1", .align = Align::EqualsColumn},
                                {.notation = "101(2) = 5", .align = Align::EqualsColumn},
                                {.notation = "x = 10^1", .align = Align::EqualsColumn}}};
    const Layout layout = layOut(sheet, metrics);
    const double column = equalsX(runsOf(layout, 1));
    EXPECT_DOUBLE_EQ(runsOf(layout, 1).front().x, sheetMargin) << "the longest start stays at the margin";
    for (int line : {0, 2})
        EXPECT_NEAR(equalsX(runsOf(layout, line)), column, 1e-9) << "line " << line;
    EXPECT_GT(runsOf(layout, 2).front().x, runsOf(layout, 0).front().x);

    // The real example sheets must also line every '=' up with that of their first line.
    for (const Sheet* real : {&sheets::decimalCheck(), &sheets::binaryExample(), &sheets::octalExample(), &sheets::hexadecimalExample()}) {
        const Layout examples = layOut(*real, metrics);
        for (int line = 1; line < int(real->lines.size()); ++line)
            EXPECT_NEAR(equalsX(runsOf(examples, line)), equalsX(runsOf(examples, 0)), 1e-9) << real->title;
    }
}

TEST(PictureLayout, DivisionLinesEndAtOneRightEdgeWithTheArrowBesideTheSteps)
{
    for (const Sheet* sheet : divisionSheets()) {
        SCOPED_TRACE(sheet->title);
        const Layout layout = layOut(*sheet, metrics);
        EXPECT_DOUBLE_EQ(runsOf(layout, 0).front().x, sheetMargin) << "the task at the top left";
        const double edge = rightEnd(runsOf(layout, 1));
        int steps = 0;
        for (int line = 1; line < int(sheet->lines.size()); ++line) {
            const auto runs = runsOf(layout, line);
            EXPECT_NEAR(rightEnd(runs), edge, 1e-9) << sheet->lines[line].notation;
            if (sheet->lines[line].step) {
                ++steps;
                EXPECT_EQ(runs.back().text.back(), ')') << "the remainder ends the step";
            }
        }
        // Shorter steps start further in, like a staircase.
        EXPECT_LT(runsOf(layout, 1).front().x, runsOf(layout, steps).front().x);

        // The arrow must lie within three arrowGap right of the edge. Its top must sit within one
        // ascent above the first step's baseline. Its bottom must lie above the last step's
        // baseline.
        ASSERT_TRUE(layout.arrow.has_value());
        const double firstBaseline = runsOf(layout, 1).front().baseline;
        const double lastBaseline = runsOf(layout, steps).front().baseline;
        EXPECT_GT(layout.arrow->x, edge) << "right of the remainder column";
        EXPECT_LT(layout.arrow->x - edge, 3 * arrowGap) << "just right of it";
        EXPECT_LT(layout.arrow->top, firstBaseline) << "head at the first step";
        EXPECT_GT(layout.arrow->top, firstBaseline - metrics.ascent({}));
        EXPECT_LT(layout.arrow->bottom, lastBaseline) << "tail at the last step";
        EXPECT_GT(layout.arrow->bottom, layout.arrow->top);
        // The second-to-last line is the caption before the result, and the last line is the
        // result.
        EXPECT_EQ(runsOf(layout, int(sheet->lines.size()) - 2).front().text, "Broj je:");
    }
}

TEST(PictureLayout, SizesOfHeadingBasesAndResults)
{
    struct Case {
        const Sheet* sheet;
        // The font the result line must use: 12-point regular for binary, and 14-point bold for
        // octal and hexadecimal.
        TextFont result;
    };
    for (const Case& c : {Case{&sheets::binaryDivision(), {12, false}}, Case{&sheets::octalDivision(), {14, true}},
                          Case{&sheets::hexadecimalDivision(), {14, true}}}) {
        const Layout layout = layOut(*c.sheet, metrics);
        const auto heading = runsOf(layout, 0);
        // The heading has exactly four runs, of which runs 1 and 3 are the two bases at 8 points.
        // A larger baseline means lower on the sheet.
        ASSERT_EQ(heading.size(), 4u) << c.sheet->title;
        EXPECT_EQ(heading[1].font.points, 8) << "base of the decimal number";
        EXPECT_EQ(heading[3].font.points, 8) << "target base";
        EXPECT_GT(heading[1].baseline, heading[0].baseline) << "a base is lowered";
        EXPECT_EQ(runsOf(layout, int(c.sheet->lines.size()) - 1).front().font, c.result) << c.sheet->title;
    }
    // Run 3 of decimalCheck's first line, "124(10) = 1 × 10^2 …", is the exponent "2". Run 2 is
    // the main text before it, so a smaller baseline means raised.
    const auto exponent = runsOf(layOut(sheets::decimalCheck(), metrics), 0)[3];
    EXPECT_EQ(exponent.text, "2");
    EXPECT_EQ(exponent.font.points, 7);
    EXPECT_LT(exponent.baseline, runsOf(layOut(sheets::decimalCheck(), metrics), 0)[2].baseline) << "an exponent is raised";
}

TEST(PictureLayout, LinesRunDownTheSheetAndStayInsideIt)
{
    for (const Sheet* sheet : allSheets()) {
        const Layout layout = layOut(*sheet, metrics);
        double previous = 0;
        for (int line = 0; line < int(sheet->lines.size()); ++line) {
            const double baseline = runsOf(layout, line).front().baseline;
            EXPECT_GT(baseline, previous) << sheet->title << " line " << line;
            previous = baseline;
        }
        EXPECT_LE(layout.bottom, form::exactPixels(sheet->heightTwips)) << sheet->title;
        EXPECT_EQ(layout.arrow.has_value(), sheet->whiteCard) << "only the division pictures carry an arrow";
    }
}

TEST(PictureWords, EveryLineIsReadOutInWords)
{
    struct Case {
        const Sheet* sheet;
        const char* line;
    };
    // Each expected text is a substring of the spoken words. The newlines in the division cases
    // pin a phrase to a whole line of its own.
    const Case cases[] = {
        {&sheets::decimalCheck(), "124 u bazi 10 jednako 1 puta 10 na 2 plus 2 puta 10 na 1 plus 4 puta 10 na 0"},
        {&sheets::generalFormula(), "a indeks n a indeks n minus 1 i tako dalje a indeks 2 a indeks 1 jednako"},
        {&sheets::hexadecimalExample(), "12B u bazi 16 jednako 1 puta 16 na 2 plus 2 puta 16 na 1 plus B(11) puta 16 na 0"},
        {&sheets::binaryDivision(), "\n123 podijeljeno sa 2 jednako 61, ostatak 1\n"},
        {&sheets::hexadecimalDivision(), "\nBroj je:\n7B\nStrelica"},
    };
    for (const Case& c : cases) {
        const std::string words = spoken(*c.sheet);
        EXPECT_NE(words.find(c.line), std::string::npos) << words;
        EXPECT_EQ(words.find_first_of("^_"), std::string::npos) << "notation is never read out: " << words;
    }
    // The octal example carries no arrow, so its words never mention one.
    EXPECT_EQ(spoken(sheets::octalExample()).find("Strelica"), std::string::npos);
}

// The words pass through the installed translation, each in the lesson's context; a formula line
// is never handed to it, so its notation stays as written whatever a translation holds.
TEST(PictureWords, WordsAreTranslatedAndFormulasKeptAsWritten)
{
    std::vector<std::string> asked;
    // Every call must carry the "Lirof" context, and each source is recorded. Two sources get
    // fixed translations. All others come back wrapped in angle brackets, so the expected strings
    // show which pieces went through translation.
    language::installTranslation([&](const char* context, const char* source) {
        EXPECT_STREQ(context, "Lirof");
        asked.emplace_back(source);
        const std::string text = source;
        if (text == "Broj je:")
            return std::string("Result:");
        if (text == "%1, ostatak %2")
            return std::string("%2 left from %1");
        return "<" + text + ">";
    });
    const std::string words = spoken(sheets::octalDivision());
    const Layout layout = layOut(sheets::octalDivision(), metrics);
    // The hook is replaced by an empty one before the assertions, so a failing check cannot leave
    // it installed for later tests.
    language::installTranslation({});

    // The title goes through translation whole, and the period is added outside it.
    EXPECT_EQ(words.substr(0, words.find('\n')), "<Dekadni broj 123 pretvoren u oktalni uzastopnim dijeljenjem sa 8>.");
    EXPECT_NE(words.find("\n1 left from 1< podijeljeno sa >8 < jednako > 0\n"), std::string::npos) << words;
    EXPECT_NE(words.find("\nResult:\n173\n<Strelica"), std::string::npos) << words;
    const auto drawn = [&](const std::string& text) {
        return std::any_of(layout.runs.begin(), layout.runs.end(), [&](const PlacedRun& r) { return r.text == text; });
    };
    // The layout draws the translated caption but the formula exactly as written. The loop below
    // checks that no formula text was ever a translation source.
    EXPECT_TRUE(drawn("Result:"));
    EXPECT_TRUE(drawn("123 : 8 = 15 (3)"));
    for (const std::string& source : asked)
        EXPECT_EQ(source.find("123 : 8"), std::string::npos) << "a formula was handed to translation: " << source;
}

} // namespace
