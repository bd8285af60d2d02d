// The practice's computation in each language, through the translations built into the programs:
// the teacher's listing, and a task played with answers in the language's own forms.

#include "practice.h"
#include "translations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vjezbe;
using language::Language;

namespace {

// form::useLanguage changes the language for every later call; TearDown resets it to Bosnian so
// tests that expect Bosnian messages do not depend on the order tests run in.
class InLanguage : public ::testing::Test {
protected:
    void TearDown() override { form::useLanguage(Language::bs); }
};

// Joins the command's error lines, one per line, for the failure message.
std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

// "Vjezbe --rjesenja 4711 --teme 4 --nivo …", the level named in the language.
TEST_F(InLanguage, TheListingOfASeries)
{
    const struct {
        Language language;
        const char* level;
        std::vector<std::string> lines; // the heading, the topics, the blank line, task 1 and its answer
    } cases[] = {
        {Language::bs,
         "teško",
         {"Vježbe, serija 4711 (kod FV7553BQ): nivo teško, 10 zadataka", "Teme: 4. Kirchhoffova pravila", "",
          "1. Izvor napona U = 4\u00A0V napaja paralelno vezane otpornike R₁ = 56\u00A0kΩ i R₂ = 18\u00A0kΩ; "
          "izračunajte struje I₁, I₂ i I u mA na dvije decimale.",
          "   Odgovor: I₁ = 0,07\u00A0mA, I₂ = 0,22\u00A0mA, I = 0,29\u00A0mA"}},
        {Language::hr,
         "teško",
         {"Vježbe, serija 4711 (kod FV7553BQ): razina teško, 10 zadataka", "Teme: 4. Kirchhoffova pravila", "",
          "1. Izvor napona U = 4\u00A0V napaja paralelno spojene otpornike R₁ = 56\u00A0kΩ i R₂ = 18\u00A0kΩ; "
          "izračunajte struje I₁, I₂ i I u mA na dvije decimale.",
          "   Odgovor: I₁ = 0,07\u00A0mA, I₂ = 0,22\u00A0mA, I = 0,29\u00A0mA"}},
        {Language::sr,
         "тешко",
         {"Вјежбе, серија 4711 (код FV7553BQ): ниво тешко, 10 задатака", "Теме: 4. Кирхофова правила", "",
          "1. Извор напона U = 4\u00A0V напаја паралелно везане отпорнике R₁ = 56\u00A0kΩ и R₂ = 18\u00A0kΩ; "
          "израчунајте струје I₁, I₂ и I у mA на двије децимале.",
          "   Одговор: I₁ = 0,07\u00A0mA, I₂ = 0,22\u00A0mA, I = 0,29\u00A0mA"}},
        {Language::en,
         "hard",
         {"Practice, series 4711 (code FV7553BQ): level hard, 10 tasks", "Topics: 4. Kirchhoff's rules", "",
          "1. A voltage source U = 4\u00A0V supplies the resistors R₁ = 56\u00A0kΩ and R₂ = 18\u00A0kΩ connected in "
          "parallel; calculate the currents I₁, I₂ and I in mA to two decimal places.",
          "   Answer: I₁ = 0.07\u00A0mA, I₂ = 0.22\u00A0mA, I = 0.29\u00A0mA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(language::code(c.language));
        form::useLanguage(c.language);
        // The level is given in the language being tested, e.g. the Cyrillic word for Serbian.
        const CommandLine command = readCommandLine({"--rjesenja", "4711", "--teme", "4", "--nivo", c.level});
        // Status 0 means the listing was printed; otherwise the errors are shown to say why.
        ASSERT_EQ(command.status, 0) << joinedLines(command.errors);
        // Checked first, so that begin() + 5 in the next line stays inside the output.
        ASSERT_GE(command.output.size(), c.lines.size());
        // Only the first five lines are compared: the heading, the topics, the blank line, task 1
        // and its answer.
        EXPECT_EQ(std::vector<std::string>(command.output.begin(), command.output.begin() + 5), c.lines);
        // The Bosnian level names are the command line's own and work in every language.
        EXPECT_EQ(readCommandLine({"--rjesenja", "4711", "--teme", "4", "--nivo", "tesko"}).output, command.output);
    }
}

TEST_F(InLanguage, ATaskAnsweredInTheLanguagesForms)
{
    // Each case gives right answers in the language's own forms, the expected verdicts, and an
    // ambiguous number with the hint it must raise.
    const struct {
        Language language;
        std::vector<Answer> right;
        const char* correct;
        const char* wrong;
        const char* ambiguous; // an answer that reads as thousands and as a decimal
        const char* hint;
    } cases[] = {
        {Language::bs,
         {{"26,88"}, {"0.69"}, {"27,57 mA"}},
         "Tačno!",
         "Netačno. Tačan odgovor: I₁ = 26,88\u00A0mA, I₂ = 0,69\u00A0mA, I = 27,57\u00A0mA",
         "2.688",
         "Napišite broj bez tačke (2688) ili s decimalnim zarezom (2,688)."},
        {Language::hr,
         {{"26,88"}, {"0,69 mA"}, {"27,57"}},
         "Točno!",
         "Netočno. Točan odgovor: I₁ = 26,88\u00A0mA, I₂ = 0,69\u00A0mA, I = 27,57\u00A0mA",
         "2.688",
         "Napišite broj bez točke (2688) ili s decimalnim zarezom (2,688)."},
        {Language::sr,
         {{"26,88"}, {"0,69 мА"}, {"27,57"}},
         "Тачно!",
         "Нетачно. Тачан одговор: I₁ = 26,88\u00A0mA, I₂ = 0,69\u00A0mA, I = 27,57\u00A0mA",
         "2.688",
         "Напишите број без тачке (2688) или с децималним зарезом (2,688)."},
        {Language::en,
         {{"26.88"}, {"0.69 mA"}, {"0.02757 A"}},
         "Correct!",
         "Wrong. The correct answer: I₁ = 26.88\u00A0mA, I₂ = 0.69\u00A0mA, I = 27.57\u00A0mA",
         "2,688",
         "Write the number without the comma (2688) or with a decimal point (2.688)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(language::code(c.language));
        // The language is set before makeTask, since the task's text and its expected answers are
        // written in the language current when it is made.
        form::useLanguage(c.language);
        // A task is written in the language of its making.
        const Task task = makeTask(KirchhoffGiven{43, 1600, 62000}); // 26,88 mA, 0,69 mA, 27,57 mA
        // The right answers mix forms: with and without the unit, a decimal point in Bosnian, a
        // Cyrillic unit in Serbian, and amperes in English (0.02757 A is 27.57 mA).
        const Checked right = check(task, c.right);
        ASSERT_TRUE(std::holds_alternative<Verdict>(right));
        EXPECT_EQ(std::get<Verdict>(right).message, c.correct);

        // A wrong first answer gives the Wrong verdict, which spells out all three correct values
        // with no-break spaces before the units.
        const Checked wrong = check(task, {{"26"}, {"0,69"}, {"26,69"}});
        ASSERT_TRUE(std::holds_alternative<Verdict>(wrong));
        EXPECT_EQ(std::get<Verdict>(wrong).message, c.wrong);

        // With an ambiguous first answer, check returns hints instead of a verdict; only that
        // answer gets one, and the unambiguous "1" answers raise none.
        const Checked hinted = check(task, {{c.ambiguous}, {"1"}, {"1"}});
        ASSERT_TRUE(std::holds_alternative<std::vector<Hint>>(hinted));
        EXPECT_EQ(std::get<std::vector<Hint>>(hinted), (std::vector<Hint>{{0, c.hint}}));
    }
}
