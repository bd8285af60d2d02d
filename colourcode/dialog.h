#pragma once

#include "form.h"

namespace vovezuzod {

// The information window: what the program is for, in one paragraph.
class Dialog : public form::Form {
    Q_OBJECT
public:
    Dialog();

    void OKButton_Click();

    form::Label* Label1;
    form::Button* OKButton;
};

} // namespace vovezuzod
