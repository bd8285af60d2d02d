/*
 * Tests the language helpers. firstKnown takes the first entry of a colon-separated desktop list
 * that names a known language, and filled puts numbered arguments into a pattern. say passes text
 * through whatever translation is installed.
 */
#include "language.h"

#include <gtest/gtest.h>

using language::Language;

// Entries are separated by colons; empty entries are skipped ("::en_US"), and a full name such as
// "english" is not taken.
TEST(Language, FirstOfTheSuitesLanguagesInADesktopList)
{
    const struct {
        const char* list;
        std::optional<Language> found;
    } cases[] = {
        {"", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"de_DE.UTF-8", std::nullopt},
        {"bs_BA.UTF-8", Language::bs},
        {"hr_HR.UTF-8", Language::hr},
        {"sr_RS@latin", Language::sr},
        {"sr_BA.UTF-8@cyrillic", Language::sr},
        {"en_GB", Language::en},
        {"de:fr_FR:hr:en", Language::hr},
        {"::en_US", Language::en},
        {"english", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(language::firstKnown(c.list), c.found) << c.list;
}

TEST(Language, PatternsTakeTheirArgumentsInAnyOrder)
{
    EXPECT_EQ(language::filled("%1 Ω ∥ %2 Ω", {"27", "189"}), "27 Ω ∥ 189 Ω");
    EXPECT_EQ(language::filled("%2, then %1", {"a", "b"}), "b, then a");
    // A percent sign before no argument stays: 5 % tolerance, %3 with two arguments.
    EXPECT_EQ(language::filled("±5 % (%1) %3", {"x", "y"}), "±5 % (x) %3");
    // Substituted text is not scanned again: the argument "%2" is put in as it is.
    EXPECT_EQ(language::filled("%1%", {"%2"}), "%2%");
}

TEST(Language, SayTranslatesOnlyWhileATranslationIsInstalled)
{
    EXPECT_EQ(language::say("Vjezbe", "tačno"), "tačno");
    language::installTranslation([](const char* context, const char* source) {
        return std::string(context) + ":" + source;
    });
    EXPECT_EQ(language::say("Vjezbe", "tačno"), "Vjezbe:tačno");
    // Installing an empty function removes the translation, and say again returns the source text.
    language::installTranslation({});
    EXPECT_EQ(language::say("Vjezbe", "tačno"), "tačno");
}
