#include "drawings.h"

#include "geometry.h"

#include <QCoreApplication>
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
    const QString credit = QCoreApplication::translate("Wembro", "Razvojni tim, decembar 2026");
    return drawnPicture({661, 18}, [credit](QPainter& painter) {
        QFont font = form::arial(8);
        font.setItalic(true);
        // Drawn from outlines, so it keeps its length at every display scale and always ends
        // before the button that covers the rest of the line.
        const form::PictureFont text(font, 10);
        constexpr double room = 120; // pixels from the picture's left edge to just before the button
        painter.save();
        if (const double wide = text.advance(credit); wide > room)
            painter.scale(room / wide, 1);
        painter.setPen(QColor(0, 0, 128));
        text.draw(painter, QRectF(0, 0, 661, 18), Qt::AlignLeft | Qt::AlignVCenter, credit);
        painter.restore();
    });
}

} // namespace wembro::drawings
