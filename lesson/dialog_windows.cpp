/*
 * Builds the fixed-size tool windows of the number-base lessons. Two windows show worked examples
 * of reading octal and hexadecimal numbers as decimal, one is a menu for converting decimal into
 * the other bases, and three show the division sheets that menu opens. Each constructor creates
 * its controls with make<>, takes an example panel's picture, accessible title and description
 * from one Sheet, wires its clicks and the Escape key, and sets the tab order. Back buttons and
 * Escape only hide their own window. Dialog2 alone leads on: each lesson button bolds itself and
 * asks the current Program to show Form2, Dialog3 or Dialog4.
 */
#include "drawings.h"
#include "panels.h"
#include "program.h"
#include "sheets.h"
#include "windows.h"

#include <QCoreApplication>

namespace lirof {

using namespace form;

namespace {
// The window's texts, filed under the program's name for its translators (a window's own tr()
// would file them under its C++ class).
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Lirof)
};
} // namespace

// ---------------------------------------------------------------------------------------------
Dialog::Dialog()
    : Form({.name = "Dialog", .caption = Texts::tr("OKTALNI => DEKADNI"), .width = 6030, .height = 3195, .kind = WindowKind::Tool, .fixedSize = true, .place = QPoint(2760, 3630)})
{
    // One sheet feeds the panel's picture, its accessible name and its description, so what is
    // drawn and what is read aloud come from the same source.
    const Sheet& example = sheets::octalExample();

    // clang-format off
    OKButton = make<Button>(this, {.name = "OKButton", .place = {4680, 2760, 1215, 375}, .text = Texts::tr("NAZAD")});
    Picture1 = make<ExamplePanel>(this, {.name = "Picture1", .place = {120, 120, 5535, 2415}, .accessible = title(example), .description = description(example), .picture = picture(example)});
    // The red line beneath the example lists the eight digits that base 8 allows.
    Label1 = make<Label>(this, {.name = "Label1", .place = {360, 2640, 3015, 495}, .text = Texts::tr("Kombinacije unutar jedne cifre su:      0 1 2 3 4 5 6 7 "), .font = msSansSerif(8.25, Bold), .foreground = QColor(255, 0, 0), .alignment = Qt::AlignHCenter | Qt::AlignTop});
    // clang-format on

    onClick(OKButton, &Dialog::OKButton_Click);
    // Escape runs the same handler as NAZAD, so both only hide the window.
    onEscape(&Dialog::OKButton_Click);
    // Tab moves from the back button to the example panel.
    setTabOrder({OKButton, Picture1});
}

void Dialog::OKButton_Click() { hide(); }

// ---------------------------------------------------------------------------------------------
Dialog1::Dialog1()
    : Form({.name = "Dialog1", .caption = Texts::tr("HEKSADECIMALNI => DEKADNI"), .width = 6030, .height = 3195, .kind = WindowKind::Tool, .fixedSize = true, .place = QPoint(2835, 3315)})
{
    // Same layout as Dialog, but the panel starts at the left edge and is 5895 wide, against 5535
    // in Dialog.
    const Sheet& example = sheets::hexadecimalExample();

    // clang-format off
    OKButton = make<Button>(this, {.name = "OKButton", .place = {4920, 2760, 975, 375}, .text = Texts::tr("NAZAD")});
    Picture1 = make<ExamplePanel>(this, {.name = "Picture1", .place = {0, 120, 5895, 2415}, .accessible = title(example), .description = description(example), .picture = picture(example)});
    // Sixteen symbols here, the digits and then A to F, where the octal window lists eight.
    Label1 = make<Label>(this, {.name = "Label1", .place = {240, 2640, 3015, 495}, .text = Texts::tr("Kombinacije unutar jedne cifre su:   0 1 2 3 4 5 6 7 8 9 A B C D E F "), .font = msSansSerif(8.25, Bold), .foreground = QColor(255, 0, 0), .alignment = Qt::AlignHCenter | Qt::AlignTop});
    // clang-format on

    onClick(OKButton, &Dialog1::OKButton_Click);
    onEscape(&Dialog1::OKButton_Click);
    setTabOrder({OKButton, Picture1});
}

void Dialog1::OKButton_Click() { hide(); }

// ---------------------------------------------------------------------------------------------
Dialog2::Dialog2()
    : Form({.name = "Dialog2", .caption = Texts::tr("       IZ DEKADNOG U OSTALE"), .width = 6030, .height = 1530, .kind = WindowKind::Tool, .fixedSize = true, .place = QPoint(2760, 3630)})
{
    // clang-format off
    OKButton = make<Button>(this, {.name = "OKButton", .place = {240, 120, 3975, 375}, .text = Texts::tr("DEKADNI U BINARNI"), .font = arial(12)});
    Command1 = make<Button>(this, {.name = "Command1", .place = {240, 600, 3975, 375}, .text = Texts::tr("DEKADNI U OKTALNI"), .font = arial(12)});
    Command2 = make<Button>(this, {.name = "Command2", .place = {240, 1080, 3975, 375}, .text = Texts::tr("DEKADNI U HEKSADECIMALNI"), .font = arial(12)});
    // The back button spans the full height of the three lesson buttons beside it, from 120 to
    // 1455 (1080 + 375).
    Command3 = make<Button>(this, {.name = "Command3", .place = {4440, 120, 1455, 1335}, .text = Texts::tr("NAZAD"), .font = arial(12, Bold)});
    // clang-format on

    for (Button* lesson : {OKButton, Command1, Command2})
        lesson->setFaceColour(QColor(128, 255, 128));
    // Red for leaving, against the green set on the three lesson buttons just above.
    Command3->setFaceColour(QColor(255, 128, 128));

    onClick(OKButton, &Dialog2::OKButton_Click);
    // Here OKButton opens a lesson, so Escape goes to Command3, the NAZAD button, and not to
    // OKButton as in the other windows.
    onEscape(&Dialog2::Command3_Click);
    onClick(Command1, &Dialog2::Command1_Click);
    onClick(Command2, &Dialog2::Command2_Click);
    onClick(Command3, &Dialog2::Command3_Click);
    setTabOrder({OKButton, Command1, Command2, Command3});
}

