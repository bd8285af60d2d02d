/*
 * Checks the teacher's command line. readListingOptions turns --rjesenja, --teme, --nivo and
 * --duzina into SeriesSettings or a Bosnian refusal, and asksForListing tells whether the
 * arguments ask for a listing. teacherListing prints the tasks and answers of a series.
 * readCommandLine chooses between opening the window, printing help or a listing, worksheet
 * options, and errors followed by the usage with status 2. A series code given to --rjesenja or
 * --radni-list stands for the whole settings, so it must not come with the options it already
 * carries.
 */
#include "code.h"
#include "listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vjezbe;

namespace {

using Arguments = std::vector<std::string>;

// Takes topic numbers counted from 1, as on the command line, and sets bit number - 1; e.g. {1, 3,
// 5} sets bits 0, 2 and 4.
std::bitset<topicCount> topics(std::initializer_list<int> numbers)
{
    std::bitset<topicCount> set;
    for (int number : numbers)
        set.set(std::size_t(number - 1));
    return set;
}

TEST(ListingOptions, TableOfCommandLines)
{
    // The topics of the default settings, which the first case expects when --teme is not given.
    const std::bitset<topicCount> all = defaultSettings(1).topics;
    // Options are accepted as "--opt value" and "--opt=value", with or without the Bosnian
    // letters, and with blanks around topic numbers. The last case shows that a long unknown
    // argument is cut short and ended with an ellipsis in the message.
    const struct {
        const char* guards;
        Arguments arguments;
        std::optional<SeriesSettings> settings;
        // Left empty for the cases that are accepted, where no message is compared.
        const char* message = "";
    } cases[] = {
        {"the number alone takes the defaults", {"--rjesenja", "4711"}, SeriesSettings{4711, Level::Easy, 10, all}},
        {"every option, both spellings",
         {"--rjesenja=12", "--teme", "1,3,5", "--nivo", "teško", "--duzina=20"},
         SeriesSettings{12, Level::Hard, 20, topics({1, 3, 5})}},
        {"teško without its letter; blanks around topics",
         {"--nivo=tesko", "--teme= 7 , 2 ", "--rjesenja", "1"},
         SeriesSettings{1, Level::Hard, 10, topics({2, 7})}},
        {"the options with their Bosnian letters",
         {"--rješenja", "7", "--dužina=5"},
         SeriesSettings{7, Level::Easy, 5, all}},
        {"no series number", {"--nivo", "lako"}, std::nullopt, "Navedite broj serije: --rjesenja N."},
        {"an option without its value", {"--rjesenja"}, std::nullopt, "Iza opcije --rjesenja treba vrijednost."},
        {"series number zero", {"--rjesenja", "0"}, std::nullopt, "Broj serije je cijeli broj od 1 do 999999."},
        {"series number with letters",
         {"--rjesenja", "12a"},
         std::nullopt,
         "Broj serije je cijeli broj od 1 do 999999."},
        {"a topic past the last",
         {"--rjesenja", "5", "--teme", "8"},
         std::nullopt,
         "Teme su brojevi od 1 do 7, odvojeni zarezima (npr. --teme 1,3,5)."},
        {"an empty topic",
         {"--rjesenja", "5", "--teme", "1,,3"},
         std::nullopt,
         "Teme su brojevi od 1 do 7, odvojeni zarezima (npr. --teme 1,3,5)."},
        {"an unknown level",
         {"--rjesenja", "5", "--nivo", "srednji"},
         std::nullopt,
         "Nivo je lako, srednje ili teško."},
        {"a length not offered",
         {"--rjesenja", "5", "--duzina", "15"},
         std::nullopt,
         "Dužina serije je 5, 10 ili 20 zadataka."},
        {"an option given twice",
         {"--rjesenja", "1", "--rjesenja=2"},
         std::nullopt,
         "Opcija --rjesenja je navedena dvaput."},
        {"an unknown option",
         {"--rjesenja", "1", "--boja"},
         std::nullopt,
         "Nepoznata opcija: --boja. Opcije su --rjesenja N, --teme 1,3,5, --nivo lako|srednje|teško i "
         "--duzina "
         "5|10|20."},
        {"a long unknown argument is cut",
         {std::string(50, 'x')},
         std::nullopt,
         "Nepoznata opcija: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…. Opcije su --rjesenja N, --teme 1,3,5, "
         "--nivo "
         "lako|srednje|teško i --duzina 5|10|20."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guards);
        const form::Outcome<SeriesSettings> read = readListingOptions(c.arguments);
        // A refusal is expected exactly when no settings are given, so an accepted case is never
        // dereferenced as a refusal.
        ASSERT_EQ(read.refused(), !c.settings);
        if (c.settings)
            EXPECT_EQ(*read, *c.settings);
        else
            EXPECT_EQ(read.refusal().message, c.message);
    }
}

TEST(ListingOptions, OnlyTheSolutionsOptionAsksForTheListing)
{
    // The option may come after other options and in any of its spellings.
    EXPECT_TRUE(asksForListing({"--nivo", "lako", "--rjesenja", "3"}));
    EXPECT_TRUE(asksForListing({"--rjesenja=3"}));
    EXPECT_TRUE(asksForListing({"--rješenja", "3"}));
    EXPECT_FALSE(asksForListing({}));
    // An option that only starts with --rjesenja is not that option, and arguments the listing
    // does not know do not ask for it.
    EXPECT_FALSE(asksForListing({"--rjesenjax", "-platform", "offscreen"}));
}

// The same number gives the same tasks in every version: a change to the generator, the level
// table or the topics' order shows here first. The answers were checked by hand.
TEST(Listing, PinnedSeries)
{
    // The first case uses the default topics and level; the second picks the hard level and topics
    // 3 and 4, which gives a different code in the heading.
    const struct {
        Arguments arguments;
        std::vector<std::string> lines;
    } cases[] = {
        {{"--rjesenja", "4711", "--duzina", "5"},
         {"Vježbe, serija 4711 (kod EJ43GYAF): nivo lako, 5 zadataka",
          "Teme: 1. Boje u vrijednost, 2. Vrijednost u boje, 3. Paralelna veza, 4. Kirchhoffova pravila, "
          "5. Binarni brojevi, 6. Oktalni brojevi, 7. Heksadecimalni brojevi",
          "", "1. Pretvorite heksadecimalni broj AD u dekadni.", "   Odgovor: 173",
          "2. Izvor napona U = 16 V napaja paralelno vezane otpornike R₁ = 2 Ω i R₂ = 4 Ω; izračunajte "
          "struje I₁, "
          "I₂ i I.",
          "   Odgovor: I₁ = 8 A, I₂ = 4 A, I = 12 A", "3. Pretvorite binarni broj 1001 u dekadni.", "   Odgovor: 9",
          "4. Odaberite boje traka otpornika od 68 Ω s tolerancijom od 5 %.", "   Odgovor: plava, siva, crna, zlatna",
          "5. Odredite vrijednost i toleranciju otpornika s trakama žuta, ljubičasta, crna i srebrna.",
          "   Odgovor: 47 Ω, 10 %"}},
        {{"--rjesenja", "4711", "--nivo", "teško", "--duzina", "5", "--teme", "3,4"},
         {"Vježbe, serija 4711 (kod 2CJND7Q6): nivo teško, 5 zadataka",
          "Teme: 3. Paralelna veza, 4. Kirchhoffova pravila", "",
          "1. Izvor napona U = 36 V napaja paralelno vezane otpornike R₁ = 39 kΩ i R₂ = 22 kΩ; izračunajte "
          "struje "
          "I₁, I₂ i I u mA na dvije decimale.",
          "   Odgovor: I₁ = 0,92 mA, I₂ = 1,64 mA, I = 2,56 mA",
          "2. Izračunajte ukupni otpor paralelne veze otpornika od 120 kΩ, 510 kΩ, 43 kΩ i 11 kΩ, u kΩ na "
          "dvije "
          "decimale.",
          "   Odgovor: 8,03 kΩ",
          "3. Izračunajte ukupni otpor paralelne veze otpornika od 8,2 kΩ, 1,6 kΩ i 10 kΩ, u kΩ na dvije "
          "decimale.",
          "   Odgovor: 1,18 kΩ",
          "4. Izvor napona U = 27 V napaja paralelno vezane otpornike R₁ = 910 Ω i R₂ = 150 Ω; izračunajte "
          "struje "
          "I₁, I₂ i I u mA na dvije decimale.",
          "   Odgovor: I₁ = 29,67 mA, I₂ = 180,00 mA, I = 209,67 mA",
          "5. Izračunajte ukupni otpor paralelne veze otpornika od 47 kΩ, 1,8 MΩ i 9,1 MΩ, u kΩ na dvije "
          "decimale.",
          "   Odgovor: 45,57 kΩ"}},
    };
    for (const auto& c : cases) {
        const form::Outcome<std::vector<std::string>> lines = teacherListing(c.arguments);
        ASSERT_FALSE(lines.refused()) << lines.refusal().message;
        // A number and its unit are held together by a no-break space; here it reads as a blank.
        std::vector<std::string> shown = *lines;
        // In UTF-8 the no-break space is two bytes, hence the 2 in replace; the search goes on
        // from the blank just written, which does not match, so no character is skipped.
        for (std::string& line : shown)
            for (std::size_t at = line.find("\u00A0"); at != std::string::npos; at = line.find("\u00A0", at))
                line.replace(at, 2, " ");
        EXPECT_EQ(shown, c.lines);
    }
}

// No arguments open the window; help, the listing, or a refusal with the usage are printed.
TEST(CommandLine, WindowHelpListingOrRefusal)
{
    // With no arguments at all, the window opens.
    EXPECT_TRUE(readCommandLine({}).opensWindow);

    // --help or -h wins wherever it stands, even after a valid option or an unknown one: the usage
    // goes to the output, there are no errors, and the status is 0.
    for (const Arguments& help :
         {Arguments{"--help"}, Arguments{"-h"}, Arguments{"--rjesenja", "5", "--help"}, Arguments{"--boja", "-h"}}) {
        SCOPED_TRACE(help.front());
        const CommandLine command = readCommandLine(help);
        EXPECT_FALSE(command.opensWindow);
        EXPECT_EQ(command.output, usage());
        EXPECT_TRUE(command.errors.empty());
        EXPECT_EQ(command.status, 0);
    }

    // The Bosnian spellings of the options must give the same listing as the ASCII ones.
    const CommandLine listed = readCommandLine({"--rješenja", "4711", "--dužina", "5"});
    EXPECT_FALSE(listed.opensWindow);
    EXPECT_EQ(listed.output, *teacherListing({"--rjesenja", "4711", "--duzina", "5"}));
    EXPECT_EQ(listed.status, 0);

    // Each case must print nothing, put the message first in the errors and the usage after it,
    // and exit with status 2. A bare number and an argument with one dash count as unknown
    // options.
    const struct {
        Arguments arguments;
        std::string message;
    } refused[] = {
        {{"--pomoc"}, "Nepoznata opcija: --pomoc."},
        {{"-platform", "offscreen"}, "Nepoznata opcija: -platform."},
        {{"4711"}, "Nepoznata opcija: 4711."},
        {{"--rjesenja", "4711", "--nivo", "srednji"}, "Nivo je lako, srednje ili teško."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.arguments.front());
        const CommandLine command = readCommandLine(c.arguments);
        EXPECT_FALSE(command.opensWindow);
        EXPECT_TRUE(command.output.empty());
        ASSERT_FALSE(command.errors.empty());
        // starts_with, since the first error line may go on past the text checked here.
        EXPECT_TRUE(command.errors.front().starts_with(c.message)) << command.errors.front();
        EXPECT_EQ(std::vector<std::string>(command.errors.begin() + 1, command.errors.end()), usage());
        EXPECT_EQ(command.status, 2);
    }

    // The usage names every option the command line takes.
    std::string all;
    // The usage is joined into one text so that each option can be looked for anywhere in it.
    for (const std::string& line : usage())
        all += line + "\n";
    for (const char* option : {"--rjesenja N", "--rjesenja KOD", "--teme", "--nivo", "--duzina", "--radni-list KOD",
                               "--grupe N", "--bez-rjesenja", "--pdf DATOTEKA", "--help", "-h"})
        EXPECT_NE(all.find(option), std::string::npos) << option;
}

// A code stands for the whole series: the listing of a code is its settings' listing, under it.
TEST(CommandLine, TheListingOfACode)
{
    // Parallel and Kirchhoff must be topics 3 and 4 on the command line, since the code's listing
    // is compared with the listing for --teme 3,4.
    SeriesSettings settings = defaultSettings(4711);
    settings.level = Level::Hard;
    settings.length = 5;
    settings.topics.reset();
    settings.topics.set(std::size_t(Topic::Parallel)).set(std::size_t(Topic::Kirchhoff));
    const std::string code = seriesCode(settings);
    const CommandLine coded = readCommandLine({"--rjesenja", code});
    EXPECT_EQ(coded.status, 0);
    EXPECT_EQ(coded.output,
              *teacherListing({"--rjesenja", "4711", "--nivo", "tesko", "--duzina", "5", "--teme", "3,4"}));
    // The heading names the code, so a teacher can pass it on with the listing.
    EXPECT_NE(coded.output.front().find("(kod " + code + ")"), std::string::npos);
    // Lower case and with a hyphen, as a teacher may copy it.
    std::string lower = code.substr(0, 4) + "-" + code.substr(4);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(readCommandLine({"--rjesenja=" + lower}).output, coded.output);

    std::string typo = code;
    // The third character is changed to another alphabet letter, so the typo gets the "not valid"
    // message rather than the alphabet one.
    typo[2] = typo[2] == 'A' ? 'B' : 'A';
    EXPECT_TRUE(readCommandLine({"--rjesenja", typo}).errors.front().starts_with("Kod serije nije ispravan"));
    // A code already carries topics, level and length, so giving any of those options with it is
    // refused.
    EXPECT_EQ(readCommandLine({"--rjesenja", code, "--nivo", "lako"}).errors.front(),
              "Kod serije već nosi teme, nivo i dužinu: uz kod ne navodite --teme, --nivo ni --duzina.");
}

TEST(CommandLine, WorksheetOptions)
{
    // --radni-list takes a code. --grupe N makes the first settings plus groupSettings 1 to N-1,
    // and the answer key is included unless --bez-rjesenja is given.
    const SeriesSettings first = defaultSettings(321);
    const std::string code = seriesCode(first);
    const CommandLine three = readCommandLine({"--radni-list", code, "--grupe", "3", "--pdf", "listovi.pdf"});
    ASSERT_TRUE(three.worksheets) << (three.errors.empty() ? "" : three.errors.front());
    EXPECT_FALSE(three.opensWindow);
    EXPECT_EQ(three.worksheets->pdf, "listovi.pdf");
    EXPECT_TRUE(three.worksheets->withKey);
    EXPECT_EQ(three.worksheets->groups,
              (std::vector<SeriesSettings>{first, groupSettings(first, 1), groupSettings(first, 2)}));

    const CommandLine plain = readCommandLine({"--radni-list=" + code, "--bez-rjesenja", "--pdf=a.pdf"});
    ASSERT_TRUE(plain.worksheets);
    EXPECT_FALSE(plain.worksheets->withKey);
    // Without --grupe there is a single group, the code's own settings.
    EXPECT_EQ(plain.worksheets->groups, std::vector<SeriesSettings>{first});

    // Though only four characters long, "4711" gets the alphabet message, not the length one, as
    // it holds a 1. Worksheets take no --nivo, flags take no value, and --grupe must be from 1 to
    // 6.
    const struct {
        Arguments arguments;
        std::string message;
    } refused[] = {
        {{"--radni-list", code}, "Navedite datoteku: --pdf DATOTEKA."},
        {{"--radni-list", "--pdf", "a.pdf"}, "Nepoznata opcija: a.pdf."}, // "--pdf" taken as the code
        {{"--radni-list", "4711", "--pdf", "a.pdf"}, "Kod serije ima samo slova i cifre"},
        {{"--radni-list", code, "--grupe", "7", "--pdf", "a.pdf"}, "Broj grupa je od 1 do 6."},
        {{"--radni-list", code, "--grupe", "0", "--pdf", "a.pdf"}, "Broj grupa je od 1 do 6."},
        {{"--radni-list", code, "--pdf", ""}, "Iza opcije --pdf treba ime datoteke."},
        {{"--radni-list", code, "--nivo", "lako", "--pdf", "a.pdf"}, "Nepoznata opcija: --nivo."},
        {{"--radni-list", code, "--bez-rjesenja=da", "--pdf", "a.pdf"}, "Opcija --bez-rjesenja nema vrijednost."},
        {{"--pdf", "a.pdf", "--radni-list"}, "Iza opcije --radni-list treba vrijednost."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.message);
        const CommandLine command = readCommandLine(c.arguments);
        // A refused worksheet command yields no worksheet settings at all.
        EXPECT_FALSE(command.worksheets);
        ASSERT_FALSE(command.errors.empty());
        EXPECT_TRUE(command.errors.front().starts_with(c.message)) << command.errors.front();
        EXPECT_EQ(command.status, 2);
    }
}

TEST(Listing, RefusalsReachTheTerminal)
{
    // Topic 9 lies past the last topic, and the refusal's message is the text that reaches the
    // terminal.
    EXPECT_EQ(teacherListing({"--rjesenja", "1", "--teme", "9"}).refusal().message,
              "Teme su brojevi od 1 do 7, odvojeni zarezima (npr. --teme 1,3,5).");
}

} // namespace
