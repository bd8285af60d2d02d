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

    // The band values chosen so far; they are what "Računaj" reads.
    std::int16_t FirstDigit = 0;
    std::int16_t SecondDigit = 0;
    double Multiplier = 0;
    std::int16_t TolerancePercent = 0;

    form::Label* Label8;
    form::Shape* Shape6;
    form::Button* Command4;
    form::Label* Label1;
    form::Label* Label2;
    form::Label* Label3;
    form::Label* Label4;
    form::ComboBox* Combo1;
    form::ComboBox* Combo2;
    form::ComboBox* Combo3;
    form::ComboBox* Combo4;
    form::Button* Command3;
    form::Shape* Shape1;
    form::Shape* Shape2;
    form::Shape* Shape3;
    form::Shape* Shape4;
    form::Shape* Shape5;
    form::Label* Label5;
    form::TextBox* Text1;
    form::ComboBox* Combo5;
    form::Label* Label7;
    form::ComboBox* Combo6;
    form::Button* Command1;
    form::Button* Command2;
    form::Button* Command5;
    form::Label* Label6;
};

} // namespace vovezuzod
