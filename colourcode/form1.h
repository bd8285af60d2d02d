#pragma once

#include "form.h"

#include <cstdint>

namespace vovezuzod {

// The main window: the drawn resistor, its four band lists, and both directions of conversion.
class Form1 : public form::Form {
    Q_OBJECT
public:
    Form1();

    void Form_Load() override;
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

private:
    // The band values chosen so far; they are what "Računaj" reads.
    std::int16_t FirstDigit = 0;
    std::int16_t SecondDigit = 0;
    double Multiplier = 0;
    std::int16_t TolerancePercent = 0;
    // Tests read these values, which no control shows, and plant ones no list can give.
    friend struct FormLevelValues;

    form::Label* Label8;    // heading "Obilježavanje otpornika"
    form::Shape* Shape6;    // frame of the heading
    form::Button* Command4; // book: opens the information window
    form::Label* Label1;    // "1. cifra", over band list 1
    form::Label* Label2;    // "2. cifra", over band list 2
    form::Label* Label3;    // "dekadni faktor", over band list 3
    form::Label* Label4;    // "tolerancija", over band list 4
    form::ComboBox* Combo1; // band 1: first digit
    form::ComboBox* Combo2; // band 2: second digit
    form::ComboBox* Combo3; // band 3: multiplier
    form::ComboBox* Combo4; // band 4: tolerance
    form::Button* Command3; // "Računaj": bands to value
    form::Shape* Shape1;    // resistor body
    form::Shape* Shape2;    // band 1
    form::Shape* Shape3;    // band 2
    form::Shape* Shape4;    // band 3
    form::Shape* Shape5;    // band 4
    form::Label* Label5;    // result sentence
    form::TextBox* Text1;   // typed value
    form::ComboBox* Combo5; // unit of the typed value
    form::Label* Label7;    // "Tolerancija ", before the tolerance list
    form::ComboBox* Combo6; // tolerance of the typed value
    form::Button* Command1; // opens the value entry
    form::Button* Command2; // "Prikaži": value to bands
    form::Button* Command5; // "Izlaz"
    form::Label* Label6;    // credit line
};

} // namespace vovezuzod
