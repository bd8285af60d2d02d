#include "form1.h"
#include "testing.h"
#include "wembro.h"

#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <optional>

using namespace wembro;
using form::isShown;

namespace {

// Answers the prompts from a script (nullopt is Cancel) and notes what Label1 showed when
// each prompt came, so every total along the run can be checked.
class PromptScript final : public form::Dialogs {
public:
    PromptScript(std::deque<std::optional<QString>> answers)
        : answers_(std::move(answers))
    {
    }
    void watch(Form1& window) { window_ = &window; }

    struct Prompt {
        QString prompt;
        QString title;
        QString defaultText;
        QString totalShown;
    };
    std::vector<Prompt> prompts;
    std::vector<std::pair<QString, QString>> boxes; // text, title

    void message(const QString& text, const QString& title) override { boxes.emplace_back(text, title); }
    QString prompt(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        prompts.push_back({prompt, title, defaultText, window_->Label1->text()});
        if (answers_.empty())
            return {};
        const std::optional<QString> next = answers_.front();
        answers_.pop_front();
        return next.value_or(QString());
    }

private:
    std::deque<std::optional<QString>> answers_;
    Form1* window_ = nullptr;
    form::ScopedDialogs scope_{*this};
};

QStringList totalsAtPrompts(const PromptScript& script)
{
    QStringList totals;
    for (const auto& prompt : script.prompts)
        totals << prompt.totalShown;
    return totals;
}

TEST(ParallelWindow, StartState)
{
    form::Program program{wembro::program};
    Form1& window = program.start<Form1>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.windowTitle(), "paralelni otpornici");
    EXPECT_EQ(window.size(), QSize(225, 234));
    EXPECT_EQ(window.Command1->text(), "UNOS");
    EXPECT_TRUE(window.Command1->hasFocus());
    EXPECT_EQ(window.Label1->text(), "");
    EXPECT_FALSE(isShown(window.Label2));
    EXPECT_TRUE(window.Label3->text().startsWith("Mozete unijeti do 10 otpornika, ako vam dojadi kad god unesete 0 "
                                                 "ili prazan odgovor program ce se zaustaviti."));
}

TEST(ParallelWindow, RunsShowTheTotalAfterEveryAnswer)
{
    const std::optional<QString> cancel;
    const QString ten = "10";
    const struct {
        const char* guards;
        std::deque<std::optional<QString>> answers;
        QStringList totalsAtPrompts; // Label1 as each prompt came, one entry per prompt
        QString total;
        bool totalShown;
        QString message;
    } runs[] = {
        {"zero answer stops", {"2", "3", "0"}, {"", "2", "1.2"}, "1.2", true},
        {"empty answer stops", {"1", "2", ""}, {"", "1", "0.666666666666667"}, "0.666666666666667", true},
        {"cancel stops", {"3", "3", "3", cancel}, {"", "3", "1.5", "1"}, "1", true},
        {"ten answers and no eleventh prompt",
         {ten, ten, ten, ten, ten, ten, ten, ten, ten, ten, ten},
         {"", "10", "5", "3.33333333333333", "2.5", "2", "1.66666666666667", "1.42857142857143", "1.25",
          "1.11111111111111"},
         "1", true},
        {"first prompt cancelled", {cancel}, {""}, "", true},
        {"leading numbers, then no number", {"10k", "4,7", "abc"}, {"", "10", "2.85714285714286"}, "2.85714285714286", true},
        {"reciprocals cancel", {"2", "-2", "5"}, {"", "2"}, "2", false,
         "Ukupni otpor se ne može izračunati: zbir recipročnih vrijednosti je nula."},
        {"answer beyond double", {"4", "1e400", "5"}, {"", "4"}, "4", false, "Uneseni broj je prevelik."},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.guards);
        PromptScript script(run.answers);
        form::Program program{wembro::program};
        Form1& window = program.start<Form1>();
        script.watch(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        form::testing::click(window.Command1);

        EXPECT_EQ(totalsAtPrompts(script), run.totalsAtPrompts);
        EXPECT_EQ(window.Label1->text(), run.total);
        EXPECT_EQ(isShown(window.Label2), run.totalShown);
        if (run.message.isEmpty()) {
            EXPECT_TRUE(script.boxes.empty());
        } else {
            ASSERT_EQ(script.boxes.size(), 1u);
            EXPECT_EQ(script.boxes[0].first, run.message);
            EXPECT_EQ(script.boxes[0].second, "greska");
        }
        for (const auto& prompt : script.prompts) {
            EXPECT_EQ(prompt.prompt, "otpornost");
            EXPECT_EQ(prompt.title, "Wembro");
            EXPECT_EQ(prompt.defaultText, "");
        }
        EXPECT_EQ(program.unhandledFailures(), 0);
        EXPECT_FALSE(program.ended());
    }
}

TEST(ParallelWindow, NewRunKeepsThePreviousTotalUntilItsFirstValue)
{
    PromptScript script({"2", "-2", "6", "3", "0", "4", std::nullopt});
    form::Program program{wembro::program};
    Form1& window = program.start<Form1>();
    script.watch(window);
    form::testing::click(window.Command1); // stops at the zero sum
    EXPECT_FALSE(isShown(window.Label2));
    form::testing::click(window.Command1); // 6, 3, 0
    EXPECT_EQ(window.Label1->text(), "2");
    EXPECT_TRUE(isShown(window.Label2));
    form::testing::click(window.Command1); // 4, Cancel
    EXPECT_EQ(totalsAtPrompts(script), (QStringList{"", "2", "2", "6", "2", "2", "4"}));
    EXPECT_EQ(window.Label1->text(), "4");
    EXPECT_TRUE(isShown(window.Label2));
}

} // namespace
