/*
 * Starts the program at Form1, then shows each other window in turn and hands every one to the
 * sink under its own name. Dialog4 is captured with its OK button focused. Form1 is captured a
 * second time after its Command2 was clicked.
 */
#include "lirof.h"

#include "snapshots.h"
#include "testing.h"

namespace lirof {

using form::testing::find;

void snapshots(form::SnapshotSink& sink)
{
    form::Program& program = form::Program::current();
    Form1& form1 = program.start<Form1>();
    sink.take("Form1", form1);
    sink.take("MDIForm1", program.show<MDIForm1>());
    sink.take("Dialog", program.show<Dialog>());
    sink.take("Dialog1", program.show<Dialog1>());
    sink.take("Dialog2", program.show<Dialog2>());
    sink.take("Form2", program.show<Form2>());
    sink.take("Dialog3", program.show<Dialog3>());
    Dialog4& dialog4 = program.show<Dialog4>();
    // Focus is moved before the capture, so the Dialog4 picture shows the focused button rather
    // than whatever the window focused when it was shown.
    find<form::Button>(dialog4, "OKButton")->setFocus();
    sink.take("Dialog4", dialog4);
    // The start page after a lesson was opened: its button is highlighted.
    find<form::Button>(form1, "Command2")->click();
    sink.take("Form1-highlighted", form1);
}

} // namespace lirof
