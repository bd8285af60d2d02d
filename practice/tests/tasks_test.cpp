/*
 * Tests how tasks are built and how answers are checked. makeTask turns a Given (a base
 * conversion, resistor colour bands, a parallel resistor pair or set, or a two-branch circuit)
 * into a task with a sentence, a right answer and worked lines. check compares typed answers with
 * a task and returns either a Verdict or a list of Hints. Table-driven cases compare the shown
 * text after its no-break spaces become plain blanks. Further cases cover rounding to the asked
 * decimals, answers in other units, per-field results and malformed or out-of-range input.
 */
#include "tasks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace vjezbe;

namespace {

// A shown text with its no-break spaces (between a number and its unit) as plain blanks.
std::string plain(std::string text)
{
    // In UTF-8 the no-break space is two bytes, so two bytes are replaced by one blank. The search
    // resumes at the blank just written, which cannot match again.
    for (std::size_t at = text.find("\u00A0"); at != std::string::npos; at = text.find("\u00A0", at))
        text.replace(at, 2, " ");
    return text;
}

std::vector<std::string> texts(const std::vector<WorkedLine>& lines)
{
    std::vector<std::string> shown;
    for (const WorkedLine& line : lines)
        shown.push_back(plain(line.text));
    return shown;
}

// Wraps each text as an answer with an empty pick list, for tasks answered by typing.
std::vector<Answer> typed(std::vector<std::string> texts)
{
    std::vector<Answer> answers;
    for (std::string& text : texts)
        answers.push_back({std::move(text), {}});
    return answers;
}

// Bands 4, 7, ×100, gold: 4,7 kΩ ± 5 %.
constexpr BandPicks yellowVioletRedGold{4, 7, 2, 0};

TEST(Task, SentencesStateEveryNumber)
{
    // A whole result such as 6 Ω ∥ 3 Ω = 2 Ω is asked without a unit or decimals. A result that is
    // not whole asks for the total's unit and two decimals. For example, 27 ∥ 189 = 5103/216 =
    // 23,625 Ω rounds up to 23,63. In the circuit case, 13 V / 1,6 kΩ = 8,125 mA gives 8,13 and
    // the total 14,625 mA gives 14,63.
    const struct {
        const char* guards;
        Given given;
        const char* sentence;
        const char* rightAnswer;
    } cases[] = {
        {"binary into decimal", ConversionGiven{2, true, 11}, "Pretvorite binarni broj 1011 u dekadni.", "11"},
        {"decimal into hexadecimal, letters as the lesson writes them", ConversionGiven{16, false, 123},
         "Pretvorite dekadni broj 123 u heksadecimalni.", "7B"},
        {"octal into decimal", ConversionGiven{8, true, 511}, "Pretvorite oktalni broj 777 u dekadni.", "511"},
        {"colours to value", ColourGiven{true, yellowVioletRedGold},
         "Odredite vrijednost i toleranciju otpornika s trakama žuta, ljubičasta, crvena i zlatna.", "4,7 kΩ, 5 %"},
        {"value to colours", ColourGiven{false, {4, 7, 11, 2}},
         "Odaberite boje traka otpornika od 0,47 Ω s tolerancijom od 20 %.", "žuta, ljubičasta, srebrna, bez boje"},
        {"friendly parallel pair", ParallelGiven{{6, 3}},
         "Izračunajte ukupni otpor paralelne veze otpornika od 6 Ω i 3 Ω.", "2 Ω"},
        {"mixed units ask for the total's unit and two decimals", ParallelGiven{{4700, 10000, 470}},
         "Izračunajte ukupni otpor paralelne veze otpornika od 4,7 kΩ, 10 kΩ i 470 Ω, u Ω na dvije decimale.",
         "409,76 Ω"},
        {"a total exactly halfway rounds up", ParallelGiven{{27, 189}},
         "Izračunajte ukupni otpor paralelne veze otpornika od 27 Ω i 189 Ω, u Ω na dvije decimale.", "23,63 Ω"},
        {"a total in ohms though every resistor is in kilo-ohms", ParallelGiven{{15000, 4300, 1800, 1100}},
         "Izračunajte ukupni otpor paralelne veze otpornika od 15 kΩ, 4,3 kΩ, 1,8 kΩ i 1,1 kΩ, u Ω na dvije "
         "decimale.",
         "566,93 Ω"},
        {"kilo-ohm total", ParallelGiven{{4700, 10000}},
         "Izračunajte ukupni otpor paralelne veze otpornika od 4,7 kΩ i 10 kΩ, u kΩ na dvije decimale.", "3,20 kΩ"},
        {"whole currents", KirchhoffGiven{12, 4, 6},
         "Izvor napona U = 12 V napaja paralelno vezane otpornike R₁ = 4 Ω i R₂ = 6 Ω; izračunajte struje "
         "I₁, I₂ i I.",
         "I₁ = 3 A, I₂ = 2 A, I = 5 A"},
        {"milliamperes to two decimals", KirchhoffGiven{12, 2200, 10000},
         "Izvor napona U = 12 V napaja paralelno vezane otpornike R₁ = 2,2 kΩ i R₂ = 10 kΩ; izračunajte "
         "struje I₁, "
         "I₂ i I u mA na dvije decimale.",
         "I₁ = 5,45 mA, I₂ = 1,20 mA, I = 6,65 mA"},
        {"a branch current exactly halfway, and asked decimals written", KirchhoffGiven{13, 1600, 2000},
         "Izvor napona U = 13 V napaja paralelno vezane otpornike R₁ = 1,6 kΩ i R₂ = 2 kΩ; izračunajte struje "
         "I₁, I₂ i I u mA na dvije decimale.",
         "I₁ = 8,13 mA, I₂ = 6,50 mA, I = 14,63 mA"},
    };
    // SCOPED_TRACE labels any failure with the rule that the case guards.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guards);
        const Task task = makeTask(c.given);
        // Compared through plain() so the expected strings can use ordinary spaces.
        EXPECT_EQ(plain(task.sentence), c.sentence);
        EXPECT_EQ(plain(task.rightAnswer), c.rightAnswer);
    }
}

