#include "artwork.h"

#include "geometry.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace vovezuzod::artwork {
namespace {

using form::drawnPicture;

// Drawn in code, not as SVG: the program then starts without loading and relocating the SVG
// library. Rounded corners are given in percent of half of each side; outlines are unfilled
// where a shape has no fill.

QPen outline(const QColor& colour, qreal width, Qt::PenJoinStyle join = Qt::SvgMiterJoin)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, join);
    pen.setMiterLimit(4);
    return pen;
}

// How far a Bézier handle reaches along a quarter circle of radius 1.
const double quarter = 4.0 / 3.0 * std::tan(std::numbers::pi / 8);

void fillPath(QPainter& painter, QPainterPath path, const QBrush& fill, const QPen& pen = Qt::NoPen)
{
    path.setFillRule(Qt::WindingFill);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawPath(path);
}

void line(QPainter& painter, QLineF line, const QPen& pen)
{
    painter.setPen(pen);
    painter.drawLine(line);
}

// The four bands standing on a resistor body from `top`, each `width` wide and `height` high.
void bands(QPainter& painter, const double (&lefts)[4], double top, double width, double height)
{
    const QColor colours[] = {QColor(0xff, 0xff, 0x00), QColor(0xc0, 0x00, 0xc0), QColor(0xff, 0x00, 0x00),
                              QColor(0xc0, 0xc0, 0x00)};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(colours[i]);
        painter.drawRect(QRectF(lefts[i], top, width, height));
    }
}

} // namespace

form::Picture resistorIcon()
{
    return drawnPicture({32, 32}, [](QPainter& painter) {
        line(painter, QLineF(0, 16, 32, 16), outline(QColor(0x40, 0x40, 0x40), 2.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xff, 0xff, 0x80));
        painter.drawRoundedRect(QRectF(5, 8, 22, 16), 36, 50, Qt::RelativeSize);
        bands(painter, {9, 13, 17, 21.5}, 8, 2.5, 16);
        painter.setPen(outline(Qt::black, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(5, 8, 22, 16), 36, 50, Qt::RelativeSize);
    });
}

form::Picture closedBook()
{
    return drawnPicture({52, 44}, [](QPainter& painter) {
        const QColor paper(0xf4, 0xf0, 0xe0), cover(0x1f, 0x4f, 0xa0);
        // The pages, seen past the cover's edge.
        QPainterPath pages(QPointF(10, 6));
        pages.lineTo(42, 6);
        pages.cubicTo(42 + 2 * quarter, 6, 44, 8 - 2 * quarter, 44, 8);
        pages.lineTo(44, 38);
        pages.cubicTo(44, 38 + 2 * quarter, 42 + 2 * quarter, 40, 42, 40);
        pages.lineTo(10, 40);
        pages.closeSubpath();
        fillPath(painter, pages, paper, outline(QColor(0x55, 0x55, 0x55), 1));

        painter.setPen(outline(QColor(0x0d, 0x2a, 0x5c), 1.5));
        painter.setBrush(cover);
        painter.drawRoundedRect(QRectF(8, 3, 34, 35), 11, 11, Qt::RelativeSize);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x15, 0x3a, 0x78));
        painter.drawRoundedRect(QRectF(8, 3, 5, 35), 60, 8, Qt::RelativeSize); // the spine
        painter.setBrush(paper);
        painter.drawRoundedRect(QRectF(17, 10, 20, 9), 10, 22, Qt::RelativeSize); // the title label

        // An "i" on the label: its dot and its stem with a foot.
        painter.setBrush(cover);
        painter.drawEllipse(QPointF(27, 11.9), 1.1, 1.1);
        QPainterPath stem(QPointF(25.7, 13.6));
        for (const QPointF step : {QPointF(2.2, 0), QPointF(0, 3.1), QPointF(0.8, 0), QPointF(0, 0.8), QPointF(-3.4, 0),
                                   QPointF(0, -0.8), QPointF(0.8, 0), QPointF(0, -2.3), QPointF(-0.4, 0)})
            stem.lineTo(stem.currentPosition() + step);
        stem.closeSubpath();
        fillPath(painter, stem, cover);

        const QPen gilt = outline(QColor(0xf4, 0xd3, 0x6b), 1.5);
        line(painter, QLineF(17, 25, 37, 25), gilt);
        line(painter, QLineF(17, 29, 37, 29), gilt);
    });
}