void Dialog2::OKButton_Click()
{
    // The mark is set first; the window opened next is Form2, the binary one by its caption.
    highlight(OKButton);
    Program::current().show<Form2>();
}

void Dialog2::Command1_Click()
{
    highlight(Command1);
    Program::current().show<Dialog3>();
}

void Dialog2::Command2_Click()
{
    highlight(Command2);
    Program::current().show<Dialog4>();
}

// Hides only the menu; a lesson window it opened stays as it is.
void Dialog2::Command3_Click() { hide(); }

// The bold caption marks the out-of-decimal lesson opened last.
void Dialog2::highlight(Button* opened)
{
    // Every lesson button is set, so opening one clears the bold of the one opened before.
    // Command3 is not in the list and keeps the bold font it was built with.
    for (Button* lesson : {OKButton, Command1, Command2})
        lesson->setBold(lesson == opened);
}

// ---------------------------------------------------------------------------------------------
Form2::Form2()
    : Form({.name = "Form2", .caption = Texts::tr("DEKADNI => BINARNI"), .width = 4455, .height = 4980, .kind = WindowKind::Tool, .fixedSize = true})
{
    const Sheet& division = sheets::binaryDivision();

    // clang-format off
    Picture1 = make<ExamplePanel>(this, {.name = "Picture1", .place = {120, 120, 4335, 4215}, .accessible = title(division), .description = description(division), .picture = picture(division)});
    Command1 = make<Button>(this, {.name = "Command1", .place = {2880, 4560, 1215, 375}, .text = Texts::tr("NAZAD"), .font = msSansSerif(8.25, Bold)});
    // clang-format on

    onClick(Command1, &Form2::Command1_Click);
    onEscape(&Form2::Command1_Click);
    // Unlike the other windows, the example comes first in the tab order and the back button last.
    setTabOrder({Picture1, Command1});
}

void Form2::Command1_Click() { hide(); }

// ---------------------------------------------------------------------------------------------
Dialog3::Dialog3()
    : Form({.name = "Dialog3", .caption = Texts::tr("   DEKADNI U OKTALNI"), .width = 3375, .height = 3765, .kind = WindowKind::Tool, .fixedSize = true, .place = QPoint(2760, 3630)})
{
    const Sheet& division = sheets::octalDivision();

    // clang-format off
    OKButton = make<Button>(this, {.name = "OKButton", .place = {2280, 3000, 975, 615}, .text = Texts::tr("NAZAD")});
    Picture1 = make<ExamplePanel>(this, {.name = "Picture1", .place = {240, 120, 3015, 2775}, .accessible = title(division), .description = description(division), .picture = picture(division)});
    // clang-format on

    OKButton->setPictures(pointingHand());
    onClick(OKButton, &Dialog3::OKButton_Click);
    onEscape(&Dialog3::OKButton_Click);
    setTabOrder({OKButton, Picture1});
}

void Dialog3::OKButton_Click() { hide(); }

// ---------------------------------------------------------------------------------------------
Dialog4::Dialog4()
    : Form({.name = "Dialog4", .caption = Texts::tr("   DEKADNI U HEKSADECIMALNI"), .width = 6030, .height = 4575, .kind = WindowKind::Tool, .fixedSize = true, .place = QPoint(2760, 3630)})
{
    const Sheet& division = sheets::hexadecimalDivision();

    // clang-format off
    OKButton = make<Button>(this, {.name = "OKButton", .place = {3840, 120, 1815, 855}, .text = Texts::tr("NAZAD"), .font = arial(12, Bold)});
    Picture1 = make<ExamplePanel>(this, {.name = "Picture1", .place = {120, 120, 3615, 4335}, .accessible = title(division), .description = description(division), .picture = picture(division)});
    // Starts hidden. Nothing in this file hides it again, so once shown it stays for every later
    // opening.
    Label1 = make<Label>(this, {.name = "Label1", .place = {3840, 1920, 2055, 1575}, .text = Texts::tr("Nadam se da ste naučili nešto korisno i da Vam se program dopao :-)"), .font = arial(12, Bold), .visible = false});
    // clang-format on

    OKButton->setPictures(pointingHand());
    onClick(OKButton, &Dialog4::OKButton_Click);
    onEscape(&Dialog4::OKButton_Click);
    onGotFocus(OKButton, &Dialog4::OKButton_GotFocus);
    setTabOrder({OKButton, Picture1});
}

void Dialog4::OKButton_Click() { hide(); }

// The closing message appears as the window opens, since its button takes the focus first.
void Dialog4::OKButton_GotFocus() { Label1->show(); }

} // namespace lirof
