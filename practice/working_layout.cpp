#include "working_layout.h"

#include "pictures.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vjezbe {
namespace {

// In the surface's own units per pixel of a 96-dpi screen: the gaps and the arrow keep their
// proportions on paper.
constexpr double arrowGap = 6; // between the divisions' right edge and the arrow
constexpr double arrowHalfHead = 4;
constexpr double scriptScale = 0.7; // raised and lowered digits beside the main size

struct Piece {
    QString text;
    int shift = 0;
};

// A raised or lowered digit written in its own character (2¹⁵, R₁), as the plain digit and its shift.
std::pair<QChar, int> script(QChar c)
{
    switch (c.unicode()) {
    case 0x2070:
        return {u'0', 1};
    case 0x00B9:
        return {u'1', 1};
    case 0x00B2:
        return {u'2', 1};
    case 0x00B3:
        return {u'3', 1};
    default:
        break;
    }
    if (c.unicode() >= 0x2074 && c.unicode() <= 0x2079)
        return {QChar(u'4' + (c.unicode() - 0x2074)), 1};
    if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089)
        return {QChar(u'0' + (c.unicode() - 0x2080)), -1};
    return {c, 0};
}

std::vector<Piece> pieces(const QString& word)
{
    std::vector<Piece> result;
    for (const QChar c : word) {
        const auto [plain, shift] = script(c);
        if (result.empty() || result.back().shift != shift)
            result.push_back({{}, shift});
        result.back().text += plain;
    }
    return result;
}

// A long formula breaks before a sign, so each part reads as a whole: "+ 1 × 2³".
bool breaksBefore(const QString& word) { return word == u"+" || word == u"=" || word == u"≈" || word == u"−"; }

// Metrics on the surface the text is drawn on: the screen, or a page at the printer's resolution.
QFontMetricsF metricsOf(const QFont& font, const QPaintDevice* device)
{
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

class Fonts {
public:
    Fonts(const QFont& main, bool bold, const QPaintDevice* device)
        : main_(main)
        , small_(main)
        , device_(device)
    {
        main_.setBold(bold);
        small_.setBold(bold);
        small_.setPointSizeF(main.pointSizeF() * scriptScale);
    }
    const QFont& of(int shift) const { return shift == 0 ? main_ : small_; }
    double width(const std::vector<Piece>& word) const
    {
        double total = 0;
        for (const Piece& piece : word)
            total += metricsOf(of(piece.shift), device_).horizontalAdvance(piece.text);
        return total;
    }

private:
    QFont main_;
    QFont small_;
    const QPaintDevice* device_;
};

} // namespace

