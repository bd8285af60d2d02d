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

    form::PicturePanel* Picture1;
    form::Label* Label1;
    form::Label* Label2;
    form::Label* Label3;
    form::PicturePanel* Picture2;
    form::Label* Label4;
    form::Button* Command1;
    form::Button* Command2;
    form::Button* Command3;
    form::Button* Command4;
    form::Button* Command5;
    form::Label* Label5;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void highlight(form::Button* opened);
};

// Binary into decimal.
class MDIForm1 : public form::Form {
    Q_OBJECT
public:
    MDIForm1();

    // Null until built: the window resizes itself before its controls exist.
    form::PicturePanel* Picture1 = nullptr;
    form::Button* Command1 = nullptr;
    form::PicturePanel* Picture2 = nullptr;
    form::Label* Label1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Command1_Click();
};

// Octal into decimal.
class Dialog : public form::Form {
    Q_OBJECT
public:
    Dialog();

    form::Button* OKButton;
    form::PicturePanel* Picture1;
    form::Label* Label1;

private:
    void OKButton_Click();
};

// Hexadecimal into decimal.
class Dialog1 : public form::Form {
    Q_OBJECT
public:
    Dialog1();

    form::Button* OKButton;
    form::PicturePanel* Picture1;
    form::Label* Label1;

private:
    void OKButton_Click();
};

// The menu out of decimal.
class Dialog2 : public form::Form {
    Q_OBJECT
public:
    Dialog2();

    form::Button* OKButton;
    form::Button* Command1;
    form::Button* Command2;
    form::Button* Command3;

private:
    void OKButton_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void highlight(form::Button* opened);
};

// Decimal into binary.
class Form2 : public form::Form {
    Q_OBJECT
public:
    Form2();

    form::PicturePanel* Picture1;
    form::Button* Command1;

private:
    void Command1_Click();
};

// Decimal into octal.
class Dialog3 : public form::Form {
    Q_OBJECT
public:
    Dialog3();

    form::Button* OKButton;
    form::PicturePanel* Picture1;

private:
    void OKButton_Click();
};

// Decimal into hexadecimal; its label is the lesson's closing message.
class Dialog4 : public form::Form {
    Q_OBJECT
public:
    Dialog4();

    form::Button* OKButton;
    form::PicturePanel* Picture1;
    form::Label* Label1;

private:
    void OKButton_Click();
    void OKButton_GotFocus();
};

} // namespace lirof
