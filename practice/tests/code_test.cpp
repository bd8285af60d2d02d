/*
 * Checks the series code, which packs a SeriesSettings into codeLength characters. Every
 * combination of topics, level, length and a spread of series numbers must give a code from
 * codeAlphabet that settingsFromCode reads back to equal settings, and no two combinations may
 * share a code. Single mistyped characters and swaps of unequal neighbours must be refused, while
 * the forms pupils type must still be read. looksLikeCode must tell codes from series numbers, and
 * groupSettings may change only the number.
 */
#include "code.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace vjezbe;

namespace {

// Every topic set, level and length, with the numbers at both ends and in the middle.
std::vector<SeriesSettings> everyCombination()
{
    std::vector<SeriesSettings> all;
    // The mask starts at 1, so the empty topic set is never generated; each nonzero pattern below
    // 2^topicCount is one topic set, e.g. 127 sets if topicCount were 7.
    for (unsigned long topics = 1; topics < (1u << topicCount); ++topics)
        for (int level = 0; level < levelCount; ++level)
            for (int length : seriesLengths)
                for (std::uint32_t number : {1u, 2u, 4711u, 500000u, 999998u, 999999u})
                    all.push_back({.number = number,
                                   .level = Level(level),
                                   .length = length,
                                   .topics = std::bitset<topicCount>(topics)});
    return all;
}

// Every code is kept in a set, so a failed insert means two different settings encoded to the same
// code.
TEST(SeriesCode, EverySettingsRoundTripAndNoTwoShareACode)
{
    std::set<std::string> codes;
    for (const SeriesSettings& settings : everyCombination()) {
        const std::string code = seriesCode(settings);
        ASSERT_EQ(code.size(), codeLength);
        // find_first_not_of returns npos only when every character of the code occurs in
        // codeAlphabet.
        EXPECT_EQ(code.find_first_not_of(codeAlphabet), std::string::npos) << code;
        const form::Outcome<SeriesSettings> back = settingsFromCode(code);
        // ASSERT rather than EXPECT, so *back is never dereferenced on a refusal.
        ASSERT_FALSE(back.refused()) << code << ": " << back.refusal().message;
        EXPECT_EQ(*back, settings) << code;
        EXPECT_TRUE(codes.insert(code).second) << "two series share " << code;
    }
}

// Only every 37th combination is sampled to keep the run short; each sampled code is altered at
// every position with every other alphabet character, and by swapping each pair of neighbours.
TEST(SeriesCode, EveryMistypedCharacterAndEverySwapOfNeighboursIsRefused)
{
    const std::vector<SeriesSettings> all = everyCombination();
    for (std::size_t at = 0; at < all.size(); at += 37) {
        const std::string code = seriesCode(all[at]);
        SCOPED_TRACE(code);
        for (std::size_t i = 0; i < codeLength; ++i) {
            for (char other : codeAlphabet) {
                // Putting the same character back would give the valid code again, so that case is
                // skipped.
                if (other == code[i])
                    continue;
                std::string typo = code;
                typo[i] = other;
                EXPECT_TRUE(settingsFromCode(typo).refused()) << typo;
            }
            // Equal neighbours swap to the same code, so only differing pairs are tried; the last
            // position has no right neighbour.
            if (i + 1 < codeLength && code[i] != code[i + 1]) {
                std::string swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                EXPECT_TRUE(settingsFromCode(swapped).refused()) << swapped;
            }
        }
    }
}

TEST(SeriesCode, TypedAsPupilsTypeIt)
{
    const SeriesSettings settings = defaultSettings(4711);
    const std::string code = seriesCode(settings);
    std::string lower = code;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    // Accepted forms: all lower case, blanks at both ends, and a hyphen or a blank after the
    // fourth character.
    for (const std::string& typed : {lower, " " + code + " ", code.substr(0, 4) + "-" + code.substr(4),
                                     code.substr(0, 4) + " " + code.substr(4)}) {
        SCOPED_TRACE(typed);
        ASSERT_FALSE(settingsFromCode(typed).refused());
        EXPECT_EQ(*settingsFromCode(typed), settings);
    }
    // Too short, too long and empty input get the length message; a zero, the letter O or a
    // non-ASCII letter gets the alphabet message. In UTF-8 'č' takes two bytes, so that input is
    // nine bytes long yet must get the alphabet message, not the length one.
    const struct {
        std::string typed;
        const char* message;
    } refused[] = {
        {code.substr(0, 7), "Kod serije ima 8 znakova (npr. K7M4QX2A)."},
        {code + "2", "Kod serije ima 8 znakova (npr. K7M4QX2A)."},
        {"", "Kod serije ima 8 znakova (npr. K7M4QX2A)."},
        {"K7M4QX0A", "Kod serije ima samo slova i cifre bez 0, 1, I, L i O (npr. K7M4QX2A)."},
        {"K7M4QXOA", "Kod serije ima samo slova i cifre bez 0, 1, I, L i O (npr. K7M4QX2A)."},
        {"K7M4QXčA", "Kod serije ima samo slova i cifre bez 0, 1, I, L i O (npr. K7M4QX2A)."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(settingsFromCode(c.typed).refused());
        EXPECT_EQ(settingsFromCode(c.typed).refusal().message, c.message);
    }
}

// looksLikeCode decides whether input is read as a series code or as a number, so each kind is
// refused with its own message.
TEST(SeriesCode, NumbersAndCodesToldApart)
{
    EXPECT_FALSE(looksLikeCode("4711"));
    EXPECT_FALSE(looksLikeCode(" 999999 "));
    EXPECT_FALSE(looksLikeCode("000042"));
    EXPECT_FALSE(looksLikeCode("1000000"));  // a number too large, refused as a number
    EXPECT_FALSE(looksLikeCode("10000000")); // eight digits with 0 or 1 are no code
    EXPECT_FALSE(looksLikeCode("12a"));      // a mistyped number
    EXPECT_FALSE(looksLikeCode("4,7"));
    EXPECT_TRUE(looksLikeCode("23456789")); // a code may be all digits, but never a series number
    EXPECT_TRUE(looksLikeCode("K7M4QX2A"));
    EXPECT_TRUE(looksLikeCode("k7m4-qx2a"));
    EXPECT_TRUE(looksLikeCode("K7M4QX0A")); // mistyped, and then refused as a code
}

TEST(SeriesCode, GroupsShareTheSettingsButNotTheSeries)
{
    // Both ends of the number range and a middle value are tried, so a group number cannot wrap
    // out of 1..largestSeriesNumber.
    for (std::uint32_t number : {1u, 4711u, 999999u}) {
        SeriesSettings first = defaultSettings(number);
        first.level = Level::Medium;
        std::set<std::uint32_t> numbers;
        // For each group below largestGroupCount the number must stay in range and differ from
        // every other group's; once the number is put back, every other setting must equal the
        // first group's.
        for (std::size_t group = 0; group < largestGroupCount; ++group) {
            SeriesSettings settings = groupSettings(first, group);
            EXPECT_TRUE(settings.number >= 1 && settings.number <= largestSeriesNumber);
            EXPECT_TRUE(numbers.insert(settings.number).second);
            settings.number = first.number;
            EXPECT_EQ(settings, first);
        }
        // Group 0 is the first settings themselves, unchanged.
        EXPECT_EQ(groupSettings(first, 0), first);
    }
}

} // namespace
