/*
 * Tests the number conversions on their own, with no window. expandDigits writes a number given in
 * base 2, 8 or 16 as a sum of weighted digits. divideRepeatedly writes the repeated divisions of a
 * decimal number by the base and reads the remainders as digits. divisionChain and remainderDigits
 * sit beneath divideRepeatedly and are tested too. Each table row pairs an input with its expected
 * value, its printed lines, and whether and when it was refused. The last test installs a
 * translation to check that a refusal is worded at the moment it is made.
 */
#include "conversion.h"

#include "language.h"
#include "value.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillet;

namespace {

// Written with · for each blank, so the blanks of the printed working can be seen and counted.
std::string blanks(std::string text)
{
    // The dot is a string rather than a single char and may take more than one char, so the text
    // is rebuilt piece by piece instead of being replaced in place.
    std::string shown;
    for (char c : text)
        shown += c == ' ' ? std::string("·") : std::string(1, c);
    return shown;
}

// The printed sum with · for blanks; empty when a wrong digit refused it.
std::string printedSum(const Expansion& e) { return e.sum ? blanks(*e.sum) : ""; }

// One row of the expandDigits table; SCOPED_TRACE shows guards when a check in the row fails.
struct ExpansionCase {
    const char* guards;
    const char* input;
    int base;
    // There is no value both for a refused digit and for empty input, though empty input still
    // prints a lone zero sum.
    std::optional<std::string> value;
    bool wrongDigit;
    const char* line; // with · for blanks; empty when nothing is printed
};

// Each term is written with a blank on either side and the terms are joined by + and =. For 1101
// in base 2 the digits weigh 8, 4, 2 and 1, giving 8 + 4 + 0 + 1 = 13. For 777 in base 8: 7×64 +
// 7×8 + 7 = 448 + 56 + 7 = 511. For 12b in base 16: 1×256 + 2×16 + 11 = 299.
const ExpansionCase expansionCases[] = {
    {"worked binary example", "1101", 2, "13", false, "·8··+··4··+··0··+··1··=··13·"},
    {"empty input prints a lone zero", "", 2, std::nullopt, false, "·0··=··0·"},
    {"single digit has no plus", "1", 2, "1", false, "·1··=··1·"},
    {"leading zeros are printed as terms", "0001", 2, "1", false, "·0··+··0··+··0··+··1··=··1·"},
    {"wrong digit leaves no part of the value", "1021", 2, std::nullopt, true, ""},
    {"wrong rightmost digit takes nothing", "2", 2, std::nullopt, true, ""},
    {"letter is refused like a wrong digit", "1a1", 2, std::nullopt, true, ""},
    {"blank is refused", "1 ", 2, std::nullopt, true, ""},
    {"sign is refused", "-1", 2, std::nullopt, true, ""},
    {"point is refused", "1.0", 2, std::nullopt, true, ""},
    {"non-latin letter is refused", "1\xc4\x8d", 2, std::nullopt, true, ""},
    {"worked octal example", "777", 8, "511", false, "·448··+··56··+··7··=··511·"},
    {"octal 17", "17", 8, "15", false, "·8··+··7··=··15·"},
    {"octal 8 refused after the 7", "78", 8, std::nullopt, true, ""},
    {"octal 9 refused", "193", 8, std::nullopt, true, ""},
    {"octal empty input", "", 8, std::nullopt, false, "·0··=··0·"},
    {"hexadecimal letter in lower case", "12b", 16, "299", false, "·256··+··32··+··11··=··299·"},
    {"hexadecimal letters in upper case", "FF", 16, "255", false, "·240··+··15··=··255·"},
    {"g is no hexadecimal digit", "1g", 16, std::nullopt, true, ""},
    {"hexadecimal letters stay refused in octal", "a7", 8, std::nullopt, true, ""},
};

TEST(Expansion, TableOfCases)
{
    for (const ExpansionCase& c : expansionCases) {
        SCOPED_TRACE(c.guards);
        // A refused sum is detected by refused() and prints as empty, so a wrong digit leaves no
        // partial line.
        const Expansion e = expandDigits(c.input, c.base);
        EXPECT_EQ(e.value, c.value);
        EXPECT_EQ(e.sum.refused(), c.wrongDigit);
        EXPECT_EQ(printedSum(e), c.line);
    }
}

TEST(Expansion, SixteenDigitsKeepEveryDigitOfTheSum)
{
    // Sixteen ones are the longest binary entry: the first term is 2^15 = 32768 and the total is
    // 2^16 − 1 = 65535. Sixteen sevens give 7×8^15 = 246290604621824 first and 8^16 − 1 =
    // 281474976710655 in all.
    const Expansion ones = expandDigits(std::string(16, '1'), 2);
    EXPECT_EQ(ones.value, "65535");
    EXPECT_TRUE(printedSum(ones).starts_with("·32768··+··16384··+·"));
    EXPECT_TRUE(printedSum(ones).ends_with("·1··=··65535·"));

    const Expansion sevens = expandDigits(std::string(16, '7'), 8);
    EXPECT_EQ(sevens.value, "281474976710655");
    EXPECT_TRUE(printedSum(sevens).starts_with("·246290604621824··+·"));
    EXPECT_TRUE(printedSum(sevens).ends_with("·7··=··281474976710655·"));
}

TEST(Expansion, TermsCarryDigitPowerAndWeight)
{
    // Terms run from the leftmost digit. For 1aF, the 1 has power 2 and weight 16^2 = 256, the a
    // is worth 10×16 = 160, and F is digit 15 with weight 1. A wrong digit leaves no terms and
    // names the base's allowed digits in its refusal.
    const Expansion e = expandDigits("1aF", 16);
    ASSERT_EQ(e.terms.size(), 3u);
    EXPECT_EQ(e.terms[0].digit, 1);
    EXPECT_EQ(e.terms[0].power, 2);
    EXPECT_EQ(e.terms[0].weight, 256);
    EXPECT_EQ(e.terms[1].value, 160);
    EXPECT_EQ(e.terms[2].digit, 15);
    EXPECT_EQ(e.terms[2].value, 15);
    EXPECT_TRUE(expandDigits("12", 2).terms.empty());
    EXPECT_EQ(expandDigits("1g", 16).sum.refusal().message,
              "heksadecimalni brojevi mogu imati cifre: 0123456789ABCDEF");
}

// Where a division was refused: out of range before dividing, or in its digits after.
enum class Refusal { None, BeforeDividing, AfterDividing };

// Tells the two refusals apart by inRange: a number outside the range is refused before any
// division is printed, and one inside it is refused only once its digits are read.
Refusal refusalOf(const Divisions& d)
{
    if (!d.digits.refused())
        return Refusal::None;
    return d.inRange ? Refusal::AfterDividing : Refusal::BeforeDividing;
}

// Turns the refusable digits into an optional, so a whole row can be compared with one
// expectation.
std::optional<std::string> digitsOf(const Divisions& d) { return d.digits ? std::optional(*d.digits) : std::nullopt; }

struct DivisionCase {
    const char* guards;
    const char* input;
    int base;
    std::vector<std::string> lines; // with · for blanks
    std::optional<std::string> digits;
    Refusal refusal;
};

// Each line reads dividend : base = quotient ( remainder ), and the digits are the remainders read
// from the last line up: 6 gives 0, 1, 1 and reads 110. A minus sign takes the blank that leads a
// positive number. Divisions keep the sign: -5 = -2×2 + (-1). Halves go to the even neighbour, so
// 2.5 is divided as 2 and 3.5 as 4, giving 100, while the line still shows the number as typed.
const DivisionCase divisionCases[] = {
    {"worked binary example",
     "6",
     2,
     {"·6··:·2·=··3··(··0··)", "·3··:·2·=··1··(··1··)", "·1··:·2·=··0··(··1··)"},
     "110",
     Refusal::None},
    {"empty input gives zero", "", 2, {}, "0", Refusal::None},
    {"text without a number gives zero", "abc", 2, {}, "0", Refusal::None},
    {"zero", "0", 2, {}, "0", Refusal::None},
    {"one", "1", 2, {"·1··:·2·=··0··(··1··)"}, "1", Refusal::None},
    {"leading number only",
     "12abc",
     2,
     {"·12··:·2·=··6··(··0··)", "·6··:·2·=··3··(··0··)", "·3··:·2·=··1··(··1··)", "·1··:·2·=··0··(··1··)"},
     "1100",
     Refusal::None},
    {"half rounds down to even",
     "2.5",
     2,
     {"·2.5··:·2·=··1··(··0··)", "·1··:·2·=··0··(··1··)"},
     "10",
     Refusal::None},
    {"half rounds up to even",
     "3.5",
     2,
     {"·3.5··:·2·=··2··(··0··)", "·2··:·2·=··1··(··0··)", "·1··:·2·=··0··(··1··)"},
     "100",
     Refusal::None},
    {"negative prints its divisions, then is refused",
     "-5",
     2,
     {"-5··:·2·=·-2··(·-1··)", "-2··:·2·=·-1··(··0··)", "-1··:·2·=··0··(·-1··)"},
     std::nullopt,
     Refusal::AfterDividing},
    {"worked octal example", "8", 8, {"·8··:·8·=··1··(··0··)", "·1··:·8·=··0··(··1··)"}, "10", Refusal::None},
    {"negative octal",
     "-8",
     8,
     {"-8··:·8·=·-1··(··0··)", "-1··:·8·=··0··(·-1··)"},
     std::nullopt,
     Refusal::AfterDividing},
    {"beyond the whole-number range: nothing printed", "9E99", 2, {}, std::nullopt, Refusal::BeforeDividing},
    {"beyond the range below zero", "-3E10", 8, {}, std::nullopt, Refusal::BeforeDividing},
    {"beyond the range of a double", "9E999", 2, {}, std::nullopt, Refusal::BeforeDividing},
};

// For every row the lines are compared with their blanks made visible, and the digits and the kind
// of refusal are checked as well.
TEST(Divisions, TableOfCases)
{
    for (const DivisionCase& c : divisionCases) {
        SCOPED_TRACE(c.guards);
        const Divisions d = divideRepeatedly(c.input, c.base);
        std::vector<std::string> shown;
        for (const std::string& line : d.lines)
            shown.push_back(blanks(line));
        EXPECT_EQ(shown, c.lines);
        EXPECT_EQ(digitsOf(d), c.digits);
        EXPECT_EQ(refusalOf(d), c.refusal);
    }
}

struct LimitCase {
    const char* guards;
    const char* input;
    int base;
    std::size_t lineCount;
    std::optional<std::string> digits;
};

// Where the digits stop fitting, and how many divisions are printed on the way.
const LimitCase limitCases[] = {
    {"largest binary", "1023", 2, 10, "1111111111"},
    {"eleven binary digits overflow", "1024", 2, 11, std::nullopt},
    {"seventeen divisions fill the table", "99999", 2, 17, std::nullopt},
    {"more divisions than the table holds", "2E5", 2, 18, std::nullopt},
    {"largest five-character octal", "99999", 8, 6, "303237"},
    {"octal 1023", "1023", 8, 4, "1777"},
    {"largest octal that fits", "295600127", 8, 10, "2147477777"},
    {"first octal that does not fit", "295600128", 8, 10, std::nullopt},
    {"octal beyond the digits' range", "3E8", 8, 10, std::nullopt},
};

// Ten binary digits reach 1023 = 2^10 − 1, so 1024 needs eleven divisions and is refused after
// them. 99999 lies between 2^16 and 2^17, which gives seventeen lines; 2E5 = 200000 gives
// eighteen. In octal, 8^5 = 32768 ≤ 99999 < 8^6, so 99999 takes six divisions. 295600127 reads
// 2147477777, and one more reads 2147500000, which is refused.
TEST(Divisions, LimitsOfTheDigits)
{
    for (const LimitCase& c : limitCases) {
        SCOPED_TRACE(c.guards);
        const Divisions d = divideRepeatedly(c.input, c.base);
        // Lines are counted even on a refusal, so every division made before it is printed; a row
        // with no digits must be refused after dividing, never before.
        EXPECT_EQ(d.lines.size(), c.lineCount);
        EXPECT_EQ(digitsOf(d), c.digits);
        EXPECT_EQ(refusalOf(d), c.digits ? Refusal::None : Refusal::AfterDividing);
    }
    // One front line is checked whole to show how a four-digit dividend and quotient are spaced.
    EXPECT_EQ(blanks(divideRepeatedly("1023", 2).lines.front()), "·1023··:·2·=··511··(··1··)");
}

TEST(DivisionChain, AnyBaseUpToSixteen)
{
    const struct {
        const char* guards;
        double number;
        int base;
        std::vector<std::int32_t> remainders;
        std::optional<std::string> digits;
    } cases[] = {
        {"remainders from eleven up are letters", 123, 16, {11, 7}, "7B"},
        {"every remainder a letter", 255, 16, {15, 15}, "FF"},
        {"sixteen binary digits, past the panel's limit", 65535, 2, std::vector<std::int32_t>(16, 1),
         std::string(16, '1')},
        {"octal", 511, 8, {7, 7, 7}, "777"},
        {"zero needs no division", 0, 16, {}, "0"},
        {"negative numbers have no digits", -5, 2, {-1, 0, -1}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guards);
        const std::vector<Division> chain = divisionChain(c.number, c.base);
        std::vector<std::int32_t> remainders;
        for (const Division& d : chain) {
            remainders.push_back(d.remainder);
            // Every division keeps dividend = quotient × base + remainder, the negative ones too:
            // -5 = -2×2 + (-1).
            EXPECT_EQ(d.quotient * c.base + d.remainder, d.dividend);
        }
        EXPECT_EQ(remainders, c.remainders);
        // Remainders come least significant first, so 123 = 7×16 + 11 gives {11, 7} and reads 7B.
        // A negative remainder leaves no digits, and zero, which needs no division, reads 0.
        EXPECT_EQ(remainderDigits(chain), c.digits);
    }
    // A number too large for the chain is not divided at all; it throws form::Error.
    EXPECT_THROW(divisionChain(9E99, 16), form::Error);
}

// A refusal is worded in the language of the moment it is made, its title too; the working
// printed beside it keeps its numbers.
TEST(Refusals, AreWordedInTheLanguageOfTheMoment)
{
    // The installed translation checks its context and wraps each source text in brackets, so any
    // text that went through it can be recognised.
    language::installTranslation([](const char* context, const char* source) {
        EXPECT_STREQ(context, "Quillet");
        return "[" + std::string(source) + "]";
    });
    // Both refusals are made while the translation is installed, and it is removed before they are
    // read; the brackets therefore show the wording was fixed when each refusal was made.
    const Expansion octal = expandDigits("78", 8);
    const Divisions divided = divideRepeatedly("1024", 2);
    language::installTranslation({});

    EXPECT_EQ(octal.sum.refusal(), (form::Refusal{"[oktalni brojevi mogu imati cifre: 01234567]", "[greska]"}));
    EXPECT_EQ(divided.digits.refusal(), (form::Refusal{"[unosite brojeve od 0 do 1023]", "[greska]"}));
    // The working line carries no brackets: its numbers and blanks are printed untranslated.
    EXPECT_EQ(divided.lines.front(), " 1024  : 2 =  512  (  0  )");
    EXPECT_EQ(expandDigits("2", 2).sum.refusal().title, "greska") << "Bosnian again once no translation is installed";
}

} // namespace
