#pragma once

#include "form.h"

namespace tavelo {

class Form1 : public form::Form {
    Q_OBJECT
public:
    Form1();

private:
    form::Label* Label1;
};

} // namespace tavelo