form::Picture openBook()
{
    return drawnPicture({52, 44}, [](QPainter& painter) {
        const QColor page(0xff, 0xfd, 0xf4);
        const QPen pageEdge = outline(QColor(0x77, 0x77, 0x77), 0.8);
        QPainterPath binding(QPointF(26, 10));
        binding.cubicTo(18, 5, 9, 5, 3, 8);
        binding.lineTo(3, 38);
        binding.cubicTo(9, 35, 18, 35, 26, 40);
        binding.cubicTo(34, 35, 43, 35, 49, 38);
        binding.lineTo(49, 8);
        binding.cubicTo(43, 5, 34, 5, 26, 10);
        binding.closeSubpath();
        fillPath(painter, binding, QColor(0x1f, 0x4f, 0xa0));

        QPainterPath left(QPointF(26, 9));
        left.cubicTo(19, 5, 11, 5, 5, 7);
        left.lineTo(5, 35);
        left.cubicTo(11, 33, 19, 33, 26, 37);
        left.closeSubpath();
        fillPath(painter, left, page, pageEdge);
        QPainterPath right(QPointF(26, 9));
        right.cubicTo(33, 5, 41, 5, 47, 7);
        right.lineTo(47, 35);
        right.cubicTo(41, 33, 33, 33, 26, 37);
        right.closeSubpath();
        fillPath(painter, right, page, pageEdge);
        line(painter, QLineF(26, 9, 26, 37), pageEdge);

        // Lines of text on the left page.
        for (const double y : {13, 17, 21, 25, 29})
            line(painter, QLineF(8, y, 22, y + 1), outline(QColor(0xb8, 0xb0, 0xa0), 1));

        // A person on the right page: the head, and the shoulders as half an ellipse.
        painter.setPen(outline(QColor(0x5a, 0x3a, 0x1a), 0.8));
        painter.setBrush(QColor(0xe8, 0xb8, 0x8a));
        painter.drawEllipse(QPointF(37, 14), 3.5, 3.5);
        QPainterPath body(QPointF(31, 31));
        body.lineTo(31, 24);
        body.cubicTo(31, 24 - 5 * quarter, 37 - 6 * quarter, 19, 37, 19);
        body.cubicTo(37 + 6 * quarter, 19, 43, 24 - 5 * quarter, 43, 24);
        body.lineTo(43, 31);
        body.closeSubpath();
        fillPath(painter, body, QColor(0xc0, 0x39, 0x2b));
        const QPen legs = outline(QColor(0x33, 0x33, 0x33), 1.6);
        line(painter, QLineF(34.5, 31, 34.5, 34), legs);
        line(painter, QLineF(39.5, 31, 39.5, 34), legs);
    });
}

namespace {

// An arrow from its outline's corners, in red with a dark edge and round corners.
form::Picture arrow(QSizeF size, std::initializer_list<QPointF> corners)
{
    QPolygonF outlineCorners(corners);
    return drawnPicture(size, [outlineCorners](QPainter& painter) {
        QPainterPath path;
        path.addPolygon(outlineCorners);
        path.closeSubpath();
        fillPath(painter, path, QColor(0xe0, 0x00, 0x00), outline(QColor(0x80, 0x00, 0x00), 1, Qt::RoundJoin));
    });
}

} // namespace

form::Picture arrowRight() { return arrow({28, 18}, {{1, 6}, {16, 6}, {16, 1}, {27, 9}, {16, 17}, {16, 12}, {1, 12}}); }

form::Picture arrowDown() { return arrow({18, 28}, {{6, 1}, {6, 16}, {1, 16}, {9, 27}, {17, 16}, {12, 16}, {12, 1}}); }

form::Picture banner()
{
    return drawnPicture({72, 30}, [](QPainter& painter) {
        const QColor navy(0x14, 0x40, 0x7a);
        // The ribbon's two folded-back ends, then the ribbon with a resistor on it.
        for (const QPolygonF& end : {QPolygonF{{0, 6}, {8, 6}, {8, 24}, {0, 24}, {4, 15}},
                                     QPolygonF{{72, 6}, {64, 6}, {64, 24}, {72, 24}, {68, 15}}}) {
            QPainterPath path;
            path.addPolygon(end);
            path.closeSubpath();
            fillPath(painter, path, navy);
        }
        painter.setPen(outline(QColor(0x0d, 0x2a, 0x5c), 1));
        painter.setBrush(QColor(0x1f, 0x5f, 0xbf));
        painter.drawRoundedRect(QRectF(6, 3, 60, 18), 3, 11, Qt::RelativeSize);
        line(painter, QLineF(10, 12, 62, 12), outline(QColor(0xdd, 0xdd, 0xdd), 1.5));
        painter.setPen(outline(Qt::black, 0.8));
        painter.setBrush(QColor(0xff, 0xff, 0x80));
        painter.drawRoundedRect(QRectF(18, 7, 36, 10), 16, 60, Qt::RelativeSize);
        bands(painter, {22, 28, 34, 46}, 7.4, 3, 9.2);

        // The question the button answers, centred under the ribbon.
        const form::PictureFont text(form::arial(8, form::Bold), 8);
        const QString question = QStringLiteral("= ? Ω");
        painter.setPen(navy);
        text.draw(painter, QPointF(36 - text.advance(question) / 2, 29), question);
    });
}

} // namespace vovezuzod::artwork
