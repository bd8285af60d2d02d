#pragma once

#include "form.h"

#include "series.h"
#include <QCoreApplication>

#include <array>
#include <optional>
#include <vector>

namespace vjezbe {

class WorkedSolution;

// The task window: one task of a series at a time, its answer checked, the working after a
// wrong one. The table gives each control its column; the rows a task uses are stacked under
// its sentence (and under the resistor of a colour task), so no task leaves a gap.
class Form2 : public form::Form {
    Q_DECLARE_TR_FUNCTIONS(Vjezbe)

public:
    Form2();

    // Starts a pass through a series, or through its missed tasks, at its first task.
    void begin(Practice practice);
    // Makes the series the settings decide and shows it here in place of `leaving`; where the
    // settings are refused, their message is shown instead and nothing changes.
    static void startSeries(const SeriesSettings& settings, form::Form& leaving);

    void Check_Click(); // Provjeri
    void Next_Click();  // Dalje
    void Band_Click();  // any of the four band lists: the resistor follows the picks

protected:
    // Closing the window leaves the series, once the pupil agrees, and goes back to the start window.
    void closeEvent(QCloseEvent* event) override;

private:
    // One answer row: the field's label, its box or list, the unit after a box, the hint beside it.
    struct Row {
        form::Label* label = nullptr;
        QWidget* input = nullptr;
        form::Label* unit = nullptr;
        form::Label* hint = nullptr;
    };

    void showTask();
    void takeRows(const vjezbe::Task& task);
    void stackRows(const vjezbe::Task& task);
    void showHints(const std::vector<vjezbe::Hint>& hints);
    void showVerdict(const vjezbe::Verdict& verdict);
    std::vector<vjezbe::Answer> answers() const;
    void showResistor(const std::array<int, 4>& bands);
    std::vector<Row> allRows() const;

    std::optional<Practice> practice_;
    std::vector<std::vector<Row>> fieldRows_; // the rows of each field of the task shown

    form::Label* SeriesNumber;    // Serija 4711
    form::Label* Progress;        // Zadatak 3 od 10
    form::Label* Score;           // Tačno: 2 od 3, always in sight
    form::Label* Task;            // the task's sentence, stating every number
    form::PicturePanel* Resistor; // the colour tasks' resistor, its colours named for a screen reader
    form::Label* AnswerLabel;     // the label before the single typed answer: R =, Dekadni broj:
    form::TextBox* Answer;        // the single typed answer
    form::Label* Unit;            // its unit: Ω, kΩ, MΩ; none for digits
    form::Label* Hint;            // how to correct it, or whether it was right
    form::Label* AnswerLabel1;    // I₁ =, where a task asks for three values
    form::TextBox* Answer1;       // the first of three typed answers
    form::Label* Unit1;           // its unit: A or mA
    form::Label* Hint1;           // its hint or mark
    form::Label* AnswerLabel2;    // I₂ =
    form::TextBox* Answer2;       // the second of three
    form::Label* Unit2;           // its unit
    form::Label* Hint2;           // its hint or mark
    form::Label* AnswerLabel3;    // I =
    form::TextBox* Answer3;       // the third of three
    form::Label* Unit3;           // its unit
    form::Label* Hint3;           // its hint or mark
    form::Label* ToleranceLabel;  // Tolerancija:
    form::ComboBox* Tolerance;    // 5 %, 10 %, 20 %
    form::Label* ToleranceHint;   // Odaberite toleranciju., or its mark
    form::Label* BandLabel1;      // 1. traka:
    form::ComboBox* Band1;        // the first band's colour
    form::Label* BandsHint;       // one hint or mark for all four, beside the band it speaks of
    form::Label* BandLabel2;      // 2. traka:
    form::ComboBox* Band2;        // the second band's colour
    form::Label* BandLabel3;      // 3. traka:
    form::ComboBox* Band3;        // the multiplier band's colour
    form::Label* BandLabel4;      // 4. traka:
    form::ComboBox* Band4;        // the tolerance band's colour
    form::Button* Check;          // Provjeri
    form::Button* Next;           // Dalje, in Provjeri's place once the answer has its verdict
    form::Label* Verdict;         // Tačno! or Netačno. Tačan odgovor: …
    WorkedSolution* Working;      // the worked solution after a wrong answer
};

} // namespace vjezbe
