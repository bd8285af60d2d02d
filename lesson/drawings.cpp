/*
 * Draws the lesson sheets with Qt and supplies two small vector pictures. Text is measured and
 * drawn through the same Times New Roman fonts, so the layout places each run where it is painted.
 * picture() lays a sheet out once and returns its natural size in pixels with a paint function
 * that fits the layout into any rectangle. pointingHand() and programIcon() draw a hand for
 * buttons and a grey card with blue digits.
 */
#include "drawings.h"

#include "geometry.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <memory>

namespace lirof {
namespace {

form::PictureFont qtFont(const TextFont& font)
{
    // Bold and italic are OR-ed in, each adding nothing when unset, so setting both gives a bold
    // italic font at the given points.
    const auto style = form::FontStyle((font.bold ? form::Bold : form::Regular) | (font.italic ? form::Italic : form::Regular));
    return form::PictureFont(form::timesNewRoman(font.points, style));
}

class QtMetrics final : public Metrics {
public:
    double width(const std::string& text, const TextFont& font) const override
    {
        return qtFont(font).advance(QString::fromStdString(text));
    }
    double ascent(const TextFont& font) const override { return qtFont(font).ascent(); }
    double descent(const TextFont& font) const override { return qtFont(font).descent(); }
};

} // namespace

Layout layOutWithFonts(const Sheet& sheet) { return layOut(sheet, QtMetrics()); }

form::Picture picture(const Sheet& sheet)
{
    const QSizeF natural(form::exactPixels(sheet.widthTwips), form::exactPixels(sheet.heightTwips));
    // Laid out once per picture; the shared pointer lets every copy of the paint function reuse
    // that one layout rather than laying out on each paint.
    auto layout = std::make_shared<Layout>(layOutWithFonts(sheet));
    return {natural, [sheet, natural, layout](QPainter& painter, const QRectF& rect) {
                // Saved here and restored at the end, so the translation, scale and pen do not
                // stay on the caller's painter.
                painter.save();
                if (sheet.whiteCard)
                    painter.fillRect(rect, Qt::white);
                painter.translate(rect.topLeft());
                // Scaled to the rectangle, and further down should the fonts run wider than foreseen.
                double scale = std::min(rect.width() / natural.width(), rect.height() / natural.height());
                // Example: a 400 by 300 sheet in a 200 by 300 rectangle gives 0.5. If the laid-out
                // text reaches 440 wide, 400/440 shrinks that to about 0.45 so the text still
                // fits.
                scale *= std::min({1.0, natural.width() / layout->right, natural.height() / layout->bottom});
                painter.scale(scale, scale);
                // WindowText follows the application palette, so the ink changes with the colour
                // scheme; any other ink is plain black.
                const QColor ink = sheet.ink == Ink::WindowText ? QApplication::palette().color(QPalette::WindowText)
                                                                : QColor(Qt::black);
                painter.setPen(ink);
                for (const PlacedRun& run : layout->runs)
                    qtFont(run.font).draw(painter, QPointF(run.x, run.baseline), QString::fromStdString(run.text));
                if (layout->arrow)
                    form::drawRemainderArrow(painter, layout->arrow->x, layout->arrow->top, layout->arrow->bottom, arrowHalfHead, ink);
                painter.restore();
            }};
}

QString title(const Sheet& sheet) { return QString::fromStdString(shownTitle(sheet)); }

QString description(const Sheet& sheet) { return QString::fromStdString(spoken(sheet)); }

form::Picture pointingHand()
{
    return form::drawnPicture({32, 32}, [](QPainter& painter) {
        // Rounded corners are given in percent of half of each side.
        painter.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.setBrush(QColor(0x1f, 0x48, 0xc8));
        painter.drawRoundedRect(QRectF(1.5, 9.5, 7, 15), 34, 16, Qt::RelativeSize); // the cuff

        QPainterPath hand(QPointF(8.5, 11));
        hand.cubicTo(11, 10.5, 12.5, 9.5, 14, 8);
        hand.lineTo(16.5, 6);
        hand.cubicTo(18, 5, 19.6, 6.2, 18.8, 7.8);
        hand.lineTo(17.6, 10.2);
        hand.lineTo(28.8, 10.2);
        hand.cubicTo(30.9, 10.2, 30.9, 13.8, 28.8, 13.8); // the pointing finger's tip
        hand.lineTo(20, 13.8);
        hand.lineTo(20, 23.5);
        hand.cubicTo(15, 24.8, 11.5, 24.6, 8.5, 23);
        hand.closeSubpath();
        hand.setFillRule(Qt::WindingFill);
        painter.setBrush(Qt::white);
        painter.drawPath(hand);
        // The three folded fingers.
        painter.drawRoundedRect(QRectF(15.5, 13.8, 8, 3.3), 40, 96, Qt::RelativeSize);
        painter.drawRoundedRect(QRectF(15.5, 17.1, 7.2, 3.3), 44, 96, Qt::RelativeSize);
        painter.drawRoundedRect(QRectF(15.5, 20.4, 6.2, 3.3), 51, 96, Qt::RelativeSize);

        QPainterPath knuckles;
        // Three short grey strokes run from x 11 to 14, just left of the folded fingers at 15.5,
        // one near the top of each finger.
        for (const double y : {14.5, 17.5, 20.5}) {
            knuckles.moveTo(11, y);
            knuckles.lineTo(14, y);
        }
        painter.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.8, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin));
        painter.setBrush(Qt::black);
        painter.drawPath(knuckles);
    });
}

form::Picture programIcon()
{
    return {QSizeF(36, 18), [](QPainter& painter, const QRectF& rect) {
                // Kept twice as wide as high inside whatever rectangle it is given.
                const QSizeF size = QSizeF(36, 18).scaled(rect.size(), Qt::KeepAspectRatio);
                const QRectF card(rect.center() - QPointF(size.width(), size.height()) / 2, size);
                painter.save();
                painter.fillRect(card, QColor(192, 192, 192));
                // Scaled from the one reference size: every icon size in a font size of its own
                // would set up a font engine of its own.
                const form::PictureFont digits(form::arial(8, form::Bold), card.height() * 0.85);
                painter.setPen(QColor(0, 0, 255));
                digits.draw(painter, card, Qt::AlignCenter, QStringLiteral("123"));
                painter.restore();
            }};
}

} // namespace lirof
