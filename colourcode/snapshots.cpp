/*
 * Records window images for a SnapshotSink: both windows as started, then the main window after
 * reading bands 4, 7, red, gold (4.7 kiloohm, 5 %), then after Prikaži with 8.2 ohm and 10 %,
 * which selects siva, crvena, Zlatna and silver.
 */
#include "vovezuzod.h"

#include "dialog.h"
#include "snapshots.h"
#include "testing.h"

namespace vovezuzod {

using form::ComboBox;
using form::testing::find;

void snapshots(form::SnapshotSink& sink)
{
    Form1& main = form::Program::current().window<Form1>();
    sink.take("Form1", main);
    sink.take("Dialog", form::Program::current().window<Dialog>());
    find<ComboBox>(main, "Combo1")->setListIndex(4);
    find<ComboBox>(main, "Combo2")->setListIndex(7);
    find<ComboBox>(main, "Combo3")->setListIndex(2);
    find<ComboBox>(main, "Combo4")->setListIndex(0);
    main.Command3_Click();
    sink.take("Form1-result", main);
    main.Command1_Click();
    find<form::TextBox>(main, "Text1")->setText("8.2");
    find<ComboBox>(main, "Combo5")->setListIndex(0);
    find<ComboBox>(main, "Combo6")->setListIndex(1);
    main.Command2_Click();
    sink.take("Form1-entry", main);
}

} // namespace vovezuzod
