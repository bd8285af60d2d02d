/*
 * Declares Form1, the lesson's start window, built on form::Form.
 */
#pragma once

#include "form.h"

namespace lirof {

class Form1 : public form::Form {
    Q_OBJECT
public:
    Form1();

private:
    form::Label* Label1;
};

} // namespace lirof
