/*
 * Tests which language the program chooses and what using a language installs. The choice is, in
 * turn, the one remembered in QSettings, then the desktop's LANGUAGE list, then LANG, then
 * Bosnian. The fixture points QSettings at a temporary folder; TearDown points it back and resets
 * LANGUAGE, LANG and the language in use to bs, so no case leaks into the next test.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using language::Language;

namespace {

// The choice is remembered in a folder of the test's own, never in another test's settings.
class LanguageChoice : public ::testing::Test {
protected:
    QTemporaryDir settingsFolder;
    // Each test gets a fresh temporary folder, so nothing is remembered at the start.
    void SetUp() override { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path()); }
    void TearDown() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        qputenv("LANGUAGE", "");
        qputenv("LANG", "C.UTF-8");
        form::useLanguage(Language::bs);
    }
};

} // namespace

// "en_GB:hr" beats an hr LANG, because LANGUAGE is read first. A LANGUAGE list with no known entry
// falls to LANG, as sr_BA gives sr. With nothing known anywhere the choice is bs.
TEST_F(LanguageChoice, TheRememberedChoiceThenTheDesktopsListThenBosnian)
{
    const struct {
        const char* languageList;
        const char* lang;
        Language chosen;
    } cases[] = {
        {"", "C.UTF-8", Language::bs},
        {"", "hr_HR.UTF-8", Language::hr},
        {"en_GB:hr", "hr_HR.UTF-8", Language::en},
        {"de_DE:fr", "sr_BA.UTF-8", Language::sr},
        {"de_DE", "fr_FR.UTF-8", Language::bs},
    };
    for (const auto& c : cases) {
        qputenv("LANGUAGE", c.languageList);
        qputenv("LANG", c.lang);
        EXPECT_EQ(form::chosenLanguage(), c.chosen) << c.languageList << " / " << c.lang;
    }
    form::rememberLanguage(Language::sr);
    // The remembered choice is read before either variable, so sr wins whatever the environment
    // says.
    EXPECT_EQ(form::chosenLanguage(), Language::sr) << "the pupil's choice stands over the desktop's";
}

TEST_F(LanguageChoice, EachLanguageIsInstalledForQtAndForTheComputations)
{
    // One call sets language::current, the decimal separator, Qt's translations and what say
    // returns.
    form::useLanguage(Language::en);
    EXPECT_EQ(language::current(), Language::en);
    EXPECT_EQ(language::decimalSeparator(), '.');
    EXPECT_EQ(QCoreApplication::translate("Vjezbe", "Provjeri"), QStringLiteral("Check"));
    EXPECT_EQ(language::say("Vjezbe", "Provjeri"), "Check");
    form::useLanguage(Language::sr);
    EXPECT_EQ(QCoreApplication::translate("Vjezbe", "Provjeri"), QStringLiteral("Провјери"));
    form::useLanguage(Language::bs);
    EXPECT_EQ(language::decimalSeparator(), ',');
    EXPECT_EQ(QCoreApplication::translate("Vjezbe", "Provjeri"), QStringLiteral("Provjeri"));
    EXPECT_EQ(language::say("Vjezbe", "Provjeri"), "Provjeri");
}
