#pragma once

#include "form.h"
#include "series.h"

#include <array>
#include <optional>
#include <vector>

namespace vjezbe {

class WorkedSolution;

// The task window: one task of a series at a time, its answer checked, the working after a
// wrong one. The table gives each control its column; the rows a task uses are stacked under
// its sentence (and under the resistor of a colour task), so no task leaves a gap.
class Form2 : public form::Form {
    Q_OBJECT
public:
    Form2();

    // Starts a pass through a series, or through its missed tasks, at its first task.
    void begin(Practice practice);

    void Check_Click(); // Provjeri
    void Next_Click();  // Dalje
    void Band_Click();  // any of the four band lists: the resistor follows the picks

protected:
    // Closing the window leaves the series and goes back to the start window.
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
    void showHints(const std::vector<vjezbe::Hint>& hints);
    void showVerdict(const vjezbe::Verdict& verdict);
    std::vector<vjezbe::Answer> answers() const;
    void showResistor(const std::array<int, 4>& bands);
    std::vector<Row> allRows() const;

    std::optional<Practice> practice_;
    std::vector<std::vector<Row>> fieldRows_; // the rows of each field of the task shown

    form::Label* SeriesNumber;     // Serija 4711
    form::Label* Progress;         // Zadatak 3 od 10
    form::Label* Score;            // Tačno: 2 od 3
    form::Label* Task;             // the task's sentence
    form::PicturePanel* Resistor;  // the colour tasks' resistor
    form::Label* AnswerLabel;      // the single typed answer: its label,
    form::TextBox* Answer;         // its box,
    form::Label* Unit;             // its unit
    form::Label* Hint;             // and its hint
    form::Label* AnswerLabel1;     // I₁ =
    form::TextBox* Answer1;
    form::Label* Unit1;
    form::Label* Hint1;
    form::Label* AnswerLabel2;     // I₂ =
    form::TextBox* Answer2;
    form::Label* Unit2;
    form::Label* Hint2;
    form::Label* AnswerLabel3;     // I =
    form::TextBox* Answer3;
    form::Label* Unit3;
    form::Label* Hint3;
    form::Label* ToleranceLabel;   // Tolerancija:
    form::ComboBox* Tolerance;     // 5 %, 10 %, 20 %
    form::Label* ToleranceHint;
    form::Label* BandLabel1;       // 1. traka
    form::ComboBox* Band1;
    form::Label* BandsHint;        // beside the first band: one hint for all four
    form::Label* BandLabel2;
    form::ComboBox* Band2;
    form::Label* BandLabel3;
    form::ComboBox* Band3;
    form::Label* BandLabel4;
    form::ComboBox* Band4;
    form::Button* Check;           // Provjeri
    form::Button* Next;            // Dalje
    form::Label* Verdict;          // Tačno! or Netačno. Tačan odgovor: …
    WorkedSolution* Working;       // the worked solution after a wrong answer
};

} // namespace vjezbe
