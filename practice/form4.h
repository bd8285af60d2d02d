#pragma once

#include "code.h"
#include "form.h"

#include "worksheet.h"
#include <QCoreApplication>

#include <array>
#include <optional>

namespace vjezbe {

// Radni listovi: worksheets for groups A to F, each with its own code from the start window's
// settings, printed, previewed or saved as PDF, with or without the answer key.
class Form4 : public form::Form {
    Q_DECLARE_TR_FUNCTIONS(Vjezbe)

public:
    Form4();

    // Opens on the start window's settings: group A takes them, the others their group codes.
    void open(const SeriesSettings& first);
    // The groups, codes and key as `old`, the window this one replaces, had them.
    void takeOver(const Form4& old);

    void Groups_Click();  // how many groups: shows that many code boxes
    void Preview_Click(); // Pregled
    void Print_Click();   // Štampaj…
    void SavePdf_Click(); // Sačuvaj PDF…
    void Close_Click();   // Zatvori

private:
    // The groups' series from their codes; none, with the message shown and the focus on the
    // code at fault, where a code is not one.
    std::optional<WorksheetRequest> request();
    int groupCount() const;

    form::Label* Intro;                                    // what a group is
    form::Label* GroupsLabel;                              // Broj grupa:
    form::ChoiceList* Groups;                              // 1 to 6
    form::CheckBox* WithKey;                               // Dodaj rješenja
    std::array<form::Label*, largestGroupCount> CodeLabel; // Grupa A: … Grupa F:
    std::array<form::TextBox*, largestGroupCount> Code;    // Code1 … Code6: each group's code, editable
    form::Button* Preview;                                 // Pregled
    form::Button* Print;                                   // Štampaj…
    form::Button* SavePdf;                                 // Sačuvaj PDF…
    form::Button* Close;                                   // Zatvori
    form::Label* Status;                                   // what was last saved or printed
};

} // namespace vjezbe
