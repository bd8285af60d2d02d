/*
 * Builds and runs the converter's main window: a status strip at the bottom, four selector
 * buttons, four panels stacked in one place (binary to decimal, decimal to binary, octal to
 * decimal, decimal to octal), the flag beneath them, the remainder arrow and two formula images. A
 * selector's click goes through choosePanel, which shows one panel, hides the others and clears
 * the printed column. A compute button reads its panel's text box, passes the text to expandDigits
 * or divideRepeatedly and hands the result to showExpansion or showDivisions; these print the
 * working after cls and report a refusal in a message box. Focus handlers rewrite the status
 * instruction, and the selectors' handlers also choose which formula image shows.
 */
#include "form1.h"

#include "conversion.h"
#include "dialogs.h"
#include "drawings.h"
#include "program.h"

#include <QCoreApplication>

namespace quillet {

using namespace form;

namespace {
// The window's texts, filed under the program's name for its translators (a window's own tr()
// would file them under its C++ class).
struct Texts {
    // Only the macro's static tr() is used; Texts has no other member.
    Q_DECLARE_TR_FUNCTIONS(Quillet)
};
} // namespace

namespace {
// The background of the instruction and date labels in the status strip.
const QColor olive(64, 64, 0);
} // namespace

// The working is printed in the free column left of the panels.
// clang-format off
Form1::Form1()
    : Form({.name = "Form1", .caption = "Quillet", .width = 10830, .height = 5400, .kind = WindowKind::Main, .centred = true, .font = msSansSerif(12), .icon = programIcon(), .printWidth = 3240})
// clang-format on
{
    // One picture value, set on all four compute buttons after construction.
    const Picture compute = computePicture();
    // Taken from the window's palette, so the selectors' face follows the platform's highlight
    // colour.
    const QColor highlight = palette().color(QPalette::Highlight);
    const QFont heading = arial(12, Bold);
    // The larger bold face for what the pupil types and for the results.
    const QFont digits = msSansSerif(13.5, Bold);

    // clang-format off
    Picture1 = make<PicturePanel>(this, {.name = "Picture1", .place = {0, 4920, 10750, 460}, .accessible = Texts::tr("Statusna traka")});
    // Label15's caption is the instruction; every focus handler below rewrites it.
    Label15 = make<Label>(Picture1, {.name = "Label15", .place = {0, 0, 3855, 375}, .accessible = Texts::tr("Uputa"), .font = heading, .foreground = Qt::white, .background = olive, .alignment = Qt::AlignCenter, .bordered = true});
    Image2 = make<Image>(Picture1, {.name = "Image2", .place = {3840, 0, 4935, 375}, .accessible = Texts::tr("Autori programa"), .description = "® Razvojni tim ®", .picture = creditBanner()});
    // Empty until Form_Load fills it with today's short date.
    Label13 = make<Label>(Picture1, {.name = "Label13", .place = {8760, 0, 1935, 375}, .accessible = Texts::tr("Današnji datum"), .foreground = QColor(255, 255, 192), .background = olive, .alignment = Qt::AlignCenter, .bordered = true});
    // The four selectors: the left column converts into decimal, the right column out of it.
    Command3 = make<Button>(this, {.name = "Command3", .place = {3480, 3360, 3255, 375}, .text = Texts::tr("BINARNI U DEKADNI"), .font = arial(12)});
    Command4 = make<Button>(this, {.name = "Command4", .place = {7080, 3360, 3015, 375}, .text = Texts::tr("DEKADNI U BINARNI"), .font = arial(12)});
    Command7 = make<Button>(this, {.name = "Command7", .place = {3480, 3840, 3255, 375}, .text = Texts::tr("OKTALNI U DEKADNI"), .font = arial(12)});
    Command8 = make<Button>(this, {.name = "Command8", .place = {7080, 3840, 3015, 375}, .text = Texts::tr("DEKADNI U OKTALNI"), .font = arial(12)});

    // A translated instruction longer than its line is drawn smaller rather than cut.
    Frame1 = make<Frame>(this, {.name = "Frame1", .place = {3240, 480, 7455, 2775}, .text = Texts::tr("BINARNI U DEKADNI BROJ"), .visible = false});
    Label1 = make<Label>(Frame1, {.name = "Label1", .place = {120, 360, 6735, 375}, .text = Texts::tr("UNESITE BINARNI BROJ (max 16 cifara) ZA KONVERZIJU"), .font = heading, .shrinksToFit = true});
    // At most sixteen characters, the count the heading names; a 16-digit binary number is at most
    // 65535.
    Text1 = make<TextBox>(Frame1, {.name = "Text1", .place = {120, 960, 4215, 615}, .accessible = Texts::tr("Binarni broj"), .font = digits, .typingLimit = 16});
    // No text of its own: the compute picture set below is its face, and the accessible name
    // speaks for it.
    Command1 = make<Button>(Frame1, {.name = "Command1", .place = {4560, 840, 2655, 855}, .accessible = Texts::tr("Računaj")});
    // Heading and result stay hidden until a computation shows them; the result sizes itself to
    // its text and can be selected for copying.
    Label3 = make<Label>(Frame1, {.name = "Label3", .place = {120, 1920, 3315, 300}, .text = Texts::tr("DEKADNA VRIJEDNOST JE:"), .sizedToText = true, .visible = false});
    Label2 = make<Label>(Frame1, {.name = "Label2", .place = {3480, 1800, 165, 420}, .accessible = Texts::tr("Dekadna vrijednost"), .font = digits, .bordered = true, .sizedToText = true, .selectable = true, .visible = false});

    // All four panels share one place, so only one may be visible at a time; choosePanel keeps it
    // that way.
    Frame2 = make<Frame>(this, {.name = "Frame2", .place = {3240, 480, 7455, 2775}, .text = Texts::tr("DEKADNI U BINARNI BROJ"), .visible = false});
    Label5 = make<Label>(Frame2, {.name = "Label5", .place = {120, 360, 6975, 375}, .text = Texts::tr("UNESITE DEKADNI BROJ (manji od 1024)  ZA KONVERZIJU"), .font = heading, .shrinksToFit = true});
    // Five characters allow up to 99999, but divideRepeatedly refuses binary digits past the
    // 32-bit whole-number range: 1023 gives 1111111111 and fits, while 1024 gives 10000000000 and
    // is refused.
    Text2 = make<TextBox>(Frame2, {.name = "Text2", .place = {240, 840, 2175, 615}, .accessible = Texts::tr("Dekadni broj"), .font = digits, .typingLimit = 5});
    Command2 = make<Button>(Frame2, {.name = "Command2", .place = {3480, 720, 2655, 855}, .accessible = Texts::tr("Računaj")});
    Label6 = make<Label>(Frame2, {.name = "Label6", .place = {240, 2040, 3195, 300}, .text = Texts::tr("BINARNA VRIJEDNOST JE:"), .sizedToText = true, .visible = false});
    Label7 = make<Label>(Frame2, {.name = "Label7", .place = {3480, 1920, 165, 420}, .accessible = Texts::tr("Binarna vrijednost"), .font = digits, .bordered = true, .sizedToText = true, .selectable = true, .visible = false});

    Frame3 = make<Frame>(this, {.name = "Frame3", .place = {3240, 480, 7455, 2775}, .text = Texts::tr("OKTALNI U DEKADNI BROJ"), .visible = false});
    Label9 = make<Label>(Frame3, {.name = "Label9", .place = {120, 360, 6975, 375}, .text = Texts::tr("UNESITE OKTALNI BROJ  ZA KONVERZIJU"), .font = heading, .shrinksToFit = true});
    // The same limit of 16 as the binary input, though octal digits reach far larger values.
    Text3 = make<TextBox>(Frame3, {.name = "Text3", .place = {120, 960, 4215, 615}, .accessible = Texts::tr("Oktalni broj"), .font = digits, .typingLimit = 16});
    Command5 = make<Button>(Frame3, {.name = "Command5", .place = {4560, 840, 2655, 855}, .accessible = Texts::tr("Računaj")});
    Label8 = make<Label>(Frame3, {.name = "Label8", .place = {120, 1920, 3315, 300}, .text = Texts::tr("DEKADNA VRIJEDNOST JE:"), .sizedToText = true, .visible = false});
    Label4 = make<Label>(Frame3, {.name = "Label4", .place = {3480, 1800, 165, 420}, .accessible = Texts::tr("Dekadna vrijednost"), .font = digits, .bordered = true, .sizedToText = true, .selectable = true, .visible = false});

    Frame4 = make<Frame>(this, {.name = "Frame4", .place = {3240, 480, 7455, 2775}, .text = Texts::tr("DEKADNI U OKTALNI BROJ"), .visible = false});
    Label12 = make<Label>(Frame4, {.name = "Label12", .place = {120, 360, 6975, 375}, .text = Texts::tr("UNESITE DEKADNI BROJ (manji od 1024)  ZA KONVERZIJU"), .font = heading, .shrinksToFit = true});
    // Decimal to octal stays inside the digit limits: 99999 becomes 303237.
    Text4 = make<TextBox>(Frame4, {.name = "Text4", .place = {240, 840, 2175, 615}, .accessible = Texts::tr("Dekadni broj"), .font = digits, .typingLimit = 5});
    Command6 = make<Button>(Frame4, {.name = "Command6", .place = {3480, 720, 2655, 855}, .accessible = Texts::tr("Računaj")});
    // The heading names the octal result, not a binary one.
    Label11 = make<Label>(Frame4, {.name = "Label11", .place = {240, 2040, 3195, 300}, .text = Texts::tr("OKTALNA VRIJEDNOST JE:"), .sizedToText = true, .visible = false});
    Label10 = make<Label>(Frame4, {.name = "Label10", .place = {3480, 1920, 165, 420}, .accessible = Texts::tr("Oktalna vrijednost"), .font = digits, .bordered = true, .sizedToText = true, .selectable = true, .visible = false});

    // The flag fills the panels' area and shows until a panel is first chosen and covers it.
    Image5 = make<Image>(this, {.name = "Image5", .place = {3720, 480, 6135, 2775}, .accessible = Texts::tr("Zastava"), .description = Texts::tr("Zastava Bosne i Hercegovine: plavo polje, žuti trokut i niz bijelih zvijezda"), .picture = flagPicture()});
    // The remainder arrow stands in the column left of the panels, hidden until showDivisions has
    // a number in range.
    Image1 = make<Image>(this, {.name = "Image1", .place = {2760, 0, 495, 3615}, .accessible = Texts::tr("Strelica ostataka"), .description = Texts::tr("Strelica prema gore: prepišemo ostatke odozdo prema gore"), .picture = remainderArrow(), .visible = false});
    // The formulas end where the status strip ends: drawn to fit their box, they are seen whole.
    Image3 = make<Image>(this, {.name = "Image3", .place = {1560, 4320, 9190, 495}, .accessible = Texts::tr("Formula binarnog broja"), .description = Texts::tr("X(2) u X(10) = a(n) puta 2 na n−1 + ... + a(3) puta 2 na 2 + a(2) puta 2 na 1 + a(1) puta 2 na 0, a su cifre binarnog broja"), .picture = formulaPicture(2), .visible = false});
    // Both formula images start hidden; only the focus handlers below show them.
    Image4 = make<Image>(this, {.name = "Image4", .place = {1200, 4320, 9550, 495}, .accessible = Texts::tr("Formula oktalnog broja"), .description = Texts::tr("X(8) u X(10) = a(n) puta 8 na n−1 + ... + a(3) puta 8 na 2 + a(2) puta 8 na 1 + a(1) puta 8 na 0, a su cifre oktalnog broja"), .picture = formulaPicture(8), .visible = false});
    // clang-format on

    // What a row does not hold: the selectors' face, the compute buttons' picture, the panels' caption.
    for (Button* selector : {Command3, Command4, Command7, Command8})
        selector->setFaceColour(highlight);
    for (Button* computeButton : {Command1, Command2, Command5, Command6})
        computeButton->setPictures(compute);
    // Into-decimal panels get red captions, out-of-decimal panels blue ones.
    for (Frame* intoDecimal : {Frame1, Frame3})
        intoDecimal->setCaptionColour(Qt::red);
    for (Frame* fromDecimal : {Frame2, Frame4})
        fromDecimal->setCaptionColour(Qt::blue);
    // A panel hides what lies beneath it: the flag and the printed text.
    for (Frame* panel : {Frame1, Frame2, Frame3, Frame4})
        panel->setAutoFillBackground(true);
    // A chosen panel covers the flag.
    Image5->stackUnder(Frame1);

    // The selectors (3, 4, 7, 8) choose panels; the other buttons compute.
    onClick(Command1, &Form1::Command1_Click);
    onClick(Command2, &Form1::Command2_Click);
    onClick(Command3, &Form1::Command3_Click);
    onClick(Command4, &Form1::Command4_Click);
    onClick(Command5, &Form1::Command5_Click);
    onClick(Command6, &Form1::Command6_Click);
    onClick(Command7, &Form1::Command7_Click);
    onClick(Command8, &Form1::Command8_Click);
    // Focus handlers keep the status instruction in step with the control in use.
    onGotFocus(Command1, &Form1::Command1_GotFocus);
    onGotFocus(Command2, &Form1::Command2_GotFocus);
    onGotFocus(Command3, &Form1::Command3_GotFocus);
    onGotFocus(Command4, &Form1::Command4_GotFocus);
    onGotFocus(Command5, &Form1::Command5_GotFocus);
    onGotFocus(Command6, &Form1::Command6_GotFocus);
    onGotFocus(Command7, &Form1::Command7_GotFocus);
    onGotFocus(Command8, &Form1::Command8_GotFocus);
    onGotFocus(Text1, &Form1::Text1_GotFocus);
    onGotFocus(Text2, &Form1::Text2_GotFocus);
    onGotFocus(Text3, &Form1::Text3_GotFocus);
    onGotFocus(Text4, &Form1::Text4_GotFocus);
    // Enter in a text box presses its own panel's compute button: Text3 pairs with Command5 and
    // Text4 with Command6.
    pressOnEnter(Text1, Command1);
    pressOnEnter(Text2, Command2);
    pressOnEnter(Text3, Command5);
    pressOnEnter(Text4, Command6);
    // A result follows its compute button, to be selected and copied.
    setTabOrder({Command4, Text1, Command1, Label2, Text2, Command2, Label7, Command3, Command5, Label4, Text3,
                 Command6, Label10, Text4, Command7, Command8});
    // First in the keyboard order: it has the focus when the window opens.
    Command4->setFocus();
}

// Sets the date shown in the status strip.
void Form1::Form_Load()
{
    Label13->setCaption(todayShortDate());
}

// Each selector passes its panel together with that panel's result label and text box.
void Form1::Command3_Click()
{
    choosePanel(Frame1, Label2, Text1);
}
void Form1::Command4_Click()
{
    choosePanel(Frame2, Label7, Text2);
}
void Form1::Command7_Click()
{
    choosePanel(Frame3, Label4, Text3);
}
void Form1::Command8_Click()
{
    choosePanel(Frame4, Label10, Text4);
}

// Clears the printed column, the result and the input before showing the panel, and hides the
// others afterwards. Heading labels keep whatever visibility earlier computations gave them.
void Form1::choosePanel(Frame* panel, Label* result, TextBox* input)
{
    cls();
    result->setCaption({});
    input->setText({});
    panel->show();
    for (Frame* other : {Frame1, Frame2, Frame3, Frame4})
        if (other != panel)
            other->hide();
    // What the pupil types next goes into the chosen panel.
    input->setFocus();
}

// The arrow belongs to the division panels, so a binary expansion always hides it, before it is
// known whether the digits are accepted.
void Form1::Command1_Click()
{
    cls();
    Image1->hide();
    showExpansion(expandDigits(Text1->text().toStdString(), 2), Label3, Label2);
}

void Form1::Command5_Click()
{
    cls();
    // The arrow goes only once the octal digits have all been taken.
    if (showExpansion(expandDigits(Text3->text().toStdString(), 8), Label8, Label4))
        Image1->hide();
}

// Shows the heading even for a refusal, and returns false for a refused digit so the caller can
// tell whether the expansion went through.
bool Form1::showExpansion(const Expansion& expansion, Label* heading, Label* result)
{
    heading->show();
    if (!expansion.sum) {
        // No part of an answer stays beside the refusal.
        result->setCaption({});
        messageBox(expansion.sum.refusal());
        return false;
    }
    // The value is absent for empty input, whose sum line is still printed; the result label is
    // then left unchanged.
    if (expansion.value) {
        result->setCaption(QString::fromStdString(*expansion.value));
        result->show();
    }
    // Each term is printed with its " + ", so that a sum too long for the column goes on
    // beneath after a plus.
    const QString sum = QString::fromStdString(*expansion.sum);
    const QString plus = QStringLiteral(" + ");
    qsizetype from = 0;
    // from moves past each plus found, so the search resumes after it and stops when no plus is
    // left.
    for (qsizetype at = sum.indexOf(plus); at >= 0; at = sum.indexOf(plus, from)) {
        print({sum.mid(from, at + plus.size() - from)}, LineEnd::Stay);
        from = at + plus.size();
    }
    print({sum.mid(from)});
    return true;
}

// No cls here: showDivisions clears the column itself once the labels are shown.
void Form1::Command2_Click()
{
    showDivisions(divideRepeatedly(Text2->text().toStdString(), 2), Label6, Label7);
}
void Form1::Command6_Click()
{
    showDivisions(divideRepeatedly(Text4->text().toStdString(), 8), Label11, Label10);
}

// Heading and result show even for a refusal. The lines, one per division, are printed after cls
// and are empty when the number is out of range.
void Form1::showDivisions(const Divisions& divisions, Label* heading, Label* result)
{
    heading->show();
    result->show();
    cls();
    for (const std::string& line : divisions.lines)
        print({QString::fromStdString(line)});
    // The arrow shows whenever the chain was computed, even if its digits are then refused; an
    // out-of-range number leaves it as it was.
    if (divisions.inRange)
        Image1->show();
    if (divisions.digits) {
        result->setCaption(QString::fromStdString(*divisions.digits));
    } else {
        // The lines stay to show where the digits ran out; no result stays beside them.
        result->setCaption({});
        messageBox(divisions.digits.refusal());
    }
}

// Only the formula passed stays visible; nullptr, passed by the decimal-input selectors, hides
// both.
void Form1::selectorPrompt(const Image* formula)
{
    Label15->setCaption(Texts::tr("Odaberite opciju"));
    Image3->setVisible(formula == Image3);
    Image4->setVisible(formula == Image4);
}

void Form1::Command3_GotFocus()
{
    selectorPrompt(Image3);
}
void Form1::Command4_GotFocus()
{
    selectorPrompt(nullptr);
}
void Form1::Command7_GotFocus()
{
    selectorPrompt(Image4);
}
void Form1::Command8_GotFocus()
{
    selectorPrompt(nullptr);
}

// All four compute buttons share one instruction.
void Form1::Command1_GotFocus()
{
    Label15->setCaption(Texts::tr("Računaj"));
}
void Form1::Command2_GotFocus()
{
    Label15->setCaption(Texts::tr("Računaj"));
}
void Form1::Command5_GotFocus()
{
    Label15->setCaption(Texts::tr("Računaj"));
}
// Unlike the other compute buttons, this one also shows the octal formula, which stays until a
// selector's focus handler hides it.
void Form1::Command6_GotFocus()
{
    Label15->setCaption(Texts::tr("Računaj"));
    Image4->show();
}

// Every text box shares the same instruction.
void Form1::Text1_GotFocus()
{
    Label15->setCaption(Texts::tr("Unesite vrijednost"));
}
void Form1::Text2_GotFocus()
{
    Label15->setCaption(Texts::tr("Unesite vrijednost"));
}
void Form1::Text3_GotFocus()
{
    Label15->setCaption(Texts::tr("Unesite vrijednost"));
}
void Form1::Text4_GotFocus()
{
    Label15->setCaption(Texts::tr("Unesite vrijednost"));
}

} // namespace quillet
