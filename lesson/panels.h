#pragma once

// What the lesson windows share: system colours and a panel that shows a worked example.

#include "controls.h"

#include <QColor>

namespace lirof {

QColor buttonFace();
QColor windowBackground();
QColor applicationWorkspace();

// A picture panel that carries a worked example: it takes the focus from the keyboard, so a
// screen reader reaches the example in the window's tab order, and shows when it has it.
class ExamplePanel : public form::PicturePanel {
    Q_OBJECT
public:
    explicit ExamplePanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace lirof
