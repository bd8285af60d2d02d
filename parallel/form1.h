#pragma once

#include "form.h"

namespace wembro {

// The small window: one button starts a run of prompts, the label shows the parallel total.
class Form1 : public form::Form {
    Q_OBJECT
public:
    Form1();

    void Command1_Click(); // UNOS

    form::Image* Image1;
    form::PicturePanel* Picture1;
    form::Button* Command1;
    form::Label* Label2;
    form::Label* Label1;
    form::Label* Label3;
};

} // namespace wembro
