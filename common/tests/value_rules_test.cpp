/*
 * Tests the number rules of value.h. readNumber and leadingNumber take the leading number of a
 * text, with a point or a comma. numberToText and printForm turn values into text, mod and intDiv
 * do 32-bit whole-number arithmetic, toInt16 and toInt32 check text, and divide is a checked
 * division. Failures are thrown as Error carrying a Failure. The low-level scientificDigits and
 * parseDecimal are each checked against their fallback on the same cases.
 */
#include "value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

using namespace form;

TEST(ReadNumber, TakesTheLeadingNumber)
{
    struct Case {
        const char* guards;
        const char* text;
        double value;
    } cases[] = {
        {"letters end the number", "12abc", 12},
        {"a unit letter ends the number", "10k", 10},
        {"empty text is zero", "", 0},
        {"no leading number is zero", "abc", 0},
        {"negative with point", "-4.7", -4.7},
        {"exponent", "2E5", 200000},
        {"lower-case exponent with sign", "1e-2", 0.01},
        {"exponent without digits is ignored", "2E", 2},
        {"exponent sign without digits is ignored", "3e+x", 3},
        {"leading point", ".5", 0.5},
        {"trailing point", "5.", 5},
        {"lone point", ".", 0},
        {"lone sign", "-", 0},
        {"plus sign", "+8", 8},
        {"leading blanks are skipped", "  7", 7},
        {"an inner blank ends the number", "1 2", 1},
        {"second point ends the number", "1.2.3", 1.2},
        {"minus after digits ends the number", "0-1", 0},
        {"far too small reads as zero", "1e-400", 0},
        {"long digit strings are exact enough", "0.47000000000000003", 0.47000000000000003},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readNumber(c.text), c.value) << c.guards;
}

TEST(ReadNumber, DecimalCommaAsPupilsWriteIt)
{
    struct Case {
        const char* guards;
        const char* text;
        // leadingNumber gives the number with a point in place of the comma, for example "4,7k"
        // gives "4.7".
        const char* number; // the leading number as callers get it
        double value;
    } cases[] = {
        {"comma between digits", "2,5", "2.5", 2.5},
        {"comma before a unit", "4,7k", "4.7", 4.7},
        {"comma then exponent", "1,5e3", "1.5e3", 1500},
        {"comma after a point ends the number", "2.5,3", "2.5", 2.5},
        {"point after a comma ends the number", "1,5.3", "1.5", 1.5},
        {"second comma ends the number", "1,5,3", "1.5", 1.5},
        {"trailing comma", "2,", "2", 2},
        {"comma before no digit ends the number", "2,e5", "2", 2},
        {"leading comma, as a leading point", ",5", ".5", 0.5},
        {"blanks and sign before a leading comma", "  -,25", "-.25", -0.25},
        {"lone comma", ",", "", 0},
        {"comma after an exponent ends the number", "1e2,5", "1e2", 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leadingNumber(c.text), c.number) << c.guards;
        EXPECT_EQ(readNumber(c.text), c.value) << c.guards;
    }
}

