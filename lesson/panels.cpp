/*
 * Supplies three system colours from the application palette, and gives the example panel a focus
 * frame that is drawn over its picture while the panel has the focus.
 */
#include "panels.h"

#include <QApplication>
#include <QPalette>
#include <QStylePainter>

namespace lirof {

QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }
QColor windowBackground() { return QApplication::palette().color(QPalette::Base); }
QColor applicationWorkspace() { return QApplication::palette().color(QPalette::Dark); }

ExamplePanel::ExamplePanel(QWidget* parent)
    : form::PicturePanel(parent)
{
    // Tab focus only, so a mouse click on the example does not take the focus.
    setFocusPolicy(Qt::TabFocus);
}

void ExamplePanel::paintEvent(QPaintEvent* event)
{
    form::PicturePanel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    form::drawFocusRectangle(painter, *this, 1);
}

void ExamplePanel::focusInEvent(QFocusEvent* event)
{
    form::PicturePanel::focusInEvent(event);
    // Repaints so the focus frame appears or goes.
    update();
}

void ExamplePanel::focusOutEvent(QFocusEvent* event)
{
    form::PicturePanel::focusOutEvent(event);
    update();
}

} // namespace lirof
