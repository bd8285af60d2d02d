#pragma once

// Pictures are drawn, not stored as pixels: a picture is a natural size and a painting that
// fills any rectangle it is given, so it stays crisp at every size.

#include <QFont>
#include <QIcon>
#include <QPainterPath>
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

// Text in pictures. Each face is set up once, at one reference size, and scaled to the size asked
// for: every further pixel size would cost a font engine of its own (a font match and a face)
// when the window first paints.
class PictureFont {
public:
    // The face, style and size (pixel or point size) of `font`.
    explicit PictureFont(const QFont& font);
    PictureFont(const QFont& font, double pixels);

    double advance(const QString& text) const;
    double ascent() const;
    double descent() const;
    void draw(QPainter& painter, QPointF baseline, const QString& text) const;
    void draw(QPainter& painter, const QRectF& box, int flags, const QString& text) const;
    QPainterPath path(QPointF baseline, const QString& text) const;

private:
    QFont reference_;
    double scale_;
};

// The arrow beside a chain of divisions, pointing up from `bottom` to `top` at `x`: the
// remainders are read from the last to the first.
void drawRemainderArrow(QPainter& painter, double x, double top, double bottom, double halfHead, const QColor& ink);

QPixmap pixmap(const Picture& picture, QSize size, qreal devicePixelRatio = 1.0);
QIcon icon(const Picture& picture);

} // namespace form
