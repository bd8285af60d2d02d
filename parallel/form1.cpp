#include "form1.h"

#include "dialogs.h"
#include "drawings.h"
#include "program.h"
#include "total.h"

namespace wembro {

using namespace form;

// clang-format off
Form1::Form1()
    : Form({.name = "Form1", .caption = "paralelni otpornici", .width = 3375, .height = 3510, .fixedSize = true, .place = QPoint(6270, 4395), .icon = drawings::resistor(), .accessible = "Paralelni otpornici"})
{
    Image1 = make<Image>(this, {.name = "Image1", .place = {120, 120, 9915, 270}, .accessible = "Razvojni tim, decembar 2026", .description = "Razvojni tim, decembar 2026", .picture = drawings::credit()});
    Picture1 = make<PicturePanel>(this, {.name = "Picture1", .place = {120, 480, 480, 480}, .accessible = "Otpornik", .description = "Otpornik s četiri obojena prstena", .picture = drawings::resistor()});
    Command1 = make<Button>(this, {.name = "Command1", .place = {2040, 240, 1215, 615}, .text = "UNOS", .accessible = "Unos otpora", .font = arial(9.75, Bold)});
    Label2 = make<Label>(this, {.name = "Label2", .place = {120, 1080, 2535, 495}, .text = "Ukupan otpor paralelne veze otpornika je:", .font = arial(9.75), .visible = false});
    Label1 = make<Label>(this, {.name = "Label1", .place = {240, 1680, 3015, 495}, .accessible = "Ukupni otpor", .font = arial(15.75, BoldItalic), .shrinksToFit = true, .selectable = true});
    Label3 = make<Label>(this, {.name = "Label3", .place = {120, 2400, 3135, 1095}, .text = "Mozete unijeti do 10 otpornika, ako vam dojadi kad god unesete 0 ili prazan odgovor program ce se zaustaviti. Pitanja o programu rado primamo."});
    // clang-format on

    onClick(Command1, &Form1::Command1_Click);
    setTabOrder({Command1});
}

void Form1::Command1_Click()
{
    ParallelRun run;
    while (!run.full()) {
        const Outcome<ParallelRun::Step> step = run.take(inputBox("otpornost").toStdString());
        if (step.refused()) {
            // No total exists: the run ends here, and Label2 keeps the state it had.
            messageBox(step.refusal());
            return;
        }
        if (step->stopped)
            break;
        Label1->setCaption(QString::fromStdString(step->total));
    }
    Label2->show();
}

} // namespace wembro
