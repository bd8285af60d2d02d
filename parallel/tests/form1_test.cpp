/*
 * Tests Form1 end to end with scripted prompts and boxes. WatchingDialogs stands in for the
 * program's dialogs and records what Label1 showed each time a prompt came. Each case starts its
 * own program and window, clicks UNOS once or more, then checks the totals seen along the run, the
 * final total, whether Label2 is shown, any box and the prompts' texts.
 */
#include "form1.h"
#include "testing.h"
#include "translations.h"
#include "wembro.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <optional>

using namespace wembro;
using form::isShown;
using form::testing::find;
using form::testing::ScriptedDialogs;

namespace {

// The prompts answered from a script (nullopt is Cancel), boxes and prompts recorded by
// ScriptedDialogs; besides, what Label1 showed as each prompt came, so every total along the
// run can be checked.
class WatchingDialogs final : public form::Dialogs {
public:
    // A missing answer in the script is played as Cancel.
    explicit WatchingDialogs(const std::deque<std::optional<QString>>& answers)
    {
        for (const std::optional<QString>& answer : answers) {
            if (answer)
                script.answer(*answer);
            else
                script.cancel();
        }
    }
    // Must be called before the first click, since prompt reads Label1 through total_.
    void watch(Form1& window) { total_ = find<form::Label>(window, "Label1"); }

    ScriptedDialogs script;
    QStringList totalsAtPrompts;

    void message(const QString& text, const QString& title) override { script.message(text, title); }
    QString prompt(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        // Recorded before answering, so entry i is the total after i answers; entry 0 is what
        // Label1 held before the run.
        totalsAtPrompts << total_->text();
        return script.prompt(prompt, title, defaultText);
    }
    bool question(const QString& text, const QString& title) override { return script.question(text, title); }

private:
    form::Label* total_ = nullptr;
    form::ScopedDialogs scope_{*this}; // made after the script's own, so it answers first
};

form::Label* label(Form1& window, const char* name) { return find<form::Label>(window, name); }
form::Button* command1(Form1& window) { return find<form::Button>(window, "Command1"); }

TEST(ParallelWindow, StartState)
{
    form::Program program{wembro::program};
    Form1& window = program.start<Form1>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.windowTitle(), "paralelni otpornici");
    EXPECT_EQ(window.size(), QSize(225, 234));
    EXPECT_EQ(command1(window)->text(), "UNOS");
    EXPECT_TRUE(command1(window)->hasFocus());
    EXPECT_EQ(label(window, "Label1")->text(), "");
    EXPECT_FALSE(isShown(label(window, "Label2")));
    const QString help = label(window, "Label3")->text();
    EXPECT_TRUE(help.startsWith("Mozete unijeti do 10 otpornika, ako vam dojadi kad god unesete 0 "
                                "ili prazan odgovor program ce se zaustaviti."));
}

