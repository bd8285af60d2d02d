#pragma once

// Pictures are drawn, not stored as pixels: a picture is a natural size and a painting that
// fills any rectangle it is given, so it stays crisp at every size.

#include <QIcon>
#include <QSizeF>

#include <functional>

class QPainter;

namespace form {

using Painting = std::function<void(QPainter&, const QRectF&)>;

struct Picture {
    QSizeF size;     // natural size in pixels
    Painting paint;  // draws into the rectangle it is given

    bool isNull() const { return !paint; }
};

// A picture drawn in its own pixel coordinates, scaled to whatever rectangle it is given.
Picture drawnPicture(QSizeF size, std::function<void(QPainter&)> draw);

// A picture from an SVG file (usually a Qt resource); its natural size is the SVG's.
Picture svgPicture(const QString& fileName);
// A picture from SVG text held in the program.
Picture svgPictureFromData(const QByteArray& svg);

QPixmap pixmap(const Picture& picture, QSize size, qreal devicePixelRatio = 1.0);
QIcon icon(const Picture& picture);

} // namespace form
