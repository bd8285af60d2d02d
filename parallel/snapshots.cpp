/*
 * Records the window at start, then after two scripted runs: 1, 2 and an empty answer, then the
 * tiny 0.0000001234567 with 3, whose total is the longest text.
 */
#include "wembro.h"

#include "snapshots.h"
#include "testing.h"

namespace wembro {

void snapshots(form::SnapshotSink& sink)
{
    Form1& window = form::Program::current().window<Form1>();
    sink.take("Form1", window);
    form::testing::ScriptedDialogs answers;
    answers.answer("1").answer("2").answer("");
    form::testing::find<form::Button>(window, "Command1")->click();
    sink.take("Form1-result", window);
    // The longest total: drawn smaller, whole on its line.
    answers.answer("0.0000001234567").answer("3").answer("");
    form::testing::find<form::Button>(window, "Command1")->click();
    sink.take("Form1-longest", window);
}

} // namespace wembro
