/*
 * Checks the conversions without any window: the colour tables, bands to sentence through
 * readBands, typed text to bands through bandsForValue, and a round trip over every code. Refusals
 * are form::Refusal values; refusalOf makes an Outcome comparable with noSuchResistor and
 * noUnitChosen. The PrintTo overloads make bands and refusals readable in failure output.
 */
#include "colour_code.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using namespace vovezuzod;

namespace vovezuzod {
// Readable bands in failure messages.
inline void PrintTo(const Bands& bands, std::ostream* out)
{
    *out << bands.firstDigit << ", " << bands.secondDigit << ", row "
         << (bands.multiplierRow ? std::to_string(*bands.multiplierRow) : "none");
}
} // namespace vovezuzod

namespace form {
// googletest finds PrintTo through the argument's namespace, so this one sits in form, beside
// Refusal.
inline void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << '"' << refusal.message << "\" under \"" << refusal.title << '"';
}
} // namespace form

namespace {

// The refusal of an answer; none when it is a result.
template <class T> std::optional<form::Refusal> refusalOf(const form::Outcome<T>& outcome)
{
    // A result becomes nullopt, so comparing it with a refusal constant fails and prints both
    // sides.
    return outcome.refused() ? std::optional(outcome.refusal()) : std::nullopt;
}

// Band-3 rows by name, so the cases read like the colours a pupil picks.
enum Row { crna, smeda, crvena, narandzasta, zuta, zelena, plava, ljubicasta, siva, bijela, zlatna, srebrna };

TEST(ColourTables, RowsFollowTheirRules)
{
    for (int row = 0; row < digitRows; ++row)
        EXPECT_EQ(bandColours[row].multiplier, std::pow(10.0, row)) << row;
    EXPECT_EQ(bandColours[zlatna].multiplier, 0.1);
    EXPECT_EQ(bandColours[srebrna].multiplier, 0.01);
    // Gold and silver: one colour each, in band 3 and in band 4 alike.
    EXPECT_EQ(toleranceBands[0].fill, bandColours[zlatna].fill);
    EXPECT_EQ(toleranceBands[1].fill, bandColours[srebrna].fill);
    EXPECT_EQ(toleranceBands[2].fill, bodyColour) << "no colour disappears into the body";
    EXPECT_EQ(toleranceBands[0].percent, 5);
    EXPECT_EQ(toleranceBands[1].percent, 10);
    EXPECT_EQ(toleranceBands[2].percent, 20);
}

// Only exponents -2 to 9 have a row: -2 silver, -1 gold, 0 to 9 the digit rows.
TEST(ColourTables, ExponentRows)
{
    EXPECT_EQ(rowForExponent(-3), std::nullopt);
    EXPECT_EQ(rowForExponent(-2), srebrna);
    EXPECT_EQ(rowForExponent(-1), zlatna);
    EXPECT_EQ(rowForExponent(0), crna);
    EXPECT_EQ(rowForExponent(9), bijela);
    EXPECT_EQ(rowForExponent(10), std::nullopt);
}

// guards names what a case protects and is printed when it fails.
struct ReadCase {
    const char* guards;
    int first, second, row; // row -1: band 3 never chosen
    std::int16_t tolerance;
    const char* sentence;
};

TEST(BandsToValue, Sentences)
{
    // Yellow, violet, red is 47 × 100 = 4700 ohms, shown as 4.7 kilo; exactly 1000 and 1000000
    // already take the larger prefix.
    const ReadCase cases[] = {
        {"kilo", zuta, ljubicasta, crvena, 5, "Otpornik na slici ima vrijednost od 4.7 kiloom(a) uz toleranciju od 5 procenata"},
        {"Mega", crvena, crvena, zelena, 10, "Otpornik na slici ima vrijednost od 2.2 Megaom(a) uz toleranciju od 10 procenata"},
        {"silver multiplier hides binary noise", zuta, ljubicasta, srebrna, 20, "Otpornik na slici ima vrijednost od 0.47 om(a) uz toleranciju od 20 procenata"},
        {"no prefix keeps the blank", smeda, crna, crna, 5, "Otpornik na slici ima vrijednost od 10 om(a) uz toleranciju od 5 procenata"},
        {"largest code", bijela, bijela, bijela, 5, "Otpornik na slici ima vrijednost od 99000 Megaom(a) uz toleranciju od 5 procenata"},
        {"smallest non-zero code", crna, smeda, srebrna, 5, "Otpornik na slici ima vrijednost od 0.01 om(a) uz toleranciju od 5 procenata"},
        {"one-digit number", crna, zuta, narandzasta, 5, "Otpornik na slici ima vrijednost od 4 kiloom(a) uz toleranciju od 5 procenata"},
        {"zero", crna, crna, bijela, 10, "Otpornik na slici ima vrijednost od 0 om(a) uz toleranciju od 10 procenata"},
        {"band 3 never chosen is zero", zuta, ljubicasta, -1, 5, "Otpornik na slici ima vrijednost od 0 om(a) uz toleranciju od 5 procenata"},
        {"exactly 1000 ohms takes kilo", smeda, crna, crvena, 5, "Otpornik na slici ima vrijednost od 1 kiloom(a) uz toleranciju od 5 procenata"},
        {"exactly 1000 ohms, one digit", crna, smeda, narandzasta, 5, "Otpornik na slici ima vrijednost od 1 kiloom(a) uz toleranciju od 5 procenata"},
        {"exactly 1000000 ohms takes Mega", smeda, crna, zelena, 5, "Otpornik na slici ima vrijednost od 1 Megaom(a) uz toleranciju od 5 procenata"},
        {"just below 1000", bijela, bijela, smeda, 5, "Otpornik na slici ima vrijednost od 990 om(a) uz toleranciju od 5 procenata"},
        {"just above 1000", smeda, smeda, crvena, 5, "Otpornik na slici ima vrijednost od 1.1 kiloom(a) uz toleranciju od 5 procenata"},
        {"just below 1000000", bijela, bijela, narandzasta, 5, "Otpornik na slici ima vrijednost od 99 kiloom(a) uz toleranciju od 5 procenata"},
        {"just above 1000000", smeda, crvena, zelena, 5, "Otpornik na slici ima vrijednost od 1.2 Megaom(a) uz toleranciju od 5 procenata"},
    };
    for (const ReadCase& c : cases) {
        // A band 3 never chosen is multiplier 0.0, the window's starting value, so the value reads
        // as 0.
        const double multiplier = c.row < 0 ? 0.0 : bandColours[c.row].multiplier;
        const auto reading = readBands(std::int16_t(c.first), std::int16_t(c.second), multiplier, c.tolerance);
        ASSERT_TRUE(reading) << c.guards;
        EXPECT_EQ(reading->sentence, c.sentence) << c.guards;
    }
}

// shown is the number before the unit word: 10 × 1000 = 10000 ohms is 10 kilo.
TEST(BandsToValue, ShownNumberIsInTheChosenUnit)
{
    EXPECT_EQ(readBands(1, 0, 1000, 5)->shown, 10.0);
    EXPECT_EQ(readBands(0, 0, 1000, 5)->shown, 0.0);
    EXPECT_EQ(readBands(4, 7, 0.01, 5)->shown, 47 * 0.01) << "the binary product as it is";
}

// 32767 × 10 + 9 exceeds the 16-bit maximum 32767, and 99 × 1e308 exceeds the double range.
TEST(BandsToValue, ValuesBeyondTheCodeAreRefused)
{
    EXPECT_EQ(refusalOf(readBands(32767, 9, 1, 5)), noSuchResistor) << "16-bit overflow of the two-digit number";
    EXPECT_EQ(refusalOf(readBands(9, 9, 1e308, 5)), noSuchResistor) << "floating-point overflow";
}

struct ValueCase {
    const char* typed;
    int unit; // 0 Om, 1 Kiloom, 2 Megaom
    Bands bands;
};

TEST(ValueToBands, TypedValuesGiveTheirBands)
{
    // Digits are cut, not rounded, and the text is read leniently: an exponent, a sign, leading
    // zeros, a leading point or trailing letters still give a number, so "12ohm" is 12, brown,
    // red, black.
    const ValueCase cases[] = {
        {"4.7", 1, {zuta, ljubicasta, crvena}},
        {"2.2", 2, {crvena, crvena, zelena}},
        {"0.47", 0, {zuta, ljubicasta, srebrna}},
        {"330", 0, {narandzasta, narandzasta, smeda}},
        {"1", 0, {smeda, crna, zlatna}},
        // Decimal exactness: the binary products 819.999... and 28.999... must not lower a digit.
        {"8.2", 0, {siva, crvena, zlatna}},
        {"0.29", 0, {crvena, bijela, srebrna}},
        {"0.1", 0, {smeda, crna, srebrna}},
        {"0.3", 1, {narandzasta, crna, smeda}},
        {"1.15", 1, {smeda, smeda, crvena}},
        {"4.78", 1, {zuta, ljubicasta, crvena}}, // cut, not rounded
        {"4,7", 1, {zuta, ljubicasta, crvena}}, // decimal comma, digits exact as with a point
        {"99", 2, {bijela, bijela, plava}},
        {"99000", 2, {bijela, bijela, bijela}},
        {"99999", 2, {bijela, bijela, bijela}},
        {"4.7e3", 0, {zuta, ljubicasta, crvena}},
        {"47E-2", 0, {zuta, ljubicasta, srebrna}},
        {" +000.470", 0, {zuta, ljubicasta, srebrna}},
        {".5", 0, {zelena, crna, srebrna}},
        {"12ohm", 0, {smeda, crvena, crna}},
        // A text that reads as zero: two black digit bands, the multiplier band left alone.
        {"", 0, {}},
        {"0", 1, {}},
        {"-0.00", 2, {}},
        {"abc", 0, {}},
        {"0e999999", 2, {}},
    };
    for (const ValueCase& c : cases) {
        const auto result = bandsForValue(c.typed, c.unit);
        ASSERT_TRUE(result) << c.typed;
        EXPECT_EQ(*result, c.bands) << c.typed << " unit " << c.unit;
    }
}

TEST(ValueToBands, ValuesNoCodeCanStateAreRefused)
{
    // Refused: negatives, values under 0.1 ohm though readBands states down to 0.01, values past
    // 99000 Mega, and exponents out of range either way.
    const ValueCase cases[] = {
        {"-4.7", 0, {}},        {"-1", 2, {}},       {"0.047", 0, {}},     {"0.09999", 0, {}},
        {"100000", 2, {}},      {"1e11", 0, {}},     {"1e308", 2, {}},     {"1e400", 0, {}},
        {"1e-400", 0, {}},      {"1e99999999", 0, {}}, {"1e-9999999", 2, {}},
    };
    for (const ValueCase& c : cases)
        EXPECT_EQ(refusalOf(bandsForValue(c.typed, c.unit)), noSuchResistor) << c.typed;
    // Even an empty text, otherwise read as zero, is refused for want of a unit.
    EXPECT_EQ(refusalOf(bandsForValue("4.7", -1)), noUnitChosen);
    EXPECT_EQ(refusalOf(bandsForValue("", -1)), noUnitChosen);
}

// Every code of at least 0.1 ohm: its sentence, typed back with its unit, gives bands that
// state the same value, and the very same bands unless band 1 is black.
TEST(RoundTrip, EveryCodeComesBackFromItsSentence)
{
    // Counts the codes checked, so the final check proves the loops ran.
    int checked = 0;
    for (int first = 0; first < digitRows; ++first)
        for (int second = 0; second < digitRows; ++second)
            for (int row = 0; row < multiplierRows; ++row) {
                const int number = first * 10 + second;
                // Rows 0 to 9 are exponents 0 to 9, Zlatna -1, srebrna -2.
                const int exponent = row < digitRows ? row : (row == zlatna ? -1 : -2);
                // The value in hundredths of an ohm, exactly: number × 10^(exponent + 2).
                const long long hundredths = number * static_cast<long long>(std::pow(10, exponent + 2));
                // Codes under 0.1 ohm are skipped, as bandsForValue refuses them: black, brown,
                // silver is 1 hundredth.
                if (hundredths < 10)
                    continue;
                const auto reading = readBands(std::int16_t(first), std::int16_t(second), bandColours[row].multiplier, 5);
                ASSERT_TRUE(reading);
                const std::string& sentence = reading->sentence;
                const std::string head = "Otpornik na slici ima vrijednost od ";
                // The number runs from the end of the head to the next blank; the unit word lies
                // between that blank and "om(a)", empty for plain ohms.
                const std::size_t blank = sentence.find(' ', head.size());
                const std::string shown = sentence.substr(head.size(), blank - head.size());
                const std::string unitWord = sentence.substr(blank + 1, sentence.find("om(a)") - blank - 1);
                const int unit = unitWord == "Mega" ? 2 : unitWord == "kilo" ? 1 : 0;
                ASSERT_LE(shown.size(), 12u) << sentence; // it fits the text box

                // The sentence's own number and unit are typed back, as a pupil would copy them.
                const auto result = bandsForValue(shown, unit);
                ASSERT_TRUE(result) << sentence;
                const Bands bands = *result;
                ASSERT_TRUE(bands.multiplierRow) << sentence;
                const int backRow = *bands.multiplierRow;
                const int backExponent = backRow < digitRows ? backRow : (backRow == zlatna ? -1 : -2);
                const long long back = (bands.firstDigit * 10 + bands.secondDigit) *
                                       static_cast<long long>(std::pow(10, backExponent + 2));
                EXPECT_EQ(back, hundredths) << sentence;
                // With band 1 black the number has one digit and comes back in another form:
                // black, brown, red is 100 ohms, typed back as brown, black, brown.
                if (first != 0)
                    EXPECT_EQ(bands, (Bands{first, second, row})) << sentence;
                ++checked;
            }
    // 10 × 10 × 12 = 1200 codes, less those under 0.1 ohm.
    EXPECT_GT(checked, 1000) << "the loop reached the codes";
}

} // namespace
