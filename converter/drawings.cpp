/*
 * Builds the converter's pictures as form::Picture values: a default size, where there is one,
 * paired with a painting function that draws into whatever rectangle it is given. Text is turned
 * into outline paths by textPath and scaled into a box by fitted, so letters grow with the picture
 * rather than with a point size. drawEdgedText, star and heart are shapes the painters share. The
 * formula and the icon build their outlines on the first paint and keep them in shared storage
 * captured by their painting functions, so later paints and copies of the picture reuse them.
 */
#include "drawings.h"

#include "geometry.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <memory>
#include <vector>

namespace quillet {

using form::Picture;

namespace {

// Outlines the text at the origin with a PictureFont of size 100. Every caller passes the result
// through fitted, so only the shape's proportions matter, not its absolute size.
QPainterPath textPath(const QString& text, const QFont& font) { return form::PictureFont(font, 100).path({}, text); }

// Scales a path evenly to fit the box and places it there: centred, or from the box's left edge.
QPainterPath fitted(const QPainterPath& path, const QRectF& box, Qt::Alignment horizontal = Qt::AlignHCenter)
{
    // An empty bounding box (empty text, or a path with no width or no height) would divide by
    // zero below, so such a path is returned as it is.
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty())
        return path;
    // The smaller ratio keeps the path inside the box on both axes: a 200 by 50 path in a 100 by
    // 40 box scales by min(0.5, 0.8) = 0.5 to 100 by 25, leaving 7.5 above and below.
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    const QSizeF size = bounds.size() * scale;
    const qreal left = horizontal == Qt::AlignLeft ? box.left() : box.center().x() - size.width() / 2;
    // QTransform applies these steps to each point in reverse order: the path's top-left corner
    // first moves to the origin, is then scaled, and lands at (left, vertical centre minus half
    // the height).
    QTransform place;
    place.translate(left, box.center().y() - size.height() / 2);
    place.scale(scale, scale);
    place.translate(-bounds.left(), -bounds.top());
    return place.map(path);
}

// Letters with a dark edge, the edge drawn first so the fill stays full width.
void drawEdgedText(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& edge,
                   qreal width)
{
    // The stroke is centred on the outline, so the fill drawn over it hides its inner half and the
    // edge shows as width / 2 outside the letters; round caps and joins keep glyph corners from
    // spiking.
    painter.setPen(QPen(edge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
}

// A five-pointed star with one point up, as one outline.
QPolygonF star(QPointF centre, qreal outer)
{
    const qreal inner = outer * 0.381966;
    QPolygonF points;
    // Ten vertices 36 degrees apart, alternating outer and inner radius; with x = r sin and y = −r
    // cos, vertex 0 lies straight above the centre, since y grows downwards in Qt's coordinates.
    for (int i = 0; i < 10; ++i) {
        const qreal angle = M_PI / 5 * i;
        const qreal radius = i % 2 == 0 ? outer : inner;
        points << centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
    }
    return points;
}

// A heart filling the box: two cubic curves with mirrored control points run from the bottom
// middle point up to the dip at 28% of the height and back down.
QPainterPath heart(const QRectF& box)
{
    const qreal w = box.width();
    const qreal h = box.height();
    const QPointF o = box.topLeft();
    QPainterPath path(o + QPointF(w / 2, h));
    path.cubicTo(o + QPointF(-w * 0.1, h * 0.55), o + QPointF(w * 0.1, -h * 0.1),
                 o + QPointF(w / 2, h * 0.28));
    path.cubicTo(o + QPointF(w * 0.9, -h * 0.1), o + QPointF(w * 1.1, h * 0.55), o + QPointF(w / 2, h));
    return path;
}

} // namespace

// The compute buttons' face, 160 by 42 by default: a blue gradient darkening downwards, under the
// translated word edged in dark blue.
Picture computePicture()
{
    return {QSizeF(160, 42), [](QPainter& painter, const QRectF& r) {
                QLinearGradient face(r.topLeft(), r.bottomLeft());
                face.setColorAt(0, QColor(140, 185, 255));
                face.setColorAt(0.45, QColor(40, 95, 215));
                face.setColorAt(1, QColor(10, 35, 120));
                // Corners and insets follow the drawn rectangle, so the face keeps its look at any
                // size; the half-unit inset keeps the 1-wide border inside r.
                const qreal corner = r.height() * 0.2;
                painter.setPen(QPen(QColor(10, 25, 80), 1));
                painter.setBrush(face);
                painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
                // The text gets the middle 80% of the width and 60% of the height.
                const QRectF textBox =
                    r.adjusted(r.width() * 0.1, r.height() * 0.2, -r.width() * 0.1, -r.height() * 0.2);
                // The edge grows with the height but never below 1.5: at the default height of 42
                // it is 3.
                drawEdgedText(
                    painter,
                    fitted(textPath(QCoreApplication::translate("Quillet", "RAČUNAJ"), form::arial(12, form::Bold)), textBox),
                    Qt::white, QColor(5, 15, 60), std::max(1.5, r.height() / 14));
            }};
}

Picture remainderArrow()
{
    // An upward arrow, 62 by 400 by default; its head is 1.1 times the width tall and its shaft,
    // centred, is 0.72 of the width.
    return {QSizeF(62, 400), [](QPainter& painter, const QRectF& r) {
                const qreal w = r.width();
                const qreal head = w * 1.1;
                const qreal shaft = w * 0.72;
                const qreal shaftLeft = r.center().x() - shaft / 2;
                QPolygonF arrow;
                // Seven points from the tip: right barb, down the shaft's right side, across the
                // bottom, up the left side, left barb. Each is kept one unit inside r so the pen
                // is not cut at the edges.
                arrow << QPointF(r.center().x(), r.top() + 1) << QPointF(r.right() - 1, r.top() + head)
                      << QPointF(shaftLeft + shaft, r.top() + head)
                      << QPointF(shaftLeft + shaft, r.bottom() - 1) << QPointF(shaftLeft, r.bottom() - 1)
                      << QPointF(shaftLeft, r.top() + head) << QPointF(r.left() + 1, r.top() + head);
                painter.setPen(QPen(QColor(30, 90, 160), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                painter.setBrush(QColor(170, 215, 245));
                painter.drawPolygon(arrow);

                // The words run up the shaft, read from bottom to top.
                QTransform upwards;
                // Rotating by −90 degrees turns left-to-right text into bottom-to-top; fitted then
                // measures the rotated path, so the words fill the shaft's length rather than its
                // width.
                upwards.rotate(-90);
                const QPainterPath words = upwards.map(textPath(
                    QCoreApplication::translate("Quillet", "PREPIŠEMO OSTATKE ODOZDO PREMA GORE"), form::arial(12, form::Bold)));
                // The words get the middle 70% of the shaft's width and its length below the head,
                // with 4 units of margin at each end.
                const QRectF along(shaftLeft + shaft * 0.15, r.top() + head + 4, shaft * 0.7,
                                   r.height() - head - 8);
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(10, 30, 100));
                painter.drawPath(fitted(words, along));
            }};
}

// The positional formula for base 2 or 8 as one outline; any base other than 2 gets the octal
// remark.
Picture formulaPicture(int base)
{
    // The formula as runs of text, each on the line, lowered as an index or raised as a power.
    enum Shift { Line, Index, Power };
    struct Run {
        QString text;
        Shift shift;
    };
    const QString b = QString::number(base);
    const QString remark = base == 2 ? QCoreApplication::translate("Quillet", " ( a su cifre binarnog broja)")
                                     : QCoreApplication::translate("Quillet", " ( a su cifre oktalnog broja)");
    const std::vector<Run> runs = {
        {"X", Line},         {"(" + b + ")", Index}, {" \u2192 X", Line},    {"(10)", Index},
        {" = a", Line},      {"n", Index},           {" \u00d7 " + b, Line}, {"n\u22121", Power},
        {" +..... a", Line}, {"3", Index},           {" \u00d7 " + b, Line}, {"2", Power},
        {" + a", Line},      {"2", Index},           {" \u00d7 " + b, Line}, {"1", Power},
        {" + a", Line},      {"1", Index},           {" \u00d7 " + b, Line}, {"0", Power},
        {remark, Line},
    };
    // Outlining every glyph takes a while, and the formulas stay hidden until a conversion is chosen:
    // the outline is made on the first paint. Drawn to fill its box, the formula has no size of its own.
    auto outline = std::make_shared<QPainterPath>();
    // runs is captured by copy and outline by shared pointer, so every copy of the picture shares
    // the one outline built on its first paint.
    return {QSizeF(), [runs, outline](QPainter& painter, const QRectF& r) {
                if (outline->isEmpty()) {
                    const QFont face = form::timesNewRoman(12, form::BoldItalic);
                    // Indices and powers use the smaller PictureFont of size 62. Their offsets, 28
                    // down for an index and 42 up for a power, are given before fitted rescales
                    // the whole line.
                    const form::PictureFont line(face, 100), small(face, 62);
                    qreal x = 0;
                    for (const Run& run : runs) {
                        const form::PictureFont& used = run.shift == Line ? line : small;
                        const qreal y = run.shift == Index ? 28 : run.shift == Power ? -42 : 0;
                        outline->addPath(used.path({x, y}, run.text));
                        // Each run starts where the previous run's advance ends, so the runs join
                        // into one line.
                        x += used.advance(run.text);
                    }
                }
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::black);
                // Left-aligned with a 2-unit margin, so the formula starts at the image's left
                // edge however wide the box is.
                painter.drawPath(fitted(*outline, r.adjusted(2, 2, -2, -2), Qt::AlignLeft));
            }};
}

// The flag, 423 by 212 by default, drawn on a 16 by 8 grid fitted into the box.
Picture flagPicture()
{
    return {QSizeF(423, 212), [](QPainter& painter, const QRectF& r) {
                // The flag keeps its 1:2 proportions inside whatever box it is given.
                const QSizeF size = QSizeF(2, 1).scaled(r.size(), Qt::KeepAspectRatio);
                const QRectF flag(r.center() - QPointF(size.width(), size.height()) / 2, size);
                // save and restore bracket the clip and the grid transform, so the painter is left
                // as it came; the clip is also what trims the first and last stars.
                painter.save();
                painter.setClipRect(flag);
                painter.translate(flag.topLeft());
                // In the default 423 by 212 box the flag is 423 by 211.5, so one grid unit is
                // 26.4375 across and down.
                painter.scale(flag.width() / 16, flag.height() / 8); // a grid of 16 by 8
                painter.setPen(Qt::NoPen);
                painter.fillRect(QRectF(0, 0, 16, 8), QColor(0x00, 0x23, 0x95));
                painter.setBrush(QColor(0xfe, 0xcb, 0x00));
                painter.drawPolygon(QPolygonF({QPointF(4.24, 0), QPointF(12.24, 0), QPointF(12.24, 8)}));
                // Nine stars along the triangle's long side, cut by the top and bottom edges.
                painter.setBrush(Qt::white);
                // Each star steps one unit right and one down: the first centre sits just above
                // the top edge and the ninth at y ≈ 7.91, so the clip cuts both.
                for (int k = 0; k < 9; ++k)
                    painter.drawPolygon(star(QPointF(2.8 + k, -0.0906 + k), 0.7594));
                painter.restore();
            }};
}

// A pale sky gradient under the team's name, fitted into the middle 90% of the width and 64% of
// the height. The name is a fixed string, not passed through translation.
Picture creditBanner()
{
    return {QSizeF(541, 72), [](QPainter& painter, const QRectF& r) {
                QLinearGradient sky(r.topLeft(), r.bottomLeft());
                sky.setColorAt(0, QColor(235, 245, 255));
                sky.setColorAt(1, QColor(150, 200, 240));
                painter.fillRect(r, sky);
                const QRectF textBox =
                    r.adjusted(r.width() * 0.05, r.height() * 0.18, -r.width() * 0.05, -r.height() * 0.18);
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(20, 30, 80));
                painter.drawPath(fitted(textPath(QStringLiteral("\u00ae Razvojni tim \u00ae"),
                                                 form::timesNewRoman(12, form::BoldItalic)),
                                        textBox));
            }};
}

Picture programIcon()
{
    // The digits' outlines are the same at every size: taken once, for the first size asked for.
    auto digits = std::make_shared<std::vector<QPainterPath>>();
    return {QSizeF(125, 124), [digits](QPainter& painter, const QRectF& r) {
                // The outlines for 1, 2 and 3 are built on the first paint only.
                if (digits->empty())
                    for (const char* digit : {"1", "2", "3"})
                        digits->push_back(textPath(QString::fromLatin1(digit), form::arial(12, form::Bold)));
                QLinearGradient blue(r.topLeft(), r.bottomRight());
                blue.setColorAt(0, QColor(90, 150, 255));
                blue.setColorAt(1, QColor(10, 30, 130));
                painter.setPen(Qt::NoPen);
                painter.setBrush(blue);
                painter.drawRoundedRect(r, r.width() * 0.12, r.height() * 0.12);

                // The edge scales with the icon but is never below 1: it is 3.125 at the default
                // width of 125. The large 1 gets twice that.
                const qreal edge = std::max(1.0, r.width() / 40);
                const qreal w = r.width();
                const qreal h = r.height();
                const QPointF o = r.topLeft();
                // The large 1 fills the left third; the 2 and the 3 stack on the right, above and
                // below the bar, forming the mixed number.
                drawEdgedText(painter,
                              fitted((*digits)[0],
                                     QRectF(o + QPointF(w * 0.1, h * 0.14), QSizeF(w * 0.34, h * 0.72))),
                              Qt::black, QColor(255, 220, 0), edge * 2);
                drawEdgedText(painter,
                              fitted((*digits)[1],
                                     QRectF(o + QPointF(w * 0.52, h * 0.12), QSizeF(w * 0.3, h * 0.32))),
                              Qt::black, QColor(255, 220, 0), edge);
                drawEdgedText(painter,
                              fitted((*digits)[2],
                                     QRectF(o + QPointF(w * 0.52, h * 0.56), QSizeF(w * 0.3, h * 0.32))),
                              Qt::black, QColor(255, 220, 0), edge);
                // The fraction bar: black, with a yellow border of the edge width, lying between
                // the 2 and the 3.
                const QRectF bar(o + QPointF(w * 0.48, h * 0.48), QSizeF(w * 0.38, h * 0.05));
                painter.setPen(QPen(QColor(255, 220, 0), edge));
                painter.setBrush(Qt::black);
                painter.drawRect(bar);

                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(220, 20, 40));
                // Two small red hearts, in the top right and bottom left corners.
                painter.drawPath(heart(QRectF(o + QPointF(w * 0.8, h * 0.04), QSizeF(w * 0.15, h * 0.14))));
                painter.drawPath(heart(QRectF(o + QPointF(w * 0.05, h * 0.82), QSizeF(w * 0.15, h * 0.14))));
            }};
}

} // namespace quillet
