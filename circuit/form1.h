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

    form::Image* Image1;
    form::Image* Image2;
    form::Frame* Frame1;
    form::Frame* Frame2;
    form::Line* Line1;
    form::Label* Label1;
    form::Label* Label2;
    form::PicturePanel* Picture1;
    form::PicturePanel* Picture2;
    form::PicturePanel* Picture17;
    form::PicturePanel* Picture3;
    form::PicturePanel* Picture4;
    form::PicturePanel* Picture5;
    form::PicturePanel* Picture6;
    form::PicturePanel* Picture7;
    form::PicturePanel* Picture8;
    form::PicturePanel* Picture10;
    form::PicturePanel* Picture12;
    form::PicturePanel* Picture9;
    form::PicturePanel* Picture13;
    form::PicturePanel* Picture11;
    form::PicturePanel* Picture14;
    form::PicturePanel* Picture16;
    form::PicturePanel* Picture15;
    form::TextBox* Text1;
    form::TextBox* Text2;
    form::TextBox* Text3;
    form::TextBox* Text4;
    form::TextBox* Text5;
    form::TextBox* Text6;
    form::TextBox* Text7;
    form::Button* Command1;
    form::Button* Command2;
    form::Button* Command3;
};

} // namespace tavelo
