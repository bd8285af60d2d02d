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

MDIForm1::MDIForm1()
    : Form({.name = "MDIForm1", .caption = Texts::tr("binarni => dekadni"), .width = 6945, .height = 2775, .place = QPoint(1995, 3450)})
{
    const Sheet& example = sheets::binaryExample();

    // Both panels lie along the top edge, as wide as the window; the workspace shows below them.
    // clang-format off
    Picture1 = make<ExamplePanel>(this, {.name = "Picture1", .place = {0, 0, 6945, 2055}, .accessible = title(example), .description = description(example), .background = buttonFace(), .picture = picture(example)});
    Command1 = make<Button>(Picture1, {.name = "Command1", .place = {5400, 1200, 1335, 495}, .text = Texts::tr("NAZAD")});
    Picture2 = make<PicturePanel>(this, {.name = "Picture2", .place = {0, 2055, 6945, 735}, .accessible = Texts::tr("Cifre binarnog sistema"), .background = buttonFace()});
    Label1 = make<Label>(Picture2, {.name = "Label1", .place = {0, 0, 3015, 495}, .text = Texts::tr("Kombinacije unutar jedne cifre su:       0     1 "), .font = msSansSerif(8.25, Bold), .foreground = QColor(255, 0, 0), .alignment = Qt::AlignHCenter | Qt::AlignTop});
    // clang-format on

    QPalette workspace = palette();
    workspace.setColor(QPalette::Window, applicationWorkspace());
    setPalette(workspace);
    setAutoFillBackground(true);

    onClick(Command1, &MDIForm1::Command1_Click);
    onEscape(&MDIForm1::Command1_Click);
    setTabOrder({Picture1, Command1});
}

void MDIForm1::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    for (PicturePanel* docked : {Picture1, Picture2})
        if (docked)
            docked->resize(width(), docked->height());
}

void MDIForm1::Command1_Click() { hide(); }

} // namespace lirof
