#include "drawings.h"

#include "geometry.h"

#include <QPainter>

#include <functional>

namespace wembro::drawings {

using form::drawnPicture;

form::Picture resistor()
{
    // Few flat colours, as a small icon should have.
    return drawnPicture({32, 32}, [](QPainter& painter) {
        painter.setPen(QPen(QColor(128, 128, 128), 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(1, 16), QPointF(31, 16));
        painter.setPen(QPen(QColor(128, 64, 0), 1));
        painter.setBrush(QColor(255, 224, 160));
        painter.drawRoundedRect(QRectF(6.5, 10.5, 19, 11), 4, 4);
        const QColor bands[] = {QColor(255, 255, 0), QColor(128, 0, 128), QColor(255, 0, 0), QColor(192, 160, 0)};
        const double lefts[] = {9, 13, 17, 22};
        for (int i = 0; i < 4; ++i)
            painter.fillRect(QRectF(lefts[i], 11, 2.2, 10), bands[i]);
    });
}

form::Picture credit()
{
    return drawnPicture({661, 18}, [](QPainter& painter) {
        QFont font = form::arial(8);
        font.setPixelSize(10); // ends before the button that covers the rest of the line
        font.setItalic(true);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 128));
        painter.drawText(QRectF(0, 0, 661, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Razvojni tim, decembar 2026"));
    });
}

} // namespace wembro::drawings
