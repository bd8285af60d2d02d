/*
 * Builds the lesson's start page and routes its buttons. The constructor creates two example
 * panels drawn from sheets, five labels and five buttons. It then connects each button's click to
 * a handler and sets the keyboard order. Three buttons open the into-decimal lessons, and
 * highlight bolds the caption of the one opened last. The fourth button opens the from-decimal
 * lesson without touching that mark, and the fifth ends the program.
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

Form1::Form1()
    : Form({.name = "Form1", .caption = "Lirof", .width = 7530, .height = 4680, .icon = programIcon(),
            .accessible = Texts::tr("Lirof: pozicioni brojni sistemi")})
{
    // Both sheets are function-local statics in sheets, so these references stay valid for the
    // whole program, and each panel's picture, title and description come from one sheet.
    const Sheet& formula = sheets::generalFormula();
    const Sheet& check = sheets::decimalCheck();

    // clang-format off
    Picture1 = make<ExamplePanel>(this, {.name = "Picture1", .place = {120, 120, 7335, 495}, .accessible = title(formula), .description = description(formula), .background = windowBackground(), .picture = picture(formula)});
    Label1 = make<Label>(this, {.name = "Label1", .place = {120, 720, 7095, 255}, .text = Texts::tr("Naizgled veoma komplikovana formula predstavlja pozicioni sisten ispisa brojeva bilo koje osnove"), .font = arial(8.25)});
    Label2 = make<Label>(this, {.name = "Label2", .place = {120, 960, 7095, 495}, .text = Texts::tr("Ipak nije tako strašno, ako uzmemo u obzir da je a cifra, indeks n pozicija cifre, a x osnova (baza) sistema  ..."), .font = arial(8.25)});
    Label3 = make<Label>(this, {.name = "Label3", .place = {1080, 1200, 5895, 255}, .text = Texts::tr("Uostalom provjerimo jedan broj iz dekadnog sistema :-)"), .font = arial(8.25)});
    Picture2 = make<ExamplePanel>(this, {.name = "Picture2", .place = {120, 1560, 4095, 1695}, .accessible = title(check), .description = description(check), .picture = picture(check)});
    Label4 = make<Label>(this, {.name = "Label4", .place = {4320, 1440, 2895, 735}, .text = Texts::tr("Na sličan način možemo provjeriti (izračunati) bilo koji broj iz drugih sistema npr:"), .font = arial(8.25)});
    Command1 = make<Button>(this, {.name = "Command1", .place = {4320, 2160, 3015, 375}, .text = Texts::tr("binarni u dekadni")});
    Command2 = make<Button>(this, {.name = "Command2", .place = {4320, 2520, 3015, 375}, .text = Texts::tr("oktalni u dekadni")});
    Command3 = make<Button>(this, {.name = "Command3", .place = {4320, 2880, 3015, 375}, .text = Texts::tr("hexadecimalni u dekadni")});
    Command4 = make<Button>(this, {.name = "Command4", .place = {120, 3360, 4935, 855}, .text = Texts::tr("A KAKO DA PRETVORIMO BROJ IZ DEKADNOG SISTEMA U NEKI DRUGI ?"), .font = arial(12, BoldItalic)});
    // The accessible name adds that this button ends the program, which its caption alone does not
    // say.
    Command5 = make<Button>(this, {.name = "Command5", .place = {5280, 3360, 2055, 855}, .text = Texts::tr("NE ZANIMA ME"), .accessible = Texts::tr("NE ZANIMA ME (kraj programa)"), .font = arial(12, Bold)});
    Label5 = make<Label>(this, {.name = "Label5", .place = {120, 4320, 7335, 375}, .text = Texts::tr("Pripremio: nastavnik elektrotehnike, Sarajevo, 2026."), .font = timesNewRoman(12, BoldItalic), .foreground = QColor(0, 0, 255), .alignment = Qt::AlignHCenter | Qt::AlignTop});
    // clang-format on

    // One line high: wrapping would push its last word out of sight, so a translation takes one
    // line. Label3 stands on Label2's second line, so a translation of Label2 takes one too.
    Label1->setWordWrap(false);
    // The red face sets the quitting button apart from the lesson buttons.
    Command5->setFaceColour(QColor(255, 0, 0));

    onClick(Command1, &Form1::Command1_Click);
    onClick(Command2, &Form1::Command2_Click);
    onClick(Command3, &Form1::Command3_Click);
    onClick(Command4, &Form1::Command4_Click);
    onClick(Command5, &Form1::Command5_Click);
    // Only the two example panels and the buttons are listed; the panels come first, so keyboard
    // and screen-reader users meet the worked examples before the actions.
    setTabOrder({Picture1, Picture2, Command1, Command2, Command3, Command4, Command5});
}

void Form1::Command1_Click()
{
    // The window is shown first and this button bolded after, so the mark names the lesson window
    // just opened.
    Program::current().show<MDIForm1>();
    highlight(Command1);
}

void Form1::Command2_Click()
{
    Program::current().show<Dialog>();
    highlight(Command2);
}

void Form1::Command3_Click()
{
    Program::current().show<Dialog1>();
    highlight(Command3);
}

// No highlight here, so the bold mark stays on the into-decimal lesson opened last.
void Form1::Command4_Click() { Program::current().show<Dialog2>(); }

void Form1::Command5_Click() { Program::current().end(); }

// The bold caption marks the into-decimal lesson opened last.
void Form1::highlight(Button* opened)
{
    // Exactly one of the three is bold when opened is one of them; any other pointer leaves all
    // three regular.
    for (Button* lesson : {Command1, Command2, Command3})
        lesson->setBold(lesson == opened);
}

} // namespace lirof
