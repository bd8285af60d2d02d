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

    // A conversion as the pupil makes it: the panel chosen, the number typed, Računaj pressed.
    const auto convert = [&](const char* selector, const char* box, const char* typed, const char* compute) {
        auto* chosen = find<form::Button>(window, selector);
        chosen->setFocus();
        chosen->click();
        auto* input = find<form::TextBox>(window, box);
        input->setFocus();
        input->setText(QString::fromLatin1(typed));
        auto* button = find<form::Button>(window, compute);
        button->setFocus();
        button->click();
        QApplication::processEvents();
    };
    convert("Command4", "Text2", "6", "Command2");
    sink.take("Form1-binary6", window);
    // The longest working of each kind, and the formula beside the sums.
    convert("Command4", "Text2", "99999", "Command2");
    sink.take("Form1-binary99999", window);
    convert("Command3", "Text1", "1111111111111111", "Command1");
    sink.take("Form1-sixteen-ones", window);
    convert("Command7", "Text3", "7777777777777777", "Command5");
    sink.take("Form1-sixteen-sevens", window);
}

} // namespace quillet
