/*
 * Defines the lesson's worked examples as sheets, each built once on its first call and returned
 * by reference for the program's life. The into-decimal sheets put all their lines in one equals
 * column. The from-decimal sheets go through division, which sets a task line, then step, note,
 * label and result lines against one right edge. Texts marked with SAY_LATER stay Bosnian here and
 * are translated where shown.
 */
#include "sheets.h"

#include "language.h"

#include <initializer_list>

namespace lirof::sheets {
namespace {

// Every line joins the equals column, so the "=" signs of all lines stand one under another.
std::vector<SheetLine> equalsColumn(std::initializer_list<const char*> lines)
{
    std::vector<SheetLine> result;
    for (const char* line : lines)
        result.push_back({.notation = line, .align = Align::EqualsColumn});
    return result;
}

// The task at the top left, then the steps and everything after them against one right edge.
std::vector<SheetLine> division(const char* task, std::initializer_list<const char*> steps,
                                std::initializer_list<const char*> notes, SheetLine result)
{
    std::vector<SheetLine> lines{{.notation = task}};
    // Marked as steps, these lines get the layout's upward arrow beside them when there are two or
    // more.
    for (const char* step : steps)
        lines.push_back({.notation = step, .align = Align::RightEdge, .step = true});
    for (const char* note : notes)
        lines.push_back({.notation = note, .align = Align::RightEdge, .words = true});
    // A words line, translated where shown; its colon has no blank before it, so spoken keeps it
    // rather than reading a division.
    lines.push_back({.notation = SAY_LATER("Lirof", "Broj je:"), .align = Align::RightEdge, .words = true});
    // The result is put on the right edge whatever alignment the caller set; its own size and
    // boldness are kept.
    result.align = Align::RightEdge;
    lines.push_back(result);
    return lines;
}

} // namespace

const Sheet& generalFormula()
{
    // Parentheses after _ and ^ lower or raise a whole group, as in a_(n−1), and letters come out
    // italic.
    static const Sheet sheet{
        .title = SAY_LATER("Lirof", "Opća formula pozicionog sistema"),
        .widthTwips = 4272,
        .heightTwips = 276,
        .mainPoints = 8.5,
        .smallPoints = 5,
        .italicLetters = true,
        .ink = Ink::WindowText,
        .lines = {{.notation = "a_n a_(n−1) ... a_2 a_1 = a_n × x^(n−1) + a_(n−1) × x^(n−2) + ... + a_2 × x^1 + a_1 × x^0"}},
    };
    return sheet;
}

const Sheet& decimalCheck()
{
    static const Sheet sheet{
        .title = SAY_LATER("Lirof", "Provjera dekadnog broja 124"),
        .widthTwips = 3360,
        .heightTwips = 1200,
        .lines = equalsColumn({
            "124(10) = 1 × 10^2 + 2 × 10^1 + 4 × 10^0",
            "124(10) = 1 × 100 + 2 × 10 + 4 × 1",
            "124(10) = 124",
        }),
    };
    return sheet;
}

const Sheet& binaryExample()
{
    // The lines check 32 + 8 + 2 + 1 = 43.
    static const Sheet sheet{
        .title = SAY_LATER("Lirof", "Binarni broj 101011 pretvoren u dekadni"),
        .widthTwips = 5700,
        .heightTwips = 1600,
        .lines = equalsColumn({
            "101011(2) = 1 × 2^5 + 0 × 2^4 + 1 × 2^3 + 0 × 2^2 + 1 × 2^1 + 1 × 2^0",
            "101011(2) = 1 × 32 + 0 × 16 + 1 × 8 + 0 × 4 + 1 × 2 + 1 × 1",
            "101011(2) = 32 + 0 + 8 + 0 + 2 + 1",
            "101011(2) = 43(10)",
        }),
    };
    return sheet;
}

const Sheet& octalExample()
{
    // The lines check 64 + 16 + 4 = 84.
    static const Sheet sheet{
        .title = SAY_LATER("Lirof", "Oktalni broj 124 pretvoren u dekadni"),
        .widthTwips = 2980,
        .heightTwips = 1600,
        .lines = equalsColumn({
            "124(8) = 1 × 8^2 + 2 × 8^1 + 4 × 8^0",
            "124(8) = 1 × 64 + 2 × 8 + 4 × 1",
            "124(8) = 64 + 16 + 4",
            "124(8) = 84(10)",
        }),
    };
    return sheet;
}

// The backslash keeps the '(' plain, so "(11)" is not read as the base of B.
const Sheet& hexadecimalExample()
{
    // The value of the letter digit stands beside it at full size, not as a base.
    static const Sheet sheet{
        .title = SAY_LATER("Lirof", "Heksadecimalni broj 12B pretvoren u dekadni"),
        .widthTwips = 3800,
        .heightTwips = 1600,
        .lines = equalsColumn({
            "12B(16) = 1 × 16^2 + 2 × 16^1 + B\\(11) × 16^0",
            "12B(16) = 1 × 256 + 2 × 16 + 11 × 1",
            "12B(16) = 256 + 32 + 11",
            "12B(16) = 299(10)",
        }),
    };
    return sheet;
}

const Sheet& binaryDivision()
{
    static const Sheet sheet{
        .title = SAY_LATER("Lirof", "Dekadni broj 123 pretvoren u binarni uzastopnim dijeljenjem sa 2"),
        .widthTwips = 2132,
        .heightTwips = 3420,
        .smallPoints = 8,
        .whiteCard = true,
        .lines = division("123(10) = X(2)",
                          {"123 : 2 = 61 (1)", "61 : 2 = 30 (1)", "30 : 2 = 15 (0)", "15 : 2 = 7 (1)", "7 : 2 = 3 (1)",
                           "3 : 2 = 1 (1)", "1 : 2 = 0 (1)"},
                          {}, {.notation = "1111011"}),
    };
    return sheet;
}

const Sheet& octalDivision()
{
    // The remainders read upward give 173: 1 × 64 + 7 × 8 + 3 = 123.
    static const Sheet sheet{
        .title = SAY_LATER("Lirof", "Dekadni broj 123 pretvoren u oktalni uzastopnim dijeljenjem sa 8"),
        .widthTwips = 2132,
        .heightTwips = 2340,
        .smallPoints = 8,
        .whiteCard = true,
        .lines = division("123(10) = X(8)", {"123 : 8 = 15 (3)", "15 : 8 = 1 (7)", "1 : 8 = 0 (1)"}, {},
                          {.notation = "173", .points = 14, .bold = true}),
    };
    return sheet;
}

const Sheet& hexadecimalDivision()
{
    // The first remainder, 11, is the digit B, so 7 × 16 + 11 = 123 gives 7B.
    static const Sheet sheet{
        .title = SAY_LATER("Lirof", "Dekadni broj 123 pretvoren u heksadecimalni uzastopnim dijeljenjem sa 16"),
        .widthTwips = 2132,
        .heightTwips = 3060,
        .smallPoints = 8,
        .whiteCard = true,
        .lines = division("123(10) = X(16)", {"123 : 16 = 7 (11)", "7 : 16 = 0 (7)"},
                          // One sentence broken into three lines to fit the card; a translation
                          // breaks its own sentence into three.
                          {SAY_LATER("Lirof", "U ovom sistemu"), SAY_LATER("Lirof", "broj 11 mijenja se"),
                           SAY_LATER("Lirof", "slovom B")},
                          {.notation = "7B", .points = 14, .bold = true}),
    };
    return sheet;
}

} // namespace lirof::sheets
