/*
 * Builds the circuit window and handles its three buttons. The constructor creates every control
 * through make<> with its place and its visible and accessible texts, in back-to-front order. It
 * then connects the clicks, the Enter key and the tab order. Racunaj reads the three inputs and
 * runs calculate(); it either fills and shows the four result boxes or returns to the input state
 * and shows the refusal. Reset empties the inputs and returns to that state, and Izlaz ends the
 * program. Image1 and Image2 are swapped by hide and show, so exactly one circuit picture is
 * visible at a time.
 */
#include "form1.h"

#include "calculation.h"
#include "dialogs.h"
#include "drawings.h"
#include "program.h"

#include <QCoreApplication>

namespace tavelo {

using namespace form;

namespace {
// Gives tr() the Tavelo context, the same context drawings.cpp passes to
// QCoreApplication::translate and calculation.h gives SAY_LATER.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Tavelo)
};
} // namespace

// clang-format off
Form1::Form1()
    : Form({.name = "Form1", .caption = Texts::tr("Paralelna veza otpornika - Rizezadidi pravila"), .width = 8100, .height = 6210, .fixedSize = true, .icon = drawings::windowIcon(), .accessible = Texts::tr("Paralelna veza otpornika")})
{
    // One font for the two rule labels and all seven text boxes.
    const QFont boxFont = msSansSerif(13.5);
    // Subscript characters for the accessible names and descriptions; the drawings set the same
    // indices as lowered text instead.
    const QString i1 = QStringLiteral("I₁"), i2 = QStringLiteral("I₂"), r1 = QStringLiteral("R₁"), r2 = QStringLiteral("R₂");

    // Made bottom to top: the circuit lies beneath everything, the group boxes beneath their rows.
    Image1 = make<Image>(this, {.name = "Image1", .place = {120, 120, 5205, 3795}, .accessible = Texts::tr("Strujno kolo, prekidač otvoren"), .description = Texts::tr("Izvor napona U, otvoren prekidač i ampermetar I u glavnom vodu; dvije paralelne grane, svaka s ampermetrom (I₁, I₂) i otpornikom (R₁, R₂). Kazaljke ampermetara miruju."), .picture = drawings::circuit(false)});
    // Placed 90 units higher and 75 units taller than Image1, to match the taller closed picture
    // whose drawing is shifted down. It stays hidden until Racunaj.
    Image2 = make<Image>(this, {.name = "Image2", .place = {120, 30, 5205, 3870}, .accessible = Texts::tr("Strujno kolo, prekidač zatvoren"), .description = Texts::tr("Isto strujno kolo sa zatvorenim prekidačem: struja teče i kazaljke sva tri ampermetra su otklonjene."), .picture = drawings::circuit(true), .visible = false});
    Frame1 = make<Frame>(this, {.name = "Frame1", .place = {5520, 120, 2535, 3855}, .text = Texts::tr("Podaci")});
    Frame2 = make<Frame>(this, {.name = "Frame2", .place = {5520, 3840, 2535, 735}, .accessible = Texts::tr("Dugmad"), .background = QColor(255, 128, 0)});
    Line1 = new Line(this, "Line1", {5520, 1920}, {8040, 1920}, 3, Qt::red);

    // Both rule labels may shrink their text to fit their boxes.
    Label1 = make<Label>(this, {.name = "Label1", .place = {120, 4440, 5175, 855}, .text = Texts::tr("Ukupan otpor paralelne veze manji je od najmanjeg orpornika u strujnom kolu"), .font = boxFont, .foreground = Qt::red, .shrinksToFit = true});
    Label2 = make<Label>(this, {.name = "Label2", .place = {0, 5280, 5295, 855}, .text = Texts::tr("Ukupna struja kola jednaka je zbiru struja u pojedinim granama"), .font = boxFont, .foreground = Qt::blue, .shrinksToFit = true});
    // The rules said in words: a screen reader spells out slashes and drops subscripts.
    Picture1 = make<PicturePanel>(this, {.name = "Picture1", .place = {5880, 4560, 2055, 735}, .accessible = Texts::tr("Formula ukupnog otpora"), .description = Texts::tr("jedan kroz R jednako je jedan kroz R1 plus jedan kroz R2"), .picture = drawings::resistanceRule()});
    Picture2 = make<PicturePanel>(this, {.name = "Picture2", .place = {5880, 5520, 2055, 495}, .accessible = Texts::tr("Formula ukupne struje"), .description = Texts::tr("I jednako je I1 plus I2"), .picture = drawings::currentRule()});
    Picture17 = make<PicturePanel>(this, {.name = "Picture17", .place = {1560, 3840, 3135, 375}, .accessible = Texts::tr("Razvojni tim, decembar 2026"), .description = Texts::tr("Razvojni tim, decembar 2026"), .picture = drawings::credit()});

    // Each row places the symbol at x 5640, the text box at 6360 and the unit at 7440. The input
    // rows start at 360, 840 and 1320, and the result rows every 480 from 2040 to 3480.
    Picture3 = make<PicturePanel>(this, {.name = "Picture3", .place = {5640, 360, 615, 375}, .accessible = "U =", .description = "U =", .picture = drawings::symbol("U")});
    Picture4 = make<PicturePanel>(this, {.name = "Picture4", .place = {7440, 360, 495, 375}, .accessible = Texts::tr("volti"), .description = "[V]", .picture = drawings::unit("V")});
    Picture5 = make<PicturePanel>(this, {.name = "Picture5", .place = {5640, 840, 615, 375}, .accessible = r1 + " =", .description = r1 + " =", .picture = drawings::symbol("R", "1")});
    Picture6 = make<PicturePanel>(this, {.name = "Picture6", .place = {7440, 840, 495, 375}, .accessible = Texts::tr("omi"), .description = "[Ω]", .picture = drawings::unit("Ω")});
    Picture7 = make<PicturePanel>(this, {.name = "Picture7", .place = {5640, 1320, 615, 375}, .accessible = r2 + " =", .description = r2 + " =", .picture = drawings::symbol("R", "2")});
    Picture8 = make<PicturePanel>(this, {.name = "Picture8", .place = {7440, 1320, 495, 375}, .accessible = Texts::tr("omi"), .description = "[Ω]", .picture = drawings::unit("Ω")});
    Picture10 = make<PicturePanel>(this, {.name = "Picture10", .place = {5640, 2040, 615, 375}, .accessible = "I =", .description = "I =", .picture = drawings::symbol("I")});
    Picture12 = make<PicturePanel>(this, {.name = "Picture12", .place = {7440, 2040, 495, 375}, .accessible = Texts::tr("amperi"), .description = "[A]", .picture = drawings::unit("A")});
    Picture9 = make<PicturePanel>(this, {.name = "Picture9", .place = {5640, 2520, 615, 375}, .accessible = i1 + " =", .description = i1 + " =", .picture = drawings::symbol("I", "1")});
    Picture13 = make<PicturePanel>(this, {.name = "Picture13", .place = {7440, 2520, 495, 375}, .accessible = Texts::tr("amperi"), .description = "[A]", .picture = drawings::unit("A")});
    Picture11 = make<PicturePanel>(this, {.name = "Picture11", .place = {5640, 3000, 615, 375}, .accessible = i2 + " =", .description = i2 + " =", .picture = drawings::symbol("I", "2")});
    Picture14 = make<PicturePanel>(this, {.name = "Picture14", .place = {7440, 3000, 495, 375}, .accessible = Texts::tr("amperi"), .description = "[A]", .picture = drawings::unit("A")});
    Picture16 = make<PicturePanel>(this, {.name = "Picture16", .place = {5640, 3480, 615, 375}, .accessible = "R =", .description = "R =", .picture = drawings::symbol("R")});
    Picture15 = make<PicturePanel>(this, {.name = "Picture15", .place = {7440, 3480, 495, 375}, .accessible = Texts::tr("omi"), .description = "[Ω]", .picture = drawings::unit("Ω")});

    // Only the three inputs start visible; the four result boxes below are hidden until a
    // calculation succeeds.
    Text1 = make<TextBox>(this, {.name = "Text1", .place = {6360, 360, 975, 375}, .accessible = Texts::tr("Napon izvora U u voltima"), .font = boxFont, .foreground = Qt::red});
    Text2 = make<TextBox>(this, {.name = "Text2", .place = {6360, 840, 975, 375}, .accessible = Texts::tr("Otpor R1 u omima"), .font = boxFont, .foreground = Qt::red});
    Text3 = make<TextBox>(this, {.name = "Text3", .place = {6360, 1320, 975, 375}, .accessible = Texts::tr("Otpor R2 u omima"), .font = boxFont, .foreground = Qt::red});
    // The result boxes may shrink their text, so a full six-character result fits the 975-unit
    // width.
    Text4 = make<TextBox>(this, {.name = "Text4", .place = {6360, 2040, 975, 375}, .accessible = Texts::tr("Ukupna struja I u amperima"), .font = boxFont, .foreground = Qt::red, .shrinksToFit = true, .visible = false});
    Text5 = make<TextBox>(this, {.name = "Text5", .place = {6360, 2520, 975, 375}, .accessible = Texts::tr("Struja I1 u amperima"), .font = boxFont, .foreground = Qt::red, .shrinksToFit = true, .visible = false});
    Text6 = make<TextBox>(this, {.name = "Text6", .place = {6360, 3000, 975, 375}, .accessible = Texts::tr("Struja I2 u amperima"), .font = boxFont, .foreground = Qt::red, .shrinksToFit = true, .visible = false});
    Text7 = make<TextBox>(this, {.name = "Text7", .place = {6360, 3480, 975, 375}, .accessible = Texts::tr("Ukupni otpor R u omima"), .font = boxFont, .foreground = Qt::red, .shrinksToFit = true, .visible = false});

    Command1 = make<Button>(this, {.name = "Command1", .place = {5640, 4080, 855, 375}, .text = Texts::tr("Racunaj")});
    Command2 = make<Button>(this, {.name = "Command2", .place = {6600, 4080, 615, 375}, .text = Texts::tr("Reset")});
    Command3 = make<Button>(this, {.name = "Command3", .place = {7320, 4080, 615, 375}, .text = Texts::tr("Izlaz")});
    // clang-format on

    onClick(Command1, &Form1::Command1_Click);
    onClick(Command2, &Form1::Command2_Click);
    onClick(Command3, &Form1::Command3_Click);
    // Enter in any of the three inputs presses Racunaj.
    for (TextBox* input : {Text1, Text2, Text3})
        pressOnEnter(input, Command1);
    // Tab order goes through the inputs and buttons first; the result boxes, when visible, come
    // last.
    setTabOrder({Text1, Text2, Text3, Command1, Command2, Command3, Text4, Text5, Text6, Text7});
}