WorkingLayout::WorkingLayout(const std::vector<WorkedLine>& lines, const QFont& font, double width, double margin,
                             const QPaintDevice* device)
    : font_(font)
    , unit_(device ? device->logicalDpiY() / 96.0 : 1)
{
    const double unit = unit_;
    const Fonts regular(font, false, device);
    const Fonts bold(font, true, device);
    const QFontMetricsF metrics = metricsOf(font, device);
    const double lineHeight = metrics.lineSpacing() * 1.15; // room for raised digits
    const double right = width - margin;
    const double space = metrics.horizontalAdvance(u' ');
    bool& fits = fitsWidth_;

    const auto place = [&](const std::vector<Piece>& word, double x, double baseline, bool isBold) {
        const Fonts& fonts = isBold ? bold : regular;
        for (const Piece& piece : word) {
            const QFontMetricsF pieceMetrics = metricsOf(fonts.of(piece.shift), device);
            const double shiftedBaseline = baseline - piece.shift * metrics.ascent() * (piece.shift > 0 ? 0.38 : 0.2);
            const double advance = pieceMetrics.horizontalAdvance(piece.text);
            runs_.push_back({piece.text, piece.shift, isBold, x, shiftedBaseline});
            ink_ |= QRectF(x, shiftedBaseline - pieceMetrics.ascent(), advance,
                           pieceMetrics.ascent() + pieceMetrics.descent());
            x += advance;
        }
    };

    // The divisions of a chain end at one right edge, indented under the line that states the task.
    double widestStep = 0;
    for (const WorkedLine& line : lines)
        if (line.kind == LineKind::Step)
            widestStep = std::max(widestStep, regular.width(pieces(QString::fromStdString(line.text))));
    const double stepsRight = margin + 2 * metrics.horizontalAdvance(u'0') + widestStep;
    if (widestStep > 0 && stepsRight + arrowGap * unit + 2 * arrowHalfHead * unit > right)
        fits = false;

    double top = margin;
    std::optional<Arrow> arrow;
    for (const WorkedLine& line : lines) {
        const QString text = QString::fromStdString(line.text);
        if (line.kind == LineKind::Step) {
            const std::vector<Piece> word = pieces(text);
            place(word, stepsRight - regular.width(word), top + metrics.ascent(), false);
            if (!arrow)
                arrow = Arrow{stepsRight + arrowGap * unit + arrowHalfHead * unit, top + 2 * unit, 0};
            arrow->bottom = top + metrics.ascent();
            top += lineHeight;
            continue;
        }
        if (arrow) {
            arrows_.push_back(*arrow);
            arrow.reset();
        }
        const bool isBold = line.kind == LineKind::Result;
        const Fonts& fonts = isBold ? bold : regular;
        // Words glued into parts that break only before a sign; a sentence breaks between any words.
        std::vector<std::vector<QString>> parts;
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
            if (parts.empty() || line.kind == LineKind::Note || breaksBefore(word))
                parts.emplace_back();
            parts.back().push_back(word);
        }
        const auto partWidth = [&](const std::vector<QString>& part) {
            double total = -space;
            for (const QString& word : part)
                total += fonts.width(pieces(word)) + space;
            return total;
        };
        // A broken line goes on under the right side of its first "=".
        double hanging = margin + 2 * metrics.horizontalAdvance(u'0');
        if (parts.size() > 1 && line.kind != LineKind::Note) {
            const double afterFirst = margin + partWidth(parts[0]) + space + fonts.width(pieces(QStringLiteral("= ")));
            if (afterFirst < margin + (right - margin) / 2)
                hanging = afterFirst;
        }
        double x = margin;
        for (const std::vector<QString>& part : parts) {
            const double wide = partWidth(part);
            if (x > hanging && x + wide > right) {
                top += lineHeight;
                x = hanging;
            }
            // A part longer than a whole line breaks between its words.
            for (const QString& word : part) {
                const std::vector<Piece> split = pieces(word);
                const double wordWidth = fonts.width(split);
                if (x + wordWidth > right && x > hanging && wide > right - hanging) {
                    top += lineHeight;
                    x = hanging;
                }
                if (x + wordWidth > right)
                    fits = false;
                place(split, x, top + metrics.ascent(), isBold);
                x += wordWidth + space;
            }
        }
        top += lineHeight;
    }
    if (arrow)
        arrows_.push_back(*arrow);
    for (const Arrow& a : arrows_)
        ink_ |= QRectF(a.x - arrowHalfHead * unit, a.top, 2 * arrowHalfHead * unit, a.bottom - a.top);
    height_ = lines.empty() ? 0 : top - lineHeight + metrics.lineSpacing() + margin;
}

WorkingLayout WorkingLayout::fitted(const std::vector<WorkedLine>& lines, const QFont& font, double width,
                                    double height, double margin, double smallest, const QPaintDevice* device)
{
    QFont tried = font;
    for (double points = font.pointSizeF(); points >= smallest; points -= 0.5) {
        tried.setPointSizeF(points);
        WorkingLayout layout(lines, tried, width, margin, device);
        if (layout.fitsWidth() && layout.height() <= height)
            return layout;
    }
    tried.setPointSizeF(smallest);
    return WorkingLayout(lines, tried, width, margin, device);
}

void WorkingLayout::paint(QPainter& painter, QPointF origin, const QColor& ink) const
{
    const Fonts regular(font_, false, nullptr);
    const Fonts bold(font_, true, nullptr);
    painter.setPen(ink);
    for (const Run& run : runs_) {
        painter.setFont((run.bold ? bold : regular).of(run.shift));
        painter.drawText(origin + QPointF(run.x, run.baseline), run.text);
    }
    for (const Arrow& arrow : arrows_) {
        // Drawn in screen pixels, scaled: its line keeps its weight on paper.
        painter.save();
        painter.translate(origin + QPointF(arrow.x, arrow.top));
        painter.scale(unit_, unit_);
        form::drawRemainderArrow(painter, 0, 0, (arrow.bottom - arrow.top) / unit_, arrowHalfHead, ink);
        painter.restore();
    }
}

} // namespace vjezbe
