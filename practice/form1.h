#pragma once

#include "form.h"

#include <array>

namespace vjezbe {

// The start window: the topics, the level, the length and the number of a series.
class Form1 : public form::Form {
    Q_OBJECT
public:
    Form1();

    void Start_Click(); // Počni
    void Exit_Click();  // Izlaz

private:
    form::Label* Intro;                   // what the program does and how a series starts
    form::Frame* Topics;                  // Teme
    std::array<form::CheckBox*, 7> Topic; // Topic1 to Topic7, in the order of the topics' table
    form::Label* LevelLabel;              // Nivo:
    form::ChoiceList* Level;              // lako, srednje, teško
    form::Label* LengthLabel;             // Broj zadataka:
    form::ChoiceList* Length;             // 5, 10, 20
    form::Label* SeriesLabel;             // Broj serije:
    form::TextBox* Series;                // the series number; empty draws a new one
    form::Label* SeriesNote;              // what an empty or a shared number does
    form::Button* Start;                  // Počni
    form::Button* Exit;                   // Izlaz
};

} // namespace vjezbe
