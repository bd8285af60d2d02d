#pragma once

#include "form.h"

namespace wembro {

// The small window: one button starts a run of prompts, the label shows the parallel total.
class Form1 : public form::Form {
    Q_OBJECT
public:
    Form1();

    void Command1_Click(); // UNOS

private:
    form::Image* Image1;          // the credit line
    form::PicturePanel* Picture1; // a banded resistor
    form::Button* Command1;       // UNOS: asks for the resistances
    form::Label* Label2;          // the heading of the total, shown once a run ends well
    form::Label* Label1;          // the total resistance
    form::Label* Label3;          // how to use the program
};

} // namespace wembro
