/*
 * Checks calculate() against a table of typed texts and their expected six-character results, then
 * the refusal it chooses for each failing input. It also checks compensatedFloor and shownText on
 * chosen values. Each row carries a description passed to SCOPED_TRACE, so a failing row names
 * itself.
 */
#include "calculation.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tavelo;

namespace {

// guards names the row; the rest are the three texts as typed and the four texts expected back.
struct Case {
    const char* guards;
    const char* u;
    const char* r1;
    const char* r2;
    const char* i;
    const char* i1;
    const char* i2;
    const char* r;
};

// For example, "10, 3, 7": 10000 / 3 floors to 3333 and 10000 / 7 to 1428, giving 3.333 and 1.428.
// Their sum 4761 gives 4.761, and 21 / 10 gives 2.1.
const Case cases[] = {
    {"thirds truncate down", "10", "3", "7", "4.761", "3.333", "1.428", "2.1"},
    {"milliamperes", "9", "1000", "3000", "0.012", "0.009", "0.003", "750"},
    {"decimals beyond six characters are cut", "1000", "3", "3", "666.66", "333.33", "333.33", "1.5"},
    {"resistance cut to six characters", "", "1234", "5678", "0", "0", "0", "1013.6"},
    {"negative truncates toward minus infinity", "1", "-3", "6", "-0.168", "-0.334", "0.166", "-6"},
    {"empty voltage reads as zero", "", "5", "5", "0", "0", "0", "2.5"},
    {"decimal comma", "2,5", "1", "1", "5", "2.5", "2.5", "0.5"},
    {"decimal fraction below its double is not lost", "2.01", "1", "1", "4.02", "2.01", "2.01", "0.5"},
    {"exact thousandths stay", "0.3", "0.1", "0.3", "4", "3", "1", "0.075"},
    {"leading number of a text", "12V", "4 ohm", "6x", "5", "3", "2", "2.4"},
    {"whole part too long takes exponent form", "99999", ".001", "1", "1E+8", "1E+8", "99999", "0"},
    {"seven-digit whole part keeps two digits", "12345", "1", ".01", "1.2E+6", "12345", "1.2E+6", "0.009"},
    {"huge negative fits six characters", "-9e99", "1e-99", "1", "-9E198", "-9E198", "-9E+99", "0"},
    {"opposite branches cancel in thousandths", "-6", "-5.21", "5.2", "-0.003", "1.151", "-1.154", "2709.2"},
    {"small total shows no stray digit", "79", "578", "-616", "0.007", "0.136", "-0.129", "9369.6"},
};

TEST(Calculation, ShownTextsOfTheCircuit)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guards);
        const form::Outcome<Calculation> result = calculate(c.u, c.r1, c.r2);
        ASSERT_FALSE(result.refused()) << result.refusal().message;
        EXPECT_EQ(result->totalCurrent, c.i);
        EXPECT_EQ(result->current1, c.i1);
        EXPECT_EQ(result->current2, c.i2);
        EXPECT_EQ(result->totalResistance, c.r);
    }
}

// "non-numeric resistance" reads as zero, so it gives a division by zero. Every number is read
// before any division, so a typed 1e400 is refused as too large even when a later input is zero.
TEST(Calculation, RefusesDivisionByZeroAndNumbersTooLarge)
{
    const struct {
        const char* guards;
        const char* u;
        const char* r1;
        const char* r2;
        const form::Refusal& refusal;
    } refusals[] = {
        {"R1 zero", "10", "0", "5", zeroResistance},
        {"R2 zero", "10", "5", "0", zeroResistance},
        {"all empty: zero over zero", "", "", "", zeroResistance},
        {"non-numeric resistance", "10", "abc", "5", zeroResistance},
        {"negative zero", "10", "-0", "5", zeroResistance},
        {"resistances cancel", "10", "4", "-4", zeroResistance},
        {"typed number beyond double", "1e400", "1", "1", numberTooLarge},
        {"too large wins over a zero read later", "1", "1e400", "0", numberTooLarge},
        {"voltage times scale overflows", "1e308", "1", "1", resultTooLarge},
        {"branch current overflows", "1e300", "1e-300", "1", resultTooLarge},
        {"product of resistances overflows", "1", "1e200", "1e200", resultTooLarge},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.guards);
        // A refusal holds no result texts at all, so none can be shown.
        const form::Outcome<Calculation> result = calculate(c.u, c.r1, c.r2);
        ASSERT_TRUE(result.refused());
        EXPECT_EQ(result.refusal(), c.refusal);
    }
    // The messages are compared as the untranslated texts.
    EXPECT_EQ(zeroResistance.message,
              "Otpori R1 i R2 moraju biti različiti od nule, a njihov zbir ne smije biti nula.");
    EXPECT_EQ(numberTooLarge.message, "Uneseni broj je prevelik.");
}

// 1000 × 2.01 falls just below 2010 as a double and is raised to it. 2009.9999 and −0.0001 still
// floor normally, because fifteen digits show them as they are.
TEST(Calculation, CompensatedFloorOnlyMendsRepresentationError)
{
    EXPECT_EQ(compensatedFloor(1000 * 2.01), 2010);
    EXPECT_EQ(compensatedFloor(3333.3333333333335), 3333);
    EXPECT_EQ(compensatedFloor(-333.3333333333333), -334);
    EXPECT_EQ(compensatedFloor(2009.9999), 2009);
    EXPECT_EQ(compensatedFloor(-0.0001), -1);
    // Fifteen digits of the largest double round past it: the value is kept as it is.
    EXPECT_EQ(compensatedFloor(-std::numeric_limits<double>::max()), -std::numeric_limits<double>::max());
}

// Numbers whose whole part or exponent would be cut switch to exponent form; numbers with a
// decimal point within six characters only lose decimals.
TEST(Calculation, ShownTextNeverChangesTheSize)
{
    const struct {
        double value;
        const char* shown;
    } texts[] = {
        {666.666, "666.66"}, {123456.7, "123456"}, {-12345.6, "-12345"}, {99999000, "1E+8"},
        {-1234567, "-1E+6"}, {1.5e15, "2E+15"},    {2.7e300, "3E+300"},  {0.001, "0.001"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(shownText(t.value, 6), t.shown) << t.value;
}

} // namespace
