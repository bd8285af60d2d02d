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

    // The panel selectors: each shows its panel, emptied, and hides the others.
    void Command3_Click();
    void Command3_GotFocus();
    void Command4_Click();
    void Command4_GotFocus();
    void Command7_Click();
    void Command7_GotFocus();
    void Command8_Click();
    void Command8_GotFocus();
    // The panels: a box to type into, then Računaj.
    void Text1_GotFocus();
    void Command1_Click();
    void Command1_GotFocus();
    void Text2_GotFocus();
    void Command2_Click();
    void Command2_GotFocus();
    void Text3_GotFocus();
    void Command5_Click();
    void Command5_GotFocus();
    void Text4_GotFocus();
    void Command6_Click();
    void Command6_GotFocus();

private:
    void choosePanel(form::Frame* panel, form::Label* result, form::TextBox* input);
    void selectorPrompt(const form::Image* formula);
    bool showExpansion(const Expansion& expansion, form::Label* heading, form::Label* result);
    void showDivisions(const Divisions& divisions, form::Label* heading, form::Label* result);

    form::PicturePanel* Picture1; // the status strip
    form::Label* Label15;         // its prompt for the control in focus
    form::Image* Image2;          // its credit banner
    form::Label* Label13;         // its date
    form::Button* Command3;       // BINARNI U DEKADNI
    form::Button* Command4;       // DEKADNI U BINARNI
    form::Button* Command7;       // OKTALNI U DEKADNI
    form::Button* Command8;       // DEKADNI U OKTALNI
    form::Frame* Frame1;          // binary to decimal
    form::Label* Label1;          // its instruction
    form::TextBox* Text1;         // binary digits
    form::Button* Command1;       // Računaj
    form::Label* Label3;          // DEKADNA VRIJEDNOST JE:
    form::Label* Label2;          // the decimal value
    form::Frame* Frame2;          // decimal to binary
    form::Label* Label5;          // its instruction
    form::TextBox* Text2;         // a decimal number
    form::Button* Command2;       // Računaj
    form::Label* Label6;          // BINARNA VRIJEDNOST JE:
    form::Label* Label7;          // the binary digits
    form::Frame* Frame3;          // octal to decimal
    form::Label* Label9;          // its instruction
    form::TextBox* Text3;         // octal digits
    form::Button* Command5;       // Računaj
    form::Label* Label8;          // DEKADNA VRIJEDNOST JE:
    form::Label* Label4;          // the decimal value
    form::Frame* Frame4;          // decimal to octal
    form::Label* Label12;         // its instruction
    form::TextBox* Text4;         // a decimal number
    form::Button* Command6;       // Računaj
    form::Label* Label11;         // OKTALNA VRIJEDNOST JE:
    form::Label* Label10;         // the octal digits
    form::Image* Image5;          // the flag, where no panel is chosen
    form::Image* Image1;          // the arrow: read the remainders from the bottom up
    form::Image* Image3;          // the binary formula
    form::Image* Image4;          // the octal formula
};

} // namespace quillet
