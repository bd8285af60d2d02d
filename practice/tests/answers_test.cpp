#include "answers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace vjezbe;

namespace {

struct ValueCase {
    const char* guards;
    const char* typed;
    Unit unit;
    std::optional<double> value; // in Ω or A; none where a hint is given
    const char* hint = "";
};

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
    {"milliamperes", "250 mA", ampere, 0.25},
    {"bare number in an mA box", "250", milliampere, 0.25},
    {"amperes in an mA box", "0,25 A", milliampere, 0.25},
    {"milli as a word", "250 miliampera", ampere, 0.25},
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
};

TEST(ReadValue, TableOfAnswerForms)
{
    for (const ValueCase& c : valueCases) {
        SCOPED_TRACE(c.guards);
        const form::Outcome<double> read = readValue(c.typed, c.unit);
        ASSERT_EQ(read.refused(), !c.value);
        if (c.value)
            EXPECT_DOUBLE_EQ(*read, *c.value);
        else
            EXPECT_EQ(read.refusal().message, c.hint);
    }
}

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
        if (*c.digits) {
            ASSERT_FALSE(read.refused()) << read.refusal().message;
            EXPECT_EQ(*read, c.digits);
        } else {
            ASSERT_TRUE(read.refused());
            EXPECT_EQ(read.refusal().message, c.hint);
        }
    }
}

TEST(NumberTexts, DecimalCommaAndUnits)
{
    EXPECT_EQ(decimalText(4.7), "4,7");
    EXPECT_EQ(decimalText(47 * 0.01), "0,47"); // the band product's binary noise is not shown
    EXPECT_EQ(twoDecimalsText(3.3), "3,30");
    EXPECT_EQ(twoDecimalsText(10.0 / 3), "3,33");
    EXPECT_EQ(resistanceText(999), "999 Ω");
    EXPECT_EQ(resistanceText(1000), "1 kΩ");
    EXPECT_EQ(resistanceText(2200000), "2,2 MΩ");
    EXPECT_EQ(quantityText(0.0054545, milliampere, true), "5,45 mA");
    EXPECT_EQ(quantityText(0.25, milliampere, true), "250 mA"); // exact values keep their own form
}

TEST(CloseEnough, RoundedAnswersAndNearMisses)
{
    const double exact = 10.0 / 3;
    const double allowance = std::abs(3.33 - exact);
    EXPECT_TRUE(closeEnough(3.33, exact, allowance));
    EXPECT_TRUE(closeEnough(3.333, exact, allowance)); // closer than asked
    EXPECT_FALSE(closeEnough(3.34, exact, allowance));
    EXPECT_FALSE(closeEnough(3.3, exact, allowance));
    EXPECT_TRUE(closeEnough(4.7 * 1000, 4700, 0)); // the rounding of doubles only
    EXPECT_FALSE(closeEnough(4701, 4700, 0));
}

} // namespace
