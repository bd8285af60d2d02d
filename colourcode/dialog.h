#pragma once

#include "form.h"

namespace vovezuzod {

// The information window: what the program is for, in one paragraph.
class Dialog : public form::Form {
    Q_OBJECT
public:
    Dialog();

    void OKButton_Click();

private:
    form::Label* Label1;    // the paragraph
    form::Button* OKButton; // hides the window
};

} // namespace vovezuzod
