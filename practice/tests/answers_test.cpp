/*
 * Tests the reading of typed answers and the writing of numbers: readValue turns a typed value
 * with an optional prefix and unit into an exact Fraction or refuses it with a hint, readDigits
 * checks and normalises digits of a base, writtenNumber reads a plain number, and the text
 * functions write numbers in the current language. Most tests loop over a table of rows and wrap
 * each in SCOPED_TRACE, so a failure names its row. The current language is shared global state:
 * each test that switches it sets it back to Language::bs, because the other tests expect the
 * Bosnian hints and the decimal comma.
 */
#include "answers.h"
#include "language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace vjezbe;

namespace {

// One row of the readValue table: guards says what the row protects and is shown on failure; hint
// is compared only where value is empty.
struct ValueCase {
    const char* guards;
    const char* typed;
    Unit unit;
    std::optional<Fraction> value; // in Ω or A; none where a hint is given
    const char* hint = "";
};

// A prefix letter can stand for the decimal sign: "4k7" is 4.7 × 1000 = 4700 Ω. "968,75 mA" in an
// ampere box is 0.96875 A, equal to Fraction(3875, 4000). A point before exactly three digits is
// refused, since it could group thousands or mark decimals, and the hint offers both readings.
const ValueCase valueCases[] = {
    {"bare number is in the box's unit", "4700", ohm, 4700},
    {"decimal comma with a prefix letter", "4,7k", ohm, 4700},
    {"decimal point, blank and prefixed symbol", "4.7 kΩ", ohm, 4700},
    {"prefix letter as the decimal sign", "4k7", ohm, 4700},
    {"prefix and unit as one word", "4,7 kiloom", ohm, 4700},
    {"mega prefix on a small number", "0,0047M", ohm, 4700},
    {"words in any case", "4,7 KILOOM", ohm, 4700},
    {"the colour code's unit list spelling", "4,7 Kiloom", ohm, 4700},
    {"capital K taken for kilo", "4,7K", ohm, 4700},
    {"ohm sign as well as omega", "4700 \u2126", ohm, 4700},
    {"unit without a prefix", "4700 om", ohm, 4700},
    {"prefix letter as decimal sign, then the unit", "4k7 Ω", ohm, 4700},
    {"mega letter as decimal sign", "2M2", ohm, 2200000},
    {"blanks around the answer", "  4700\t", ohm, 4700},
    {"exponent by the suite's rules", "4,7e3", ohm, 4700},
    {"bare number in a kΩ box", "4,7", kiloohm, 4700},
    {"explicit ohms in a kΩ box", "4700 Ω", kiloohm, 4700},
    {"milliamperes", "250 mA", ampere, Fraction(1, 4)},
    {"bare number in an mA box", "250", milliampere, Fraction(1, 4)},
    {"amperes in an mA box", "0,25 A", milliampere, Fraction(1, 4)},
    {"milli as a word", "250 miliampera", ampere, Fraction(1, 4)},
    {"a tenth exactly, not the double nearest it", "0,1", ampere, Fraction(1, 10)},
    {"thousands grouped by blanks", "15 000", ohm, 15000},
    {"groups of three, a decimal comma and a unit", "1 500 000,5 Ω", ohm, Fraction(3000001, 2)},
    {"a no-break space as copied from a shown answer", "968,75\u00A0mA", ampere, Fraction(3875, 4000)},
    {"a point before other than three digits is the decimal sign", "2.5", ohm, Fraction(5, 2)},
    {"a point before three digits with a comma after is the decimal sign", "2.500,5", ohm, std::nullopt,
     "Iza broja smije stajati samo jedinica otpora: Ω, kΩ ili MΩ."},
    {"a point before three digits reads two ways", "15.000", ohm, std::nullopt,
     "Napišite broj bez tačke (15000) ili s decimalnim zarezom (15,000)."},
    {"the same with a unit after it", "6.800 Ω", ohm, std::nullopt,
     "Napišite broj bez tačke (6800) ili s decimalnim zarezom (6,800)."},
    {"a zero before the point is no thousands", "0.625", ampere, Fraction(5, 8)},
    {"points grouping millions", "1.500.000", ohm, std::nullopt,
     "Napišite broj bez tačke (1500000) ili s decimalnim zarezom (1500,000)."},
    {"a group of other than three digits is a second number", "15 00", ohm, std::nullopt,
     "Iza broja smije stajati samo jedinica otpora: Ω, kΩ ili MΩ."},
    {"negative numbers are read, and judged wrong later", "-5", ohm, -5},
    {"nothing typed", "", ohm, std::nullopt, "Upišite odgovor."},
    {"only blanks", "   ", ampere, std::nullopt, "Upišite odgovor."},
    {"no number", "kΩ", ohm, std::nullopt, "Upišite broj, npr. 4700 ili 4,7k."},
    {"no number for a current", "A", ampere, std::nullopt, "Upišite broj, npr. 0,25 ili 250 mA."},
    {"a unit of another quantity", "4,7 kA", ohm, std::nullopt,
     "Iza broja smije stajati samo jedinica otpora: Ω, kΩ ili MΩ."},
    {"small m is no resistance prefix", "4,7m", ohm, std::nullopt,
     "Iza broja smije stajati samo jedinica otpora: Ω, kΩ ili MΩ."},
    {"capital M is no current prefix", "250 MA", ampere, std::nullopt,
     "Iza broja smije stajati samo jedinica struje: A ili mA."},
    {"a blank inside the unit", "4,7 k Ω", ohm, std::nullopt,
     "Iza broja smije stajati samo jedinica otpora: Ω, kΩ ili MΩ."},
    {"two numbers", "4700 4700", ohm, std::nullopt, "Iza broja smije stajati samo jedinica otpora: Ω, kΩ ili MΩ."},
    {"text after a prefix letter and digits", "4k7x", ohm, std::nullopt,
     "Iza broja smije stajati samo jedinica otpora: Ω, kΩ ili MΩ."},
    {"a number beyond the double range", "1e400", ohm, std::nullopt, "Uneseni broj je prevelik."},
    {"a prefix that takes the number beyond the range", "1e305 M", ohm, std::nullopt, "Uneseni broj je prevelik."},
    {"more than eighteen digits", "1,2345678901234567891", ohm, std::nullopt, "Broj ima previše cifara."},
    {"too small to hold", "1e-30", ampere, std::nullopt, "Broj je premali."},
};

TEST(ReadValue, TableOfAnswerForms)
{
    for (const ValueCase& c : valueCases) {
        SCOPED_TRACE(c.guards);
        const form::Outcome<TypedValue> read = readValue(c.typed, c.unit);
        // ASSERT rather than EXPECT: on a mismatch the test returns before read-> or refusal() is
        // used on an outcome in the other state.
        ASSERT_EQ(read.refused(), !c.value) << (read.refused() ? read.refusal().message : "");
        if (c.value)
            EXPECT_EQ(read->value, *c.value) << read->value.approximate();
        else
            EXPECT_EQ(read.refusal().message, c.hint);
    }
}

// The language decides which sign is the decimal one and which groups thousands; blanks group
// thousands in every language, and a unit may be written in either script.
TEST(ReadValue, AnswerFormsOfEachLanguage)
{
    using language::Language;
    // The expected refusal is this template with %1 and %2 filled by the row's two readings: en
    // "1,500" offers 1500 and 1.500.
    constexpr const char* pointHint = "Napišite broj bez tačke (%1) ili s decimalnim zarezom (%2).";
    // In en the point is the decimal sign, so "15.000" reads as 15 and a comma before three digits
    // is the ambiguous case; in bs, hr and sr it is the other way round. In every language a blank
    // groups thousands, and sr also takes the units and the prefix letter in Cyrillic.
    const struct {
        Language language;
        const char* typed;
        Unit unit;
        std::optional<Fraction> value;                  // none where a hint is given
        std::vector<std::string_view> hintNumbers = {}; // the two readings the hint offers
    } cases[] = {
        {Language::en, "1.5", ohm, Fraction(3, 2)},
        {Language::en, "1,500", ohm, std::nullopt, {"1500", "1.500"}},
        {Language::en, "1,500,000 Ω", ohm, std::nullopt, {"1500000", "1500.000"}},
        {Language::en, "1 500", ohm, 1500},
        {Language::en, "0.625", ampere, Fraction(5, 8)},
        {Language::en, "15.000", ohm, 15},
        {Language::en, "4.7 kΩ", ohm, 4700},
        {Language::en, "250 milliamps", ampere, Fraction(1, 4)},
        {Language::en, "12 volts", volt, 12},
        {Language::bs, "1,5", ohm, Fraction(3, 2)},
        {Language::bs, "1.500", ohm, std::nullopt, {"1500", "1,500"}},
        {Language::hr, "1,5", ohm, Fraction(3, 2)},
        {Language::hr, "1.500", ohm, std::nullopt, {"1500", "1,500"}},
        {Language::hr, "1 500", ohm, 1500},
        {Language::hr, "0.625", ampere, Fraction(5, 8)},
        {Language::sr, "1,5", ohm, Fraction(3, 2)},
        {Language::sr, "1.500", ohm, std::nullopt, {"1500", "1,500"}},
        {Language::sr, "1 500", ohm, 1500},
        {Language::sr, "0.625", ampere, Fraction(5, 8)},
        {Language::sr, "4,7 \u043A\u03A9", ohm, 4700},              // кΩ
        {Language::sr, "4\u043A7", ohm, 4700},                      // 4к7
        {Language::sr, "250 \u043C\u0410", ampere, Fraction(1, 4)}, // мА
        {Language::sr, "12 \u0412", volt, 12},                      // В
        {Language::sr, "4,7 килоома", ohm, 4700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(language::code(c.language)) + " " + c.typed);
        // The language is switched only around the read and set back to bs before any ASSERT, so a
        // failing row cannot leave later tests in another language.
        language::setCurrent(c.language);
        const form::Outcome<TypedValue> read = readValue(c.typed, c.unit);
        language::setCurrent(Language::bs);
        ASSERT_EQ(read.refused(), !c.value) << (read.refused() ? read.refusal().message : "");
        if (c.value)
            EXPECT_EQ(read->value, *c.value) << read->value.approximate();
        else if (!c.hintNumbers.empty())
            EXPECT_EQ(read.refusal().message, language::filled(pointHint, {c.hintNumbers[0], c.hintNumbers[1]}));
    }
}

TEST(NumberTexts, DecimalsWithTheLanguagesSign)
{
    for (const language::Language written : language::all) {
        language::setCurrent(written);
        const std::string sign(1, written == language::Language::en ? '.' : ',');
        EXPECT_EQ(fixedText(Fraction(23625, 1000), 2), "23" + sign + "63");
        EXPECT_EQ(resistanceText(2200000), "2" + sign + "2\u00A0MΩ");
        bool exact = false;
        EXPECT_EQ(significantText(Fraction(1, 4), 6, exact), "0" + sign + "25");
    }
    language::setCurrent(language::Language::bs);
}

// readDigits drops blanks and leading zeros and writes letters in capitals; a row with an empty
// digits string expects a refusal with its hint instead. Prefixes such as "0x", signs and decimal
// commas count as digits the base lacks.
TEST(ReadDigits, TableOfAnswerForms)
{
    const struct {
        const char* guards;
        const char* typed;
        int base;
        const char* digits; // empty where the hint is given
        const char* hint = "";
    } cases[] = {
        {"plain binary", "1011", 2, "1011"},
        {"leading zeros dropped", "0001011", 2, "1011"},
        {"blanks between groups", " 1011 0110 ", 2, "10110110"},
        {"zero stays one digit", "000", 2, "0"},
        {"hexadecimal letters in either case", "7b", 16, "7B"},
        {"mixed case", "fFaA", 16, "FFAA"},
        {"decimal", "65 535", 10, "65535"},
        {"a digit the base lacks", "1021", 2, "", "Binarni broj ima samo cifre 0 i 1."},
        {"octal 8", "78", 8, "", "Oktalni broj ima samo cifre od 0 do 7."},
        {"a letter beyond F", "7G", 16, "", "Heksadecimalni broj ima samo cifre od 0 do 9 i slova od A do F."},
        {"a prefix is not a digit", "0x7B", 16, "", "Heksadecimalni broj ima samo cifre od 0 do 9 i slova od A do F."},
        {"a decimal comma is not a digit", "12,0", 10, "", "Dekadni broj ima samo cifre od 0 do 9."},
        {"a sign is not a digit", "-5", 10, "", "Dekadni broj ima samo cifre od 0 do 9."},
        {"nothing typed", " ", 8, "", "Upišite odgovor."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guards);
        const form::Outcome<std::string> read = readDigits(c.typed, c.base);
        // A non-empty digits string in the row means the read must succeed with exactly that
        // normalised text.
        if (*c.digits) {
            ASSERT_FALSE(read.refused()) << read.refusal().message;
            EXPECT_EQ(*read, c.digits);
        } else {
            ASSERT_TRUE(read.refused());
            EXPECT_EQ(read.refusal().message, c.hint);
        }
    }
}

// lastDigit is the power of ten, in base units, of the last written digit, and unitExponent that
// of the unit the number was written in. "0,57 kΩ": hundredths of a kΩ give 10^-2 × 10^3, so 1 and
// 3. "4k7": the 7 is tenths of a kΩ, so 2. "1,5e3" has no prefix, so its unitExponent is 0 while
// its last digit is 2. "8" in an mA box is read in mA, so -3 and -3. "8,00 mA" gives 10^-2 ×
// 10^-3, so -5.
TEST(ReadValue, HowFinelyItWasWritten)
{
    const struct {
        const char* typed;
        Unit unit;
        int lastDigit;    // in base units
        int unitExponent; // of the unit it was written in
    } cases[] = {
        {"566,93", ohm, -2, 0}, {"0,57 kΩ", ohm, 1, 3},     {"0,5700k", ohm, -1, 3},     {"4k7", ohm, 2, 3},
        {"1,5e3", ohm, 2, 0},   {"8", milliampere, -3, -3}, {"8,00 mA", ampere, -5, -3}, {"15 000", ohm, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const form::Outcome<TypedValue> read = readValue(c.typed, c.unit);
        ASSERT_FALSE(read.refused());
        EXPECT_EQ(read->lastDigit, c.lastDigit);
        EXPECT_EQ(read->unitExponent, c.unitExponent);
    }
}

// fixedText rounds the exact fraction, halves away from zero, and always writes the asked
// decimals. The "double" rows guard values such as 39.775, whose nearest double lies on one side
// of the half, so the rounding must come from the Fraction and not from a double. Fraction(1, 200)
// is 0.005, a half, and becomes 0,01.
TEST(NumberTexts, HalvesRoundUpAndAskedDecimalsAreWritten)
{
    const struct {
        const char* guards;
        Fraction number;
        int decimals;
        const char* text;
    } cases[] = {
        {"a half rounds up", Fraction(23625, 1000), 2, "23,63"},
        {"whose double lies below the half", Fraction(39775, 1000), 2, "39,78"},
        {"whose double lies above the half", Fraction(8775, 1000), 2, "8,78"},
        {"a half of a milliampere", Fraction(8125, 1000), 2, "8,13"},
        {"another", Fraction(2325, 1000), 2, "2,33"},
        {"below the half rounds down", Fraction(23624, 1000), 2, "23,62"},
        {"a repeating decimal", Fraction(10, 3), 2, "3,33"},
        {"asked decimals written when zero", Fraction(8), 2, "8,00"},
        {"one decimal padded", Fraction(22, 10), 2, "2,20"},
        {"negative halves round away from zero", Fraction(-5, 2), 0, "-3"},
        {"a small value keeps its leading zero", Fraction(1, 200), 2, "0,01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guards);
        EXPECT_EQ(fixedText(c.number, c.decimals), c.text);
    }
}

// decimalText writes a terminating fraction exactly and cuts a repeating one after fifteen
// decimals. significantText keeps the given number of significant digits and sets exact to whether
// nothing was lost: 1000/4678 gives 0,213767, inexact, while 12345678 rounds at the sixth digit to
// 12345700. resistanceText moves to kΩ from 1000 Ω. quantityText writes the value in the given
// unit: 12/2200 A is 5.4545… mA, written as 5,45 with two decimals, and 1/4 A as 250 mA when no
// decimals are asked.
TEST(NumberTexts, ExactDecimalsSignificantDigitsAndUnits)
{
    EXPECT_EQ(decimalText(Fraction(47, 100)), "0,47");
    EXPECT_EQ(decimalText(15000), "15000");
    EXPECT_EQ(decimalText(Fraction(1, 8)), "0,125");
    EXPECT_EQ(decimalText(Fraction(1, 3)), "0,333333333333333");
    bool exact = false;
    EXPECT_EQ(significantText(Fraction(1000, 4678), 6, exact), "0,213767");
    EXPECT_FALSE(exact);
    EXPECT_EQ(significantText(Fraction(1, 4), 6, exact), "0,25");
    EXPECT_TRUE(exact);
    EXPECT_EQ(significantText(Fraction(12345678), 6, exact), "12345700");
    EXPECT_FALSE(exact);

    EXPECT_EQ(resistanceText(999), "999\u00A0Ω");
    EXPECT_EQ(resistanceText(1000), "1\u00A0kΩ");
    EXPECT_EQ(resistanceText(2200000), "2,2\u00A0MΩ");
    EXPECT_EQ(quantityText(Fraction(12, 2200), milliampere, 2), "5,45\u00A0mA");
    EXPECT_EQ(quantityText(Fraction(1, 4), milliampere), "250\u00A0mA");
    EXPECT_EQ(quantityText(Fraction(1, 125), milliampere, 2), "8,00\u00A0mA");
}

// writtenNumber takes '.' as the decimal sign and an optional exponent. "-1.5e3": tenths times
// 10^3 give lastDigit 2. "000.000" is zero but keeps lastDigit -3. Nineteen digits, 1e19, trailing
// text, an empty text and an exponent without digits are all refused.
TEST(WrittenNumber, ExactValueAndItsLastDigit)
{
    const struct {
        const char* text;
        std::optional<Fraction> value;
        int lastDigit = 0;
    } cases[] = {
        {"4.70", Fraction(47, 10), -2},
        {"-1.5e3", -1500, 2},
        {".5", Fraction(1, 2), -1},
        {"0", 0, 0},
        {"000.000", 0, -3},
        {"1e-18", Fraction(1, 1000000000000000000), -18},
        {"1e19", std::nullopt},
        {"1234567890123456789", std::nullopt},
        {"4.7x", std::nullopt},
        {"", std::nullopt},
        {"1e", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<WrittenNumber> written = writtenNumber(c.text);
        ASSERT_EQ(written.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(written->value, *c.value);
            EXPECT_EQ(written->lastDigit, c.lastDigit);
        }
    }
}

// Fractions are kept in lowest terms with the sign in the numerator. 1/27 + 1/189 is 7/189 + 1/189
// = 8/189, so the parallel pair gives 189/8. A zero denominator throws domain_error; a result
// beyond 64 bits throws overflow_error: 4·10^18 × 4 is 1.6·10^19, and the three denominators
// multiply to about 2.7·10^28.
TEST(Fraction, ArithmeticInLowestTermsAndItsLimits)
{
    EXPECT_EQ(Fraction(2, 4), Fraction(1, 2));
    EXPECT_EQ(Fraction(1, -2), Fraction(-1, 2));
    EXPECT_EQ(Fraction(1, 3) + Fraction(1, 6), Fraction(1, 2));
    EXPECT_EQ(1 / (1 / Fraction(27) + 1 / Fraction(189)), Fraction(189, 8));
    EXPECT_LT(Fraction(1, 3), Fraction(34, 100));
    EXPECT_EQ(rounded(Fraction(23625, 1000), 2), Fraction(2363, 100));
    EXPECT_TRUE(hasDecimals(Fraction(1, 8), 3));
    EXPECT_FALSE(hasDecimals(Fraction(1, 8), 2));
    EXPECT_THROW(Fraction(1, 0), std::domain_error);
    EXPECT_THROW(Fraction(1) / 0, std::domain_error);
    EXPECT_THROW(Fraction(4000000000000000000) * 4, std::overflow_error);
    EXPECT_THROW(Fraction(1, 3000000000) * Fraction(1, 3000000001) * Fraction(1, 3000000002), std::overflow_error);
}

} // namespace