TEST(ParallelWindow, RunsShowTheTotalAfterEveryAnswer)
{
    const std::optional<QString> cancel;
    const QString ten = "10";
    // One scripted run: totalShown is whether Label2 ends visible, message the one expected box
    // text, empty when none is expected.
    const struct {
        const char* guards;
        std::deque<std::optional<QString>> answers;
        QStringList totalsAtPrompts; // Label1 as each prompt came, one entry per prompt
        QString total;
        bool totalShown;
        QString message;
    } runs[] = {
        // clang-format off
        {"zero answer stops", {"2", "3", "0"}, {"", "2", "1.2"}, "1.2", true},
        {"empty answer stops", {"1", "2", ""}, {"", "1", "0.666666666666667"}, "0.666666666666667", true},
        {"cancel stops", {"3", "3", "3", cancel}, {"", "3", "1.5", "1"}, "1", true},
        {"ten answers and no eleventh prompt",
         {ten, ten, ten, ten, ten, ten, ten, ten, ten, ten, ten},
         {"", "10", "5", "3.33333333333333", "2.5", "2", "1.66666666666667", "1.42857142857143", "1.25",
          "1.11111111111111"},
         "1", true},
        {"first prompt cancelled", {cancel}, {""}, "", true},
        {"leading numbers, then no number", {"10k", "4om", "abc"}, {"", "10", "2.85714285714286"}, "2.85714285714286", true},
        {"the decimal comma pupils write", {"1,5", "1,5", ""}, {"", "1.5", "0.75"}, "0.75", true},
        {"reciprocals cancel", {"2", "-2", "5"}, {"", "2"}, "2", false,
         "Ukupni otpor se ne može izračunati: zbir recipročnih vrijednosti je nula."},
        {"answer beyond double", {"4", "1e400", "5"}, {"", "4"}, "4", false, "Uneseni broj je prevelik."},
        {"answer too close to zero", {"4", "1e-320", "5"}, {"", "4"}, "4", false, "Uneseni broj je premali: zbir recipročnih vrijednosti je prevelik."},
        {"the longest total, tiny", {"0.0000001234567", "3", ""}, {"", "1.234567E-07", "1.23456694919481E-07"}, "1.23456694919481E-07", true},
        {"the longest total, huge", {"-1.23456789012346E+300", ""}, {"", "-1.23456789012346E+300"}, "-1.23456789012346E+300", true},
        // clang-format on
    };
    // Each case gets new dialogs, program and window, so no total or script is carried over.
    for (const auto& run : runs) {
        SCOPED_TRACE(run.guards);
        WatchingDialogs dialogs(run.answers);
        form::Program program{wembro::program};
        Form1& window = program.start<Form1>();
        dialogs.watch(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        form::testing::click(command1(window));

        EXPECT_EQ(dialogs.totalsAtPrompts, run.totalsAtPrompts);
        form::Label* total = label(window, "Label1");
        EXPECT_EQ(total->text(), run.total);
        // An empty total has nothing to show, read or copy.
        if (!run.total.isEmpty()) {
            EXPECT_TRUE(form::testing::showsWhole(total, run.total)) << "on one line, inside the label";
            EXPECT_EQ(total->accessibleDescription(), run.total) << "screen readers get the number whole";
            // A pupil copies the total with the keyboard.
            QApplication::clipboard()->clear();
            total->setFocus();
            // Ctrl+A then Ctrl+C copy the whole text of the selectable label.
            QTest::keyClick(total, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(total, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QApplication::clipboard()->text(), run.total);
        }
        EXPECT_EQ(isShown(label(window, "Label2")), run.totalShown);
        if (run.message.isEmpty()) {
            EXPECT_TRUE(dialogs.script.boxes.empty());
        } else {
            ASSERT_EQ(dialogs.script.boxes.size(), 1u);
            EXPECT_EQ(dialogs.script.boxes[0].text, run.message);
            EXPECT_EQ(dialogs.script.boxes[0].title, "greska");
        }
        for (const auto& prompt : dialogs.script.prompts) {
            EXPECT_EQ(prompt.prompt, "otpornost");
            EXPECT_EQ(prompt.title, "Wembro");
            EXPECT_EQ(prompt.defaultText, "");
        }
        // A refusal is a handled box, not a failure, and the window stays open.
        EXPECT_EQ(program.unhandledFailures(), 0);
        EXPECT_FALSE(program.ended());
    }
}

TEST(ParallelWindow, NewRunKeepsThePreviousTotalUntilItsFirstValue)
{
    // First click: 2, -2 is the zero sum, refused. Second: 6, 3, 0 gives 1/(1/6 + 1/3) = 2. Third:
    // 4, then Cancel. Each click's first prompt sees the total left by the click before it.
    WatchingDialogs dialogs({"2", "-2", "6", "3", "0", "4", std::nullopt});
    form::Program program{wembro::program};
    Form1& window = program.start<Form1>();
    dialogs.watch(window);
    form::testing::click(command1(window)); // stops at the zero sum
    EXPECT_FALSE(isShown(label(window, "Label2")));
    form::testing::click(command1(window)); // 6, 3, 0
    EXPECT_EQ(label(window, "Label1")->text(), "2");
    EXPECT_TRUE(isShown(label(window, "Label2")));
    form::testing::click(command1(window)); // 4, Cancel
    EXPECT_EQ(dialogs.totalsAtPrompts, (QStringList{"", "2", "2", "6", "2", "2", "4"}));
    EXPECT_EQ(label(window, "Label1")->text(), "4");
    EXPECT_TRUE(isShown(label(window, "Label2")));
}

// In Croatian the window, the prompt and the refusals are Croatian; the total keeps its point.
TEST(ParallelWindowInCroatian, WordsAreTranslatedAndTheTotalKeepsItsForm)
{
    // Switches to Croatian for this test and back to Bosnian on leaving scope, even when an
    // assertion ends the test early.
    struct Croatian {
        Croatian() { form::useLanguage(language::Language::hr); }
        ~Croatian() { form::useLanguage(language::Language::bs); }
    } croatian;
    WatchingDialogs dialogs({"2", "3", "1e400"});
    form::Program program{wembro::program};
    Form1& window = program.start<Form1>();
    dialogs.watch(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.windowTitle(), "paralelni otpornici");
    EXPECT_EQ(command1(window)->accessibleName(), "Unos otpora");
    EXPECT_TRUE(label(window, "Label3")->text().startsWith("Možete unijeti do 10 otpornika; ako vam dosadi,"));

    form::testing::click(command1(window));
    ASSERT_FALSE(dialogs.script.prompts.empty());
    EXPECT_EQ(dialogs.script.prompts[0].prompt, "otpor");
    // 2 and 3 are accepted; the third answer, 1e400, is refused before any prompt after it.
    EXPECT_EQ(dialogs.totalsAtPrompts, (QStringList{"", "2", "1.2"}));
    ASSERT_EQ(dialogs.script.boxes.size(), 1u);
    EXPECT_EQ(dialogs.script.boxes[0].text, "Uneseni broj je prevelik.");
    EXPECT_EQ(dialogs.script.boxes[0].title, "pogreška");
    EXPECT_EQ(label(window, "Label2")->text(), "Ukupni otpor paralelnog spoja otpornika je:");
}

} // namespace
