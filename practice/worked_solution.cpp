/*
 * Shows the worked lines of a solution in a framed panel. setLines, resizing and font changes all
 * recompute the layout. WorkingLayout::fitted tries smaller point sizes, in half-point steps down
 * to smallestPoints, until the lines fit the panel. Painting only draws the stored layout.
 */
#include "worked_solution.h"

#include "controls.h"

#include <QEvent>
#include <QPainter>
#include <QStylePainter>

namespace vjezbe {
namespace {

constexpr double margin = 6; // pixels between the panel's edge and its text
// The smallest point size fitted will try; below it the working is left at this size even if it
// overflows.
constexpr double smallestPoints = 6;

} // namespace

WorkedSolution::WorkedSolution(QWidget* parent)
    : QWidget(parent)
{
    // Reached with Tab, so a screen reader reads the working in the window's order.
    setFocusPolicy(Qt::TabFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void WorkedSolution::setLines(std::vector<WorkedLine> lines)
{
    lines_ = std::move(lines);
    QStringList texts;
    for (const WorkedLine& line : lines_)
        texts << QString::fromStdString(line.text);
    setAccessibleDescription(texts.join(u'\n'));
    layOut();
    update();
}

void WorkedSolution::layOut()
{
    // No paint device is passed, so the layout is measured with the screen font metrics at the
    // panel's current size.
    layout_ = WorkingLayout::fitted(lines_, font(), width(), height(), margin, smallestPoints);
}

void WorkedSolution::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    layout_.paint(painter, {0, 0}, palette().color(QPalette::Text));
    if (hasFocus()) {
        // A widget can have only one active painter, so the first one ends before the style
        // painter opens for the focus frame.
        painter.end();
        QStylePainter focus(this);
        form::drawFocusRectangle(focus, *this, 2);
    }
}

void WorkedSolution::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The base class runs first, then the layout is redone for the new width and height.
    layOut();
}

void WorkedSolution::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layOut();
}

void WorkedSolution::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints so the focus frame appears, and on losing focus disappears.
    update();
}

void WorkedSolution::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace vjezbe
