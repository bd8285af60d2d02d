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

void drawArrow(QPainter& painter, const Arrow& arrow, const QColor& ink)
{
    const double headLength = 2.5 * arrowHalfHead;
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(arrow.x, arrow.bottom), QPointF(arrow.x, arrow.top + headLength - 1));
    QPainterPath head;
    head.moveTo(arrow.x, arrow.top);
    head.lineTo(arrow.x - arrowHalfHead, arrow.top + headLength);
    head.lineTo(arrow.x + arrowHalfHead, arrow.top + headLength);
    head.closeSubpath();
    painter.fillPath(head, ink);
}

} // namespace

Layout layOutWithFonts(const Sheet& sheet) { return layOut(sheet, QtMetrics()); }

form::Picture picture(const Sheet& sheet)
{
    const QSizeF natural(form::exactPixels(sheet.widthTwips), form::exactPixels(sheet.heightTwips));
    auto layout = std::make_shared<Layout>(layOutWithFonts(sheet));
    return {natural, [sheet, natural, layout](QPainter& painter, const QRectF& rect) {
                painter.save();
                if (sheet.whiteCard)
                    painter.fillRect(rect, Qt::white);
                painter.translate(rect.topLeft());
                // Scaled to the rectangle, and further down should the fonts run wider than foreseen.
                double scale = std::min(rect.width() / natural.width(), rect.height() / natural.height());
                scale *= std::min({1.0, natural.width() / layout->right, natural.height() / layout->bottom});
                painter.scale(scale, scale);
                const QColor ink = sheet.ink == Ink::WindowText ? QApplication::palette().color(QPalette::WindowText)
                                                                : QColor(Qt::black);
                painter.setPen(ink);
                for (const PlacedRun& run : layout->runs)
                    qtFont(run.font).draw(painter, QPointF(run.x, run.baseline), QString::fromStdString(run.text));
                if (layout->arrow)
                    drawArrow(painter, *layout->arrow, ink);
                painter.restore();
            }};
}

QString title(const Sheet& sheet) { return QString::fromStdString(sheet.title); }

QString description(const Sheet& sheet) { return QString::fromStdString(spoken(sheet)); }

form::Picture pointingHand()
{
    return form::svgPictureFromData(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <g stroke="#000" stroke-width="1.1" stroke-linejoin="round">
    <rect x="1.5" y="9.5" width="7" height="15" rx="1.2" fill="#1f48c8"/>
    <path d="M8.5 11 C11 10.5 12.5 9.5 14 8 L16.5 6 C18 5 19.6 6.2 18.8 7.8 L17.6 10.2 L28.8 10.2
             C30.9 10.2 30.9 13.8 28.8 13.8 L20 13.8 L20 23.5 C15 24.8 11.5 24.6 8.5 23 Z" fill="#fff"/>
    <rect x="15.5" y="13.8" width="8" height="3.3" rx="1.6" fill="#fff"/>
    <rect x="15.5" y="17.1" width="7.2" height="3.3" rx="1.6" fill="#fff"/>
    <rect x="15.5" y="20.4" width="6.2" height="3.3" rx="1.6" fill="#fff"/>
  </g>
  <path d="M11 14.5 L14 14.5 M11 17.5 L14 17.5 M11 20.5 L14 20.5" stroke="#888" stroke-width="0.8"/>
</svg>)");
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
