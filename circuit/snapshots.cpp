/*
 * Records the main window twice: as it opens, and after U = 10, R1 = 3 and R2 = 7 are typed and
 * Racunaj is clicked.
 */
#include "tavelo.h"

#include "snapshots.h"
#include "testing.h"

namespace tavelo {

using form::testing::find;

void snapshots(form::SnapshotSink& sink)
{
    Form1& window = form::Program::current().window<Form1>();
    sink.take("Form1", window);
    find<form::TextBox>(window, "Text1")->setText("10");
    find<form::TextBox>(window, "Text2")->setText("3");
    find<form::TextBox>(window, "Text3")->setText("7");
    find<form::Button>(window, "Command1")->click();
    sink.take("Form1-result", window);
}

} // namespace tavelo
