#include "form1.h"

#include <QPainter>

#include "vovezuzod.h"

namespace vovezuzod {

using namespace form;

namespace {

Picture placeholderIcon()
{
    return {{32, 32}, [](QPainter& painter, const QRectF& box) { painter.fillRect(box, QColor(0, 0, 255)); }};
}

} // namespace

Form1::Form1()
    : Form({.name = "Form1", .caption = title, .width = 4800, .height = 1800, .icon = placeholderIcon()})
{
    Label1 = make<Label>(this, {.name = "Label1", .place = {240, 240, 4320, 1200}, .text = "Program je u izradi."});
}

void snapshots(SnapshotSink& sink)
{
    sink.take("Form1", Program::current().window<Form1>());
}

} // namespace vovezuzod
