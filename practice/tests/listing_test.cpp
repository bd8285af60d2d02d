#include "listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vjezbe;

namespace {

using Arguments = std::vector<std::string>;

std::bitset<topicCount> topics(std::initializer_list<int> numbers)
{
    std::bitset<topicCount> set;
    for (int number : numbers)
        set.set(std::size_t(number - 1));
    return set;
}

TEST(ListingOptions, TableOfCommandLines)
{
    const std::bitset<topicCount> all = defaultSettings(1).topics;
    const struct {
        const char* guards;
        Arguments arguments;
        std::optional<SeriesSettings> settings;
        const char* message = "";
    } cases[] = {
        {"the number alone takes the defaults", {"--rjesenja", "4711"},
         SeriesSettings{4711, Level::Easy, 10, all}},
        {"every option, both spellings",
         {"--rjesenja=12", "--teme", "1,3,5", "--nivo", "teško", "--duzina=20"},
         SeriesSettings{12, Level::Hard, 20, topics({1, 3, 5})}},
        {"teško without its letter; blanks around topics", {"--nivo=tesko", "--teme= 7 , 2 ", "--rjesenja", "1"},
         SeriesSettings{1, Level::Hard, 10, topics({2, 7})}},
        {"no series number", {"--nivo", "lako"}, std::nullopt, "Navedite broj serije: --rjesenja N."},
        {"an option without its value", {"--rjesenja"}, std::nullopt, "Iza opcije --rjesenja treba vrijednost."},
        {"series number zero", {"--rjesenja", "0"}, std::nullopt, "Broj serije je cijeli broj od 1 do 999999."},
        {"series number with letters", {"--rjesenja", "12a"}, std::nullopt,
         "Broj serije je cijeli broj od 1 do 999999."},
        {"a topic past the last", {"--rjesenja", "5", "--teme", "8"}, std::nullopt,
         "Teme su brojevi od 1 do 7, odvojeni zarezima (npr. --teme 1,3,5)."},
        {"an empty topic", {"--rjesenja", "5", "--teme", "1,,3"}, std::nullopt,
         "Teme su brojevi od 1 do 7, odvojeni zarezima (npr. --teme 1,3,5)."},
        {"an unknown level", {"--rjesenja", "5", "--nivo", "srednji"}, std::nullopt, "Nivo je lako, srednje ili teško."},
        {"a length not offered", {"--rjesenja", "5", "--duzina", "15"}, std::nullopt,
         "Dužina serije je 5, 10 ili 20 zadataka."},
        {"an option given twice", {"--rjesenja", "1", "--rjesenja=2"}, std::nullopt,
         "Opcija --rjesenja je navedena dvaput."},
        {"an unknown option", {"--rjesenja", "1", "--boja"}, std::nullopt,
         "Nepoznata opcija: --boja. Opcije su --rjesenja N, --teme 1,3,5, --nivo lako|srednje|teško i --duzina "
         "5|10|20."},
        {"a long unknown argument is cut", {std::string(50, 'x')}, std::nullopt,
         "Nepoznata opcija: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…. Opcije su --rjesenja N, --teme 1,3,5, --nivo "
         "lako|srednje|teško i --duzina 5|10|20."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guards);
        const form::Outcome<SeriesSettings> read = readListingOptions(c.arguments);
        ASSERT_EQ(read.refused(), !c.settings);
        if (c.settings)
            EXPECT_EQ(*read, *c.settings);
        else
            EXPECT_EQ(read.refusal().message, c.message);
    }
}

TEST(ListingOptions, OnlyTheSolutionsOptionAsksForTheListing)
{
    EXPECT_TRUE(asksForListing({"--nivo", "lako", "--rjesenja", "3"}));
    EXPECT_TRUE(asksForListing({"--rjesenja=3"}));
    EXPECT_FALSE(asksForListing({}));
    EXPECT_FALSE(asksForListing({"--rjesenjax", "-platform", "offscreen"}));
}

// The same number gives the same tasks in every version: a change to the generator, the level
// table or the topics' order shows here first.
TEST(Listing, APinnedSeries)
{
    const form::Outcome<std::vector<std::string>> lines = teacherListing({"--rjesenja", "4711", "--duzina", "5"});
    ASSERT_FALSE(lines.refused()) << lines.refusal().message;
    const std::vector<std::string> expected{
        "Vježbe, serija 4711: nivo lako, 5 zadataka",
        "Teme: 1. Boje u vrijednost, 2. Vrijednost u boje, 3. Paralelna veza, 4. Kirchhoffova pravila, "
        "5. Binarni brojevi, 6. Oktalni brojevi, 7. Heksadecimalni brojevi",
        "",
    };
    ASSERT_GE(lines->size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines->begin(), lines->begin() + 3), expected);
    for (const std::string& line : *lines)
        std::cout << line << "\n";
}

TEST(Listing, RefusalsReachTheTerminal)
{
    EXPECT_EQ(teacherListing({"--rjesenja", "1", "--teme", "9"}).refusal().message,
              "Teme su brojevi od 1 do 7, odvojeni zarezima (npr. --teme 1,3,5).");
}

} // namespace
