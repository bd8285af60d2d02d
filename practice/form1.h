#pragma once

#include "form.h"

#include <QCoreApplication>

#include "series.h"

#include <array>

namespace vjezbe {

// Who practises, as typed in the start window; either may be empty.
struct PupilEntry {
    QString name;
    QString className;
};

// The start window: the topics, the level, the length and the number of a series.
class Form1 : public form::Form {
    Q_DECLARE_TR_FUNCTIONS(Vjezbe)

public:
    Form1();

    void Start_Click();      // Počni
    void Worksheets_Click(); // Radni listovi…
    void Exit_Click();       // Izlaz
    void Results_Click();    // Moji rezultati

    // The name and class typed, trimmed; remembered for the next run as a series starts.
    PupilEntry pupil() const;
    void Series_Change();  // a typed code sets the settings it carries
    void Language_Click(); // Jezik: remembered for the suite, and this program speaks it at once

private:
    // The topics, level and length the window shows, with the number.
    SeriesSettings shownSettings(std::uint32_t number) const;
    // The settings the window shows; the number as the series box gives it, `drawn` for an empty
    // box. Refused with the box's or the settings' message.
    form::Outcome<SeriesSettings> chosenSettings(std::uint32_t drawn) const;
    void showSettings(const SeriesSettings& settings);
    void showCode(); // beneath the series box: the code of what is chosen
    void rememberPupil() const;
    // What the pupil typed and chose in `old`, the window this one replaces.
    void takeOver(const Form1& old);

    form::Label* Intro;                   // what the program does and how a series starts
    form::Frame* Topics;                  // Teme
    std::array<form::CheckBox*, 7> Topic; // Topic1 to Topic7, in the order of the topics' table
    form::Label* LevelLabel;              // Nivo:
    form::ChoiceList* Level;              // lako, srednje, teško
    form::Label* LengthLabel;             // Broj zadataka:
    form::ChoiceList* Length;             // 5, 10, 20
    form::Label* SeriesLabel;             // Broj serije:
    form::TextBox* Series;                // the series number or code; empty draws a new one
    form::Label* SeriesNote;              // the code of the chosen series, or what an empty box does
    form::Button* Start;                  // Počni
    form::Button* Exit;                   // Izlaz
    form::Button* Worksheets;             // Radni listovi…
    form::Label* PupilNameLabel;          // Ime i prezime:
    form::TextBox* PupilName;             // optional
    form::Label* PupilClassLabel;         // Razred:
    form::TextBox* PupilClass;            // optional
    form::Button* Results;                // Moji rezultati
    form::Label* LanguageLabel;           // Jezik:
    form::ChoiceList* Language;           // the suite's languages, each by its own name
    bool showingCode_ = false;            // a typed code's settings are being shown
};

} // namespace vjezbe
