/*
 * Builds the Wembro window and runs the prompt loop behind its UNOS button. The constructor lays
 * out every control as one table of places, texts and fonts. The click handler feeds each typed
 * answer to a fresh ParallelRun, writes each new total into Label1, and shows the Label2 heading
 * only when the run ends without a refusal.
 */
#include "form1.h"

#include "dialogs.h"
#include "drawings.h"
#include "program.h"
#include "total.h"

#include <QCoreApplication>

namespace wembro {

using namespace form;

namespace {
// Gives tr() the Wembro context, the same one the refusals of total.h are translated in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Wembro)
};
} // namespace

// clang-format off
Form1::Form1()
    : Form({.name = "Form1", .caption = Texts::tr("paralelni otpornici"), .width = 3375, .height = 3510, .fixedSize = true, .place = QPoint(6270, 4395), .icon = drawings::resistor(), .accessible = Texts::tr("Paralelni otpornici")})
{
    Image1 = make<Image>(this, {.name = "Image1", .place = {120, 120, 9915, 270}, .accessible = Texts::tr("Razvojni tim, decembar 2026"), .description = Texts::tr("Razvojni tim, decembar 2026"), .picture = drawings::credit()});
    Picture1 = make<PicturePanel>(this, {.name = "Picture1", .place = {120, 480, 480, 480}, .accessible = Texts::tr("Otpornik"), .description = Texts::tr("Otpornik s četiri obojena prstena"), .picture = drawings::resistor()});
    Command1 = make<Button>(this, {.name = "Command1", .place = {2040, 240, 1215, 615}, .text = Texts::tr("UNOS"), .accessible = Texts::tr("Unos otpora"), .font = arial(9.75, Bold)});
    Label2 = make<Label>(this, {.name = "Label2", .place = {120, 1080, 2535, 495}, .text = Texts::tr("Ukupan otpor paralelne veze otpornika je:"), .font = arial(9.75), .shrinksToFit = true, .visible = false});
    Label1 = make<Label>(this, {.name = "Label1", .place = {240, 1680, 3015, 495}, .accessible = Texts::tr("Ukupni otpor"), .font = arial(15.75, BoldItalic), .shrinksToFit = true, .selectable = true});
    Label3 = make<Label>(this, {.name = "Label3", .place = {120, 2400, 3135, 1095}, .text = Texts::tr("Mozete unijeti do 10 otpornika, ako vam dojadi kad god unesete 0 ili prazan odgovor program ce se zaustaviti. Pitanja o programu rado primamo."), .shrinksToFit = true});
    // clang-format on

    onClick(Command1, &Form1::Command1_Click);
    setTabOrder({Command1});
}

void Form1::Command1_Click()
{
    // A new run per click starts from a zero sum, but Label1 keeps the last run's total until this
    // run's first accepted answer replaces it.
    ParallelRun run;
    // At most capacity values: after the tenth, no further prompt appears.
    while (!run.full()) {
        const Outcome<ParallelRun::Step> step = run.take(inputBox(Texts::tr("otpornost")).toStdString());
        if (step.refused()) {
            // No total exists: the run ends here, and Label2 keeps the state it had.
            messageBox(said("Wembro", step.refusal()));
            return;
        }
        // An answer that reads as zero ends the run normally, so Label2 is shown.
        if (step->stopped)
            break;
        // Answers 2 then 3 show "2", then "1.2", since 1/(1/2 + 1/3) is 1.2.
        Label1->setCaption(QString::fromStdString(step->total));
    }
    // Reached by a stop or a full run, even when the first answer stopped and Label1 is still
    // empty.
    Label2->show();
}

} // namespace wembro
