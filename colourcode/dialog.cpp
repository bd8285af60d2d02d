/*
 * Builds the borderless information window: one bordered paragraph filling it, with an OK button
 * on top. OK and Escape both run OKButton_Click, which only hides the window, so the program keeps
 * the one instance for later showings.
 */
#include "dialog.h"

#include <QCoreApplication>

namespace vovezuzod {

using namespace form;

namespace {
// Gives tr() the context vovezuzod, the same one the main window's texts use.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(vovezuzod)
};
} // namespace

// Places and sizes are divided by 15 on screen: the window tests expect (10440, 975) at (696, 65)
// and 4695 × 6885 as 313 × 459.
Dialog::Dialog()
    : Form({.name = "Dialog", .caption = Texts::tr("O programu"), .width = 4695, .height = 6885, .kind = WindowKind::Borderless,
            .place = QPoint(10440, 975)})
{
    // clang-format off
    Label1 = make<Label>(this, {.name = "Label1", .place = {0, 0, 4695, 7335}, .text = Texts::tr("Kako se otpornici rade u visokoserijskoj i masovnoj proizvodnji a u cilju smanjenja cijene proizvoda vrijednosti otpora su  označene prstenovima u boji i imaju standardne vrijednosti. Ovaj program treba da pomogne svima koji se bave elektronikom da brže i jednostavnije nađu otpornik date vrijednosti. Može se koristiti kako u nastavi pri projektovanju i čitanju sklopova tako i pri praktičnom radu. Nadam se da će dobro doći kako učenicima i nastavnicima tako i radioamaterima i tehničarima. Ovaj program je predviđen za sistem obilježavanja sa četiri prstena. Sličan sistem, ima pet prstenova, koristi se kod otpornika kada je potrebna veća tačnost i kod kondenzatora. Razlika je što je dodan još jedan prsten koji predstavlja cifru ( tri umjesto dvije)."), .font = msSansSerif(12), .alignment = Qt::AlignHCenter | Qt::AlignTop, .bordered = true});
    OKButton = make<Button>(this, {.name = "OKButton", .place = {1560, 6240, 1215, 375}, .text = Texts::tr("OK")});
    // clang-format on

    onClick(OKButton, &Dialog::OKButton_Click);
    onEscape(&Dialog::OKButton_Click);
    // OK is the only tab stop, so it holds the focus whenever the window is active.
    setTabOrder({OKButton});
}

// Hiding keeps the window, so the next showing is the same one at the same place.
void Dialog::OKButton_Click() { hide(); }

} // namespace vovezuzod