// The limits are set again on each click: five characters for inputs and six for results, the same
// width calculate() gives its texts. The closed circuit is shown before the calculation; a refusal
// then reverts it through showInputState.
void Form1::Command1_Click()
{
    for (TextBox* input : {Text1, Text2, Text3})
        input->setTypingLimit(5);
    for (TextBox* result : {Text4, Text5, Text6, Text7})
        result->setTypingLimit(6);
    Image1->hide();
    Image2->show();

    const Outcome<Calculation> result =
        calculate(Text1->text().toStdString(), Text2->text().toStdString(), Text3->text().toStdString());
    if (result.refused()) {
        // No result of an earlier calculation stays beside inputs it does not belong to.
        showInputState();
        messageBox(said("Tavelo", result.refusal()));
        return;
    }
    // References into result stay valid, because result lives until the end of this function.
    const std::pair<TextBox*, const std::string&> shown[] = {{Text4, result->totalCurrent},
                                                             {Text5, result->current1},
                                                             {Text6, result->current2},
                                                             {Text7, result->totalResistance}};
    // Shown before the text is set, since the boxes start hidden and are hidden again by any
    // refusal or reset.
    for (const auto& [box, text] : shown) {
        box->show();
        box->setText(QString::fromStdString(text));
    }
}

// Clears the three inputs, hides the results, opens the switch and puts the cursor back in the U
// box.
void Form1::Command2_Click()
{
    for (TextBox* input : {Text1, Text2, Text3})
        input->setText({});
    showInputState();
    Text1->setFocus();
}

// Shared by Reset and by a refused calculation; it does not touch the inputs.
void Form1::showInputState()
{
    for (TextBox* result : {Text4, Text5, Text6, Text7})
        result->hide();
    Image1->show();
    Image2->hide();
}

// Izlaz ends the whole program instead of only closing this window.
void Form1::Command3_Click() { Program::current().end(); }

} // namespace tavelo