TEST(ReadNumber, FailsBeyondTheDoubleRange)
{
    for (const char* text : {"1e400", "-1e400", "1e99999999999999999999", "99999999999999999999e300"}) {
        try {
            readNumber(text);
            ADD_FAILURE() << text << " was read";
        } catch (const Error& error) {
            EXPECT_EQ(error.failure(), Failure::Overflow) << text;
        }
    }
    // The largest double is still read exactly, so the overflow failure starts just past it.
    EXPECT_EQ(readNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

TEST(NumberToText, ShortestFormOfFifteenDigits)
{
    // numberToText writes at most 15 significant digits and drops trailing zeros:
    // 0.47000000000000003 becomes "0.47".
    struct Case {
        const char* guards;
        double value;
        const char* text;
    } cases[] = {
        {"binary noise disappears", 0.47000000000000003, "0.47"},
        {"a third of two rounds the fifteenth digit", 1 / 1.5, "0.666666666666667"},
        {"whole values as plain digits", 99000000000, "99000000000"},
        {"no grouping", 1234567, "1234567"},
        {"zero", 0, "0"},
        {"negative zero", -0.0, "0"},
        {"negative fraction", -0.334, "-0.334"},
        {"leading zero before the point", 0.5, "0.5"},
        {"fifteen digits stay plain", 999999999999999, "999999999999999"},
        {"from 1e15 the exponent form", 1e15, "1E+15"},
        {"small values stay plain", 0.0001, "0.0001"},
        {"very small values take the exponent form", 1.5e-7, "1.5E-07"},
        {"huge values", -1.7976931348623157e308, "-1.79769313486232E+308"},
        {"sum of truncated currents", 3.333 + 1.428, "4.761"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberToText(c.value), c.text) << c.guards;
}

TEST(PrintForm, BlankOrMinusDigitsBlank)
{
    // A blank stands in the sign's place for non-negative values, and one blank always follows.
    EXPECT_EQ(printForm(13), " 13 ");
    EXPECT_EQ(printForm(-2), "-2 ");
    EXPECT_EQ(printForm(0), " 0 ");
    EXPECT_EQ(printForm(246290604621824), " 246290604621824 ");
}

TEST(WholeNumberArithmetic, RoundsHalvesToEvenThenDivides)
{
    struct Case {
        const char* guards;
        double dividend;
        double divisor;
        int mod;
        int quotient;
    } cases[] = {
        {"2.5 rounds down to 2", 2.5, 2, 0, 1},
        {"3.5 rounds up to 4", 3.5, 2, 0, 2},
        {"-2.5 rounds to -2", -2.5, 2, 0, -1},
        {"Mod keeps the dividend's sign", -5, 2, -1, -2},
        {"positive", 1023, 2, 1, 511},
        {"octal", 99999, 8, 7, 12499},
        {"divisor is rounded too", 7, 2.5, 1, 3},
        {"minus one divisor", -2147483648.0, 3, -2, -715827882},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mod(c.dividend, c.divisor), c.mod) << c.guards;
        EXPECT_EQ(intDiv(c.dividend, c.divisor), c.quotient) << c.guards;
    }
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(-3.5), -4);
    EXPECT_EQ(roundHalfEven(2.4999), 2);
}

TEST(WholeNumberArithmetic, FailsOutsideThe32BitRangeAndOnZero)
{
    auto failure = [](auto operation) -> std::optional<Failure> {
        try {
            operation();
        } catch (const Error& error) {
            return error.failure();
        }
        return std::nullopt;
    };
    EXPECT_EQ(failure([] { mod(2147483648.0, 2); }), Failure::Overflow);
    EXPECT_EQ(failure([] { intDiv(-3e10, 8); }), Failure::Overflow);
    EXPECT_EQ(failure([] { intDiv(9e99, 2); }), Failure::Overflow);
    // The quotient 2147483648 is one past the 32-bit maximum, while mod of the same operands is 0
    // and fits.
    EXPECT_EQ(failure([] { intDiv(-2147483648.0, -1); }), Failure::Overflow);
    // 0.4 rounds to 0, so a divisor that is not zero still fails as a division by zero.
    EXPECT_EQ(failure([] { mod(5, 0.4); }), Failure::DivisionByZero);
    EXPECT_EQ(failure([] { intDiv(5, 0); }), Failure::DivisionByZero);
    EXPECT_EQ(mod(-2147483648.0, -1), 0);
    // The dividend is rounded before the range check, so 2147483647.4 becomes 2147483647 and fits.
    EXPECT_EQ(intDiv(2147483647.4, 1), 2147483647);
}

TEST(TextToInteger, AcceptsOnlyWholeNumbersInRange)
{
    EXPECT_EQ(toInt16("7"), 7);
    EXPECT_EQ(toInt16("-32768"), -32768);
    // Leading zeros are allowed and the digits are read as decimal.
    EXPECT_EQ(toInt32("01111011"), 1111011);
    EXPECT_EQ(toInt32("2147483647"), 2147483647);
    EXPECT_EQ(toInt32("-2147483648"), -2147483648LL);
    EXPECT_EQ(toInt32("+12"), 12);

    struct Case {
        const char* guards;
        const char* text;
        Failure failure;
        bool sixteenBit = false;
    } cases[] = {
        {"minus after a digit", "0-1", Failure::TypeMismatch},
        {"empty text", "", Failure::TypeMismatch},
        {"letter", "a", Failure::TypeMismatch},
        {"blank", " ", Failure::TypeMismatch},
        {"point", ".", Failure::TypeMismatch},
        {"lone sign", "-", Failure::TypeMismatch},
        {"fraction", "1.5", Failure::TypeMismatch},
        {"32-bit overflow", "10000000000", Failure::Overflow},
        {"just past the 32-bit range", "2147483648", Failure::Overflow},
        {"16-bit overflow", "32768", Failure::Overflow, true},
        {"16-bit letter", "x", Failure::TypeMismatch, true},
        {"very long digit string", "99999999999999999999999999", Failure::Overflow},
    };
    for (const Case& c : cases) {
        try {
            if (c.sixteenBit)
                toInt16(c.text);
            else
                toInt32(c.text);
            ADD_FAILURE() << c.guards;
        } catch (const Error& error) {
            EXPECT_EQ(error.failure(), c.failure) << c.guards;
        }
    }
}

TEST(CheckedArithmetic, DivisionFailures)
{
    EXPECT_EQ(divide(10, 4), 2.5);
    try {
        divide(1, 0);
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_EQ(error.failure(), Failure::DivisionByZero);
    }
    try {
        // 0 / 0 is classed as Overflow, not as a division by zero.
        divide(0, 0);
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_EQ(error.failure(), Failure::Overflow);
    }
    try {
        // The quotient is past the largest double, so it fails as Overflow.
        divide(1e308, 1e-10);
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_EQ(error.failure(), Failure::Overflow);
    }
}

// The conversions every shown digit rests on, the standard ones and the fallback alike.
TEST(NumberConversions, DigitsOfACorrectlyRoundedValue)
{
    struct Case {
        const char* guards;
        double value;
        int significantDigits;
        bool negative;
        const char* digits;
        int exponent;
    } cases[] = {
        {"0.1 is a little above a tenth", 0.1, 17, false, "10000000000000001", -1},
        {"47 x 0.01 shows as 0.47 in fifteen digits", 47 * 0.01, 15, false, "470000000000000", -1},
        {"and its binary noise in seventeen", 47 * 0.01, 17, false, "47000000000000003", -1},
        {"an exact half goes to the even digit, down", 0.125, 2, false, "12", -1},
        {"an exact half goes to the even digit, up", 0.375, 2, false, "38", -1},
        {"a half of a whole, down", 2.5, 1, false, "2", 0},
        {"a half of a whole, up across a power of ten", 9.5, 1, false, "1", 1},
        {"1.005 is below the half in binary", 1.005, 3, false, "100", 0},
        {"rounding carries into the next power", 999.96, 4, false, "1000", 3},
        {"zero keeps its sign", -0.0, 3, true, "000", 0},
        {"negative values", -3333.33, 6, true, "333333", 3},
        {"the smallest subnormal", 5e-324, 17, false, "49406564584124654", -324},
        {"the largest subnormal", 2.225073858507201e-308, 16, false, "2225073858507201", -308},
        {"1e308", 1e308, 17, false, "10000000000000000", 308},
        {"the largest double", std::numeric_limits<double>::max(), 15, false, "179769313486232", 308},
        {"digits beyond seventeen are not asked for", 1.0 / 3, 40, false, "33333333333333331", -1},
    };
    for (const Case& c : cases)
        for (const auto& [name, convert] :
             {std::pair{"standard", &scientificDigits}, std::pair{"fallback", &scientificDigitsFallback}}) {
            const ScientificDigits result = convert(c.value, c.significantDigits);
            EXPECT_EQ(result.negative, c.negative) << c.guards << " (" << name << ")";
            EXPECT_EQ(result.digits, c.digits) << c.guards << " (" << name << ")";
            EXPECT_EQ(result.exponent, c.exponent) << c.guards << " (" << name << ")";
        }
}

// parseDecimal is strict: plus signs, blanks, commas, infinity and hexadecimal are
// invalid_argument. A value outside the double range, whether too large or rounding to zero, is
// result_out_of_range with value 0.
TEST(NumberConversions, NearestDoubleOfADecimal)
{
    constexpr auto tooFar = std::errc::result_out_of_range, notANumber = std::errc::invalid_argument;
    const std::string hundredZeros(100, '0');
    struct Case {
        const char* guards;
        std::string text;
        double value;
        std::errc error;
    } cases[] = {
        {"a tenth", "0.1", 0.1, {}},
        {"47 x 0.01 written out", "0.47000000000000003", 47 * 0.01, {}},
        {"negative zero", "-0", -0.0, {}},
        {"zeros with any exponent are zero", "0.000e999999", 0, {}},
        {"1e308", "1e308", 1e308, {}},
        {"below the half past the largest", "1.7976931348623158e308", std::numeric_limits<double>::max(), {}},
        {"past the half beyond the largest double", "1.7976931348623159e308", 0, tooFar},
        {"far too large", "1e99999999999999999999", 0, tooFar},
        {"the smallest subnormal", "4.9406564584124654e-324", 5e-324, {}},
        {"just above half the smallest subnormal", "2.4703282292062328e-324", 5e-324, {}},
        {"just below it rounds to zero", "2.4703282292062327e-324", 0, tooFar},
        {"far too small", "-1e-400", 0, tooFar},
        {"the smallest normal from below", "2.2250738585072012e-308", std::numeric_limits<double>::min(), {}},
        {"a half between doubles goes to the even one, down", "9007199254740993", 9007199254740992.0, {}},
        {"a half between doubles goes to the even one, up", "9007199254740995", 9007199254740996.0, {}},
        {"leading point, trailing point, capital E", ".5E1", 5, {}},
        {"many digits shifted back by the exponent", "1" + hundredZeros + hundredZeros + "e-200", 1, {}},
        {"many fraction digits shifted by the exponent", "0." + hundredZeros + "1e101", 1, {}},
        {"empty", "", 0, notANumber},
        {"a lone sign", "-", 0, notANumber},
        {"a lone point", ".", 0, notANumber},
        {"an exponent without digits", "1e+", 0, notANumber},
        {"a plus sign", "+1", 0, notANumber},
        {"a blank", "1 ", 0, notANumber},
        {"two points", "1.2.3", 0, notANumber},
        {"a comma", "2,5", 0, notANumber},
        {"infinity", "inf", 0, notANumber},
        {"hexadecimal", "0x1p3", 0, notANumber},
    };
    for (const Case& c : cases)
        for (const auto& [name, parse] :
             {std::pair{"standard", &parseDecimal}, std::pair{"fallback", &parseDecimalFallback}}) {
            const ParsedDecimal result = parse(c.text);
            EXPECT_EQ(result.error, c.error) << c.guards << " (" << name << ")";
            EXPECT_EQ(result.value, c.value) << c.guards << " (" << name << ")";
            // signbit is checked apart from the value, because -0.0 == 0.0 would let a lost sign
            // pass.
            EXPECT_EQ(std::signbit(result.value), std::signbit(c.value)) << c.guards << " (" << name << ")";
        }
}
