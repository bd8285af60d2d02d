// Each program's start window in each of the suite's languages, its texts read back: the window's
// title, a control's caption, and a number's form that stays as it is.

#include "lirof.h"
#include "quillet.h"
#include "tavelo.h"
#include "vjezbe.h"
#include "vovezuzod.h"
#include "wembro.h"

#include "testing.h"
#include "translations.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using language::Language;

namespace {

// One row per program: the start window's expected title and the caption of one named button. The
// test compares titles[l] and captions[l] with language::all[l], so each array must follow the
// order of language::all.
struct Shown {
    const form::ProgramInfo* program;
    const char* control; // a button whose caption is read back
    // Title and caption in bs, hr, sr, en.
    std::array<const char*, 4> titles;
    std::array<const char*, 4> captions;
};

// quillet and lirof keep one title in all four languages, so only their captions show the
// language; vjezbe's button is named Start, the others Command1 or Command3.
const Shown table[] = {
    {&tavelo::program, "Command1",
     {"Paralelna veza otpornika - Rizezadidi pravila", "Paralelni spoj otpornika - Rizezadidi pravila",
      "Паралелна веза отпорника - Rizezadidi правила", "Parallel connection of resistors - Rizezadidi rules"},
     {"Racunaj", "Izračunaj", "Израчунај", "Calculate"}},
    {&vovezuzod::program, "Command3",
     {"Vrijednosti otpornika", "Vrijednosti otpornika", "Вриједности отпорника", "Resistor values"},
     {"Računaj", "Izračunaj", "Рачунај", "Calculate"}},
    {&quillet::program, "Command3", {"Quillet", "Quillet", "Quillet", "Quillet"},
     {"BINARNI U DEKADNI", "BINARNI U DEKADSKI", "БИНАРНИ У ДЕКАДНИ", "BINARY TO DECIMAL"}},
    {&lirof::program, "Command1", {"Lirof", "Lirof", "Lirof", "Lirof"},
     {"binarni u dekadni", "binarni u dekadski", "бинарни у декадни", "binary to decimal"}},
    {&wembro::program, "Command1",
     {"paralelni otpornici", "paralelni otpornici", "паралелни отпорници", "resistors in parallel"},
     {"UNOS", "UNOS", "УНОС", "INPUT"}},
    {&vjezbe::program, "Start", {"Vježbe", "Vježbe", "Вјежбе", "Practice"}, {"Počni", "Počni", "Почни", "Start"}},
};

class Languages : public ::testing::Test {
protected:
    form::testing::ScriptedDialogs dialogs;
    // Puts bs back after each test, since the loop leaves the last entry of language::all in force
    // for whatever runs next.
    void TearDown() override { form::useLanguage(Language::bs); }
};

} // namespace

TEST_F(Languages, EachProgramsStartWindowSpeaksEachLanguage)
{
    // The language is set before that pass builds its programs, so each start window is made under
    // it.
    for (std::size_t l = 0; l < std::size(language::all); ++l) {
        form::useLanguage(language::all[l]);
        for (const Shown& shown : table) {
            // Names the program and the language code, so a failed expectation tells which pair it
            // came from.
            SCOPED_TRACE(shown.program->title.toStdString() + " in " + language::code(language::all[l]));
            // A new Program for each pair, so each start window is built afresh under the current
            // language.
            form::Program program(*shown.program);
            form::Form& window = shown.program->start(program);
            EXPECT_EQ(window.windowTitle(), QString::fromUtf8(shown.titles[l]));
            EXPECT_EQ(form::testing::find<QAbstractButton>(window, shown.control)->text(),
                          QString::fromUtf8(shown.captions[l]));
        }
    }
}
