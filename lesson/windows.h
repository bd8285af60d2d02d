#pragma once

// The eight windows of the lesson. Each constructor lays out its controls as one table; the
// handlers only show, hide and highlight.

#include "form.h"

namespace lirof {

// The start page and menu.
class Form1 : public form::Form {
    Q_OBJECT
public:
    Form1();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

private:
    void highlight(form::Button* opened);

    form::PicturePanel* Picture1; // the general formula
    form::Label* Label1;          // what the formula is
    form::Label* Label2;          // how to read it
    form::Label* Label3;          // check it on a decimal number
    form::PicturePanel* Picture2; // the check of 124
    form::Label* Label4;          // other systems alike
    form::Button* Command1;       // binarni u dekadni
    form::Button* Command2;       // oktalni u dekadni
    form::Button* Command3;       // hexadecimalni u dekadni
    form::Button* Command4;       // the menu out of decimal
    form::Button* Command5;       // NE ZANIMA ME: the end
    form::Label* Label5;          // who prepared the lesson
};

// Binary into decimal.
class MDIForm1 : public form::Form {
    Q_OBJECT
public:
    MDIForm1();

    void Command1_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Null until built: the window resizes itself before its controls exist.
    form::PicturePanel* Picture1 = nullptr; // the worked example, along the top
    form::Button* Command1 = nullptr;       // NAZAD
    form::PicturePanel* Picture2 = nullptr; // the strip below it
    form::Label* Label1 = nullptr;          // the binary digits
};

// Octal into decimal.
class Dialog : public form::Form {
    Q_OBJECT
public:
    Dialog();

    void OKButton_Click();

private:
    form::Button* OKButton;       // NAZAD
    form::PicturePanel* Picture1; // the worked example
    form::Label* Label1;          // the octal digits
};

// Hexadecimal into decimal.
class Dialog1 : public form::Form {
    Q_OBJECT
public:
    Dialog1();

    void OKButton_Click();

private:
    form::Button* OKButton;       // NAZAD
    form::PicturePanel* Picture1; // the worked example
    form::Label* Label1;          // the hexadecimal digits
};

// The menu out of decimal.
class Dialog2 : public form::Form {
    Q_OBJECT
public:
    Dialog2();

    void OKButton_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    void highlight(form::Button* opened);

    form::Button* OKButton; // DEKADNI U BINARNI
    form::Button* Command1; // DEKADNI U OKTALNI
    form::Button* Command2; // DEKADNI U HEKSADECIMALNI
    form::Button* Command3; // NAZAD
};

// Decimal into binary.
class Form2 : public form::Form {
    Q_OBJECT
public:
    Form2();

    void Command1_Click();

private:
    form::PicturePanel* Picture1; // the worked division
    form::Button* Command1;       // NAZAD
};

// Decimal into octal.
class Dialog3 : public form::Form {
    Q_OBJECT
public:
    Dialog3();

    void OKButton_Click();

private:
    form::Button* OKButton;       // NAZAD
    form::PicturePanel* Picture1; // the worked division
};

// Decimal into hexadecimal; its label is the lesson's closing message.
class Dialog4 : public form::Form {
    Q_OBJECT
public:
    Dialog4();

    void OKButton_Click();
    void OKButton_GotFocus();

private:
    form::Button* OKButton;       // NAZAD
    form::PicturePanel* Picture1; // the worked division
    form::Label* Label1;          // the closing message
};

} // namespace lirof
