#pragma once

#include "form.h"

namespace quillet {

struct Expansion;
struct Divisions;

// The converter's one window: four panels on one spot, their selectors, and the status strip.
class Form1 : public form::Form {
    Q_OBJECT
public:
    Form1();
    void Form_Load() override;

private:
    // Panel selectors.
    void Command3_Click();
    void Command4_Click();
    void Command7_Click();
    void Command8_Click();
    // Conversions.
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void Command6_Click();
    // Focus prompts.
    void Command1_GotFocus();
    void Command2_GotFocus();
    void Command3_GotFocus();
    void Command4_GotFocus();
    void Command5_GotFocus();
    void Command6_GotFocus();
    void Command7_GotFocus();
    void Command8_GotFocus();
    void Text1_GotFocus();
    void Text2_GotFocus();
    void Text3_GotFocus();
    void Text4_GotFocus();

    void choosePanel(form::Frame* panel, form::Label* result, form::TextBox* input);
    void selectorPrompt(const form::Image* formula);
    bool showExpansion(const Expansion& expansion, form::Label* heading, form::Label* result,
                       const QString& message);
    void showDivisions(const Divisions& divisions, form::Label* heading, form::Label* result);

    form::PicturePanel* Picture1;
    form::Label* Label15;
    form::Image* Image2;
    form::Label* Label13;
    form::Button* Command3;
    form::Button* Command4;
    form::Button* Command7;
    form::Button* Command8;
    form::Frame* Frame1;
    form::Label* Label1;
    form::TextBox* Text1;
    form::Button* Command1;
    form::Label* Label3;
    form::Label* Label2;
    form::Frame* Frame2;
    form::Label* Label5;
    form::TextBox* Text2;
    form::Button* Command2;
    form::Label* Label6;
    form::Label* Label7;
    form::Frame* Frame3;
    form::Label* Label9;
    form::TextBox* Text3;
    form::Button* Command5;
    form::Label* Label8;
    form::Label* Label4;
    form::Frame* Frame4;
    form::Label* Label12;
    form::TextBox* Text4;
    form::Button* Command6;
    form::Label* Label11;
    form::Label* Label10;
    form::Image* Image5;
    form::Image* Image1;
    form::Image* Image3;
    form::Image* Image4;
};

} // namespace quillet