TEST(Task, WorkedSolutionsInTheSuitesForms)
{
    // Examples of the forms: 123 : 16 = 7 remainder 11, written B, then 7 : 16 = 0 remainder 7,
    // and the remainders read upwards give 7B. For 4,7 kΩ ∥ 1 MΩ, the second value is rewritten as
    // 1000 kΩ, and 1/4,7 + 1/1000 ≈ 0,213766. For 470 Ω ∥ 10000 Ω, over 470000 the sum is 1000 +
    // 47, and 470000/1047 ≈ 448,90.
    const struct {
        const char* guards;
        Given given;
        std::vector<std::string> lines;
    } cases[] = {
        {"weighted sum as the lesson writes it",
         ConversionGiven{2, true, 11},
         {"1011(2) = 1 × 2³ + 0 × 2² + 1 × 2¹ + 1 × 2⁰", "1011(2) = 1 × 8 + 0 × 4 + 1 × 2 + 1 × 1",
          "1011(2) = 8 + 0 + 2 + 1", "1011(2) = 11(10)"}},
        {"a letter digit's value as an equation, never as a base",
         ConversionGiven{16, true, 299},
         {"12B(16) = 1 × 16² + 2 × 16¹ + B × 16⁰", "Slovo B je cifra 11: B = 11.",
          "12B(16) = 1 × 256 + 2 × 16 + 11 × 1", "12B(16) = 256 + 32 + 11", "12B(16) = 299(10)"}},
        {"chain of divisions with the letter explained",
         ConversionGiven{16, false, 123},
         {"123(10) = X(16)", "123 : 16 = 7 (11)", "7 : 16 = 0 (7)", "U ovom sistemu broj 11 mijenja se slovom B.",
          "Ostatke prepišemo odozdo prema gore.", "Broj je:", "7B"}},
        {"binary chain",
         ConversionGiven{2, false, 6},
         {"6(10) = X(2)", "6 : 2 = 3 (0)", "3 : 2 = 1 (1)", "1 : 2 = 0 (1)", "Ostatke prepišemo odozdo prema gore.",
          "Broj je:", "110"}},
        {"two digits times the multiplier, and the tolerance",
         ColourGiven{true, yellowVioletRedGold},
         {"1. i 2. traka: žuta = 4, ljubičasta = 7", "3. traka: crvena = × 100", "4. traka: zlatna = 5 %",
          "R = 47 × 100 Ω = 4700 Ω = 4,7 kΩ, tolerancija 5 %"}},
        {"a silver multiplier",
         ColourGiven{false, {4, 7, 11, 2}},
         {"1. i 2. traka: žuta = 4, ljubičasta = 7", "3. traka: srebrna = × 0,01", "4. traka: bez boje = 20 %",
          "R = 47 × 0,01 Ω = 0,47 Ω, tolerancija 20 %"}},
        {"whole ohms over one denominator",
         ParallelGiven{{6, 3}},
         {"1/R = 1/R₁ + 1/R₂", "1/R = 1/(6 Ω) + 1/(3 Ω)", "1/R = (1 + 2)/(6 Ω) = 3/(6 Ω) = 1/(2 Ω)", "R = 2 Ω"}},
        {"mixed units written in the total's unit",
         ParallelGiven{{4700, 1000000}},
         {"1/R = 1/R₁ + 1/R₂", "1/R = 1/(4,7 kΩ) + 1/(1 MΩ)", "1/R = 1/(4,7 kΩ) + 1/(1000 kΩ)", "1/R ≈ 0,213766 1/kΩ",
          "R ≈ 4,68 kΩ"}},
        {"whole ohms in mixed units still over one denominator",
         ParallelGiven{{470, 10000}},
         {"1/R = 1/R₁ + 1/R₂", "1/R = 1/(470 Ω) + 1/(10 kΩ)", "1/R = 1/(470 Ω) + 1/(10000 Ω)",
          "1/R = (1000 + 47)/(470000 Ω) = 1047/(470000 Ω)", "R ≈ 448,90 Ω"}},
        {"Ohm's law per branch, then the current rule",
         KirchhoffGiven{12, 4, 6},
         {"I₁ = U / R₁ = 12 V / 4 Ω = 3 A", "I₂ = U / R₂ = 12 V / 6 Ω = 2 A", "I = I₁ + I₂ = 3 A + 2 A = 5 A"}},
        {"rounded currents",
         KirchhoffGiven{10, 3, 7},
         {"I₁ = U / R₁ = 10 V / 3 Ω ≈ 3,33 A", "I₂ = U / R₂ = 10 V / 7 Ω ≈ 1,43 A",
          "I = I₁ + I₂ = 3,33 A + 1,43 A ≈ 4,76 A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guards);
        // Compared line by line after plain(), so both a line's text and the number of lines must
        // match.
        EXPECT_EQ(texts(makeTask(c.given).working), c.lines);
    }
}

TEST(Check, VerdictsAndTheWorkingAfterAWrongAnswer)
{
    const Task task = makeTask(ConversionGiven{2, true, 11});
    // Blanks around the answer and a leading zero do not stop " 011 " from matching 11.
    const Checked right = check(task, typed({" 011 "}));
    ASSERT_TRUE(std::holds_alternative<Verdict>(right));
    EXPECT_TRUE(std::get<Verdict>(right).right);
    EXPECT_EQ(std::get<Verdict>(right).message, "Tačno!");
    // A right verdict carries no working; a wrong one carries the task's full working.
    EXPECT_TRUE(std::get<Verdict>(right).working.empty());

    const Checked wrong = check(task, typed({"13"}));
    ASSERT_TRUE(std::holds_alternative<Verdict>(wrong));
    EXPECT_FALSE(std::get<Verdict>(wrong).right);
    EXPECT_EQ(std::get<Verdict>(wrong).message, "Netačno. Tačan odgovor: 11");
    EXPECT_EQ(std::get<Verdict>(wrong).working, task.working);
}

TEST(Check, MalformedAnswersGetHintsBesideTheirBoxes)
{
    const Task circuit = makeTask(KirchhoffGiven{12, 4, 6});
    // Hints carry the index of the box they belong to. The valid first box gets none, "dva" at
    // index 1 is not a number, and the empty box at index 2 asks for an answer.
    const Checked checked = check(circuit, typed({"3", "dva", ""}));
    ASSERT_TRUE(std::holds_alternative<std::vector<Hint>>(checked));
    EXPECT_EQ(std::get<std::vector<Hint>>(checked),
              (std::vector<Hint>{{1, "Upišite broj, npr. 0,25 ili 250 mA."}, {2, "Upišite odgovor."}}));

    const Task hexadecimal = makeTask(ConversionGiven{16, false, 123});
    EXPECT_EQ(std::get<std::vector<Hint>>(check(hexadecimal, typed({"7G"}))),
              (std::vector<Hint>{{0, "Heksadecimalni broj ima samo cifre od 0 do 9 i slova od A do F."}}));

    // Missing answers and picks outside the lists are hints too, not crashes.
    EXPECT_TRUE(std::holds_alternative<std::vector<Hint>>(check(circuit, {})));
    // The hint's third member is the index of the pick list to correct. A pick of 12 in the third
    // list lies outside it.
    const Task colours = makeTask(ColourGiven{false, yellowVioletRedGold});
    // The hint names the first list to correct: here the third, whose pick lies outside it.
    EXPECT_EQ(std::get<std::vector<Hint>>(check(colours, {{"", {4, 7, 12, 0}}})),
              (std::vector<Hint>{{0, "Odaberite boje sve četiri trake.", 2}}));
    const Task value = makeTask(ColourGiven{true, yellowVioletRedGold});
    // "4k7" gets no hint; the tolerance pick of -1 at index 1 does.
    EXPECT_EQ(std::get<std::vector<Hint>>(check(value, {{"4k7", {}}, {"", {-1}}})),
              (std::vector<Hint>{{1, "Odaberite toleranciju."}}));
}

TEST(Check, OneCodingOfTheValueWithNoBlackFirstBand)
{
    // 4 kΩ: 4, 0, ×100. Black, 4, ×1000 codes the same number but the first band is the first
    // significant digit; the working says so first.
    const Task task = makeTask(ColourGiven{false, {4, 0, 2, 1}});
    // Each call checks one set of four picks and expects a Verdict. Picks are two digits, the
    // multiplier's index and the tolerance's index: {4, 0, 2, 1} is 40 × 100 Ω at 10 %.
    const auto verdict = [&](std::vector<int> picks) { return std::get<Verdict>(check(task, {{"", picks}})); };
    EXPECT_TRUE(verdict({4, 0, 2, 1}).right);
    EXPECT_FALSE(verdict({4, 0, 2, 0}).right); // gold is 5 %, not 10 %
    // A wrong second digit, then a wrong multiplier, with everything else as in the right answer.
    EXPECT_FALSE(verdict({4, 1, 2, 1}).right);
    EXPECT_FALSE(verdict({4, 0, 3, 1}).right);
    // 04 × 1000 is also 4000 Ω, yet the answer is wrong, and the working starts with a note about
    // the black first band.
    const Verdict black = verdict({0, 4, 3, 1});
    EXPECT_FALSE(black.right);
    ASSERT_FALSE(black.working.empty());
    EXPECT_EQ(black.working.front().text,
              "Prva traka nikad nije crna: ona je prva značajna cifra, a broj ne počinje nulom.");
    EXPECT_EQ(std::vector<WorkedLine>(black.working.begin() + 1, black.working.end()), task.working);
    EXPECT_EQ(verdict({4, 1, 2, 1}).working, task.working); // the note only where it applies
}

TEST(Check, RoundedAnswersAgainstSchoolRounding)
{
    // 27 Ω ∥ 189 Ω is exactly 23,625 Ω, asked in Ω to two decimals: 23,63.
    const Task task = makeTask(ParallelGiven{{27, 189}});
    const struct {
        const char* typed;
        // When right is unset, the case expects a single hint for box 0 instead of a verdict.
        std::optional<bool> right; // none: a hint
        const char* hint = "";
    } cases[] = {
        {"23,63", true},
        {"23,625", true},     // the exact value
        {"23,6250 Ω", true},  // more decimals than asked, still exact
        {"23,629", true},     // more decimals that round to the answer
        {"0,02363 kΩ", true}, // another unit, as finely written
        {"23,62", false},     // the half rounded down
        {"23,635", false},    // rounds to 23,64
        {"23,6", false},      // too coarse in the asked unit: a wrong answer, not a hint
        {"24", false},
        {"0,024 kΩ", std::nullopt, "Napišite odgovor u Ω na dvije decimale."},
        {"0,02 kΩ", std::nullopt, "Napišite odgovor u Ω na dvije decimale."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Checked checked = check(task, typed({c.typed}));
        if (c.right) {
            ASSERT_TRUE(std::holds_alternative<Verdict>(checked));
            EXPECT_EQ(std::get<Verdict>(checked).right, *c.right);
        } else {
            EXPECT_EQ(std::get<std::vector<Hint>>(checked), (std::vector<Hint>{{0, c.hint}}));
        }
    }
    // A value given exactly needs no decimals, in any unit: 6 ∥ 3 is 2 Ω, and 1 kΩ ∥ 1 kΩ is 0,5 kΩ.
    EXPECT_TRUE(std::get<Verdict>(check(makeTask(ParallelGiven{{6, 3}}), typed({"2,0"}))).right);
    EXPECT_TRUE(std::get<Verdict>(check(makeTask(ParallelGiven{{1000, 1000}}), typed({"0,5 kΩ"}))).right);
    // "8,00 mA" asked: 8 mA written without decimals is the value itself.
    const Task circuit = makeTask(KirchhoffGiven{16, 2000, 3000});
    EXPECT_EQ(plain(circuit.rightAnswer), "I₁ = 8,00 mA, I₂ = 5,33 mA, I = 13,33 mA");
    EXPECT_TRUE(std::get<Verdict>(check(circuit, typed({"8", "5,33", "13,33"}))).right);
}

TEST(Check, TotalCurrentAsTheSumOfThePupilsOwnBranchCurrents)
{
    // 5 V on 6 Ω and 12 Ω: 0.8333 A + 0.41667 A = 1.25 A. Branch currents closer than two
    // decimals are right, and so is their own sum as the total, though 1.2497 A is not I.
    const Task task = makeTask(KirchhoffGiven{5, 6, 12});
    // fieldsRight gives one result per box, in the order of I₁, I₂ and I.
    const auto right = [&](std::vector<std::string> answers) {
        return std::get<Verdict>(check(task, typed(std::move(answers)))).fieldsRight;
    };
    // A dot is accepted as the decimal mark.
    EXPECT_EQ(right({"0.83", "0.42", "1.25"}), (std::vector<bool>{true, true, true}));
    // 0,833 + 0,4167 = 1,2497, which is accepted as the pupil's own sum though it rounds to 1,25
    // only loosely.
    EXPECT_EQ(right({"0.833", "0.4167", "1.2497"}), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(right({"0.833", "0.4167", "1.26"}), (std::vector<bool>{true, true, false}));
    // 0,8 is too coarse for I₁. The total 1,22 equals 0,8 + 0,42 but is still marked wrong,
    // alongside the wrong first branch.
    EXPECT_EQ(right({"0.8", "0.42", "1.22"}), (std::vector<bool>{false, true, false}));
}

} // namespace
