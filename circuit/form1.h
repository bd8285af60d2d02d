#pragma once

#include "form.h"

namespace tavelo {

// The circuit window: three inputs, four results, the circuit drawing and the two rules.
class Form1 : public form::Form {
    Q_OBJECT
public:
    Form1();

    void Command1_Click(); // Racunaj
    void Command2_Click(); // Reset
    void Command3_Click(); // Izlaz

private:
    // Results hidden and the switch open; the inputs stay as they are.
    void showInputState();

    form::Image* Image1;           // the circuit, switch open
    form::Image* Image2;           // the circuit, switch closed
    form::Frame* Frame1;           // Podaci: the inputs and results
    form::Frame* Frame2;           // beneath the buttons
    form::Line* Line1;             // between the inputs and the results
    form::Label* Label1;           // the rule of the total resistance, in words
    form::Label* Label2;           // the rule of the total current, in words
    form::PicturePanel* Picture1;  // 1/R = 1/R1 + 1/R2
    form::PicturePanel* Picture2;  // I = I1 + I2
    form::PicturePanel* Picture17; // the credit line
    form::PicturePanel* Picture3;  // U =
    form::PicturePanel* Picture4;  // [V]
    form::PicturePanel* Picture5;  // R1 =
    form::PicturePanel* Picture6;  // [Ω] of R1
    form::PicturePanel* Picture7;  // R2 =
    form::PicturePanel* Picture8;  // [Ω] of R2
    form::PicturePanel* Picture10; // I =
    form::PicturePanel* Picture12; // [A] of I
    form::PicturePanel* Picture9;  // I1 =
    form::PicturePanel* Picture13; // [A] of I1
    form::PicturePanel* Picture11; // I2 =
    form::PicturePanel* Picture14; // [A] of I2
    form::PicturePanel* Picture16; // R =
    form::PicturePanel* Picture15; // [Ω] of R
    form::TextBox* Text1;          // U in volts
    form::TextBox* Text2;          // R1 in ohms
    form::TextBox* Text3;          // R2 in ohms
    form::TextBox* Text4;          // I in amperes, a result
    form::TextBox* Text5;          // I1 in amperes, a result
    form::TextBox* Text6;          // I2 in amperes, a result
    form::TextBox* Text7;          // R in ohms, a result
    form::Button* Command1;        // Racunaj
    form::Button* Command2;        // Reset
    form::Button* Command3;        // Izlaz
};

} // namespace tavelo
