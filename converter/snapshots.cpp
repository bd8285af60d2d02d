#include "quillet.h"

#include "snapshots.h"
#include "testing.h"

#include <QApplication>

namespace quillet {

using form::testing::find;

void snapshots(form::SnapshotSink& sink)
{
    Form1& window = form::Program::current().window<Form1>();
    form::testing::showActive(window);
    sink.take("Form1", window);

    auto* input = find<form::TextBox>(window, "Text2");
    auto* compute = find<form::Button>(window, "Command2");
    find<form::Button>(window, "Command4")->click();
    input->setFocus();
    input->setText("6");
    compute->setFocus();
    compute->click();
    QApplication::processEvents();
    sink.take("Form1-binary6", window);
}

} // namespace quillet
