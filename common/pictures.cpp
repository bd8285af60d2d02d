/*
 * Makes painting functions into pictures, pixmaps and icons, and sets text in pictures by scaling
 * one reference-sized font. drawnPicture wraps a drawing in a transform that maps its natural size
 * onto any rectangle. pixmap and the icon engine both call a Picture's paint to render at the size
 * asked for. PictureFont measures and draws at 48 pixels and multiplies by its scale, so every
 * size shares one font engine.
 */
#include "pictures.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>

namespace form {

Picture drawnPicture(QSizeF size, std::function<void(QPainter&)> draw)
{
    // The lambda keeps its own size for the scale factors: a 16×16 picture painted into a 32×24
    // rectangle draws at 2 by 1.5. save and restore keep the transform and render hint from
    // reaching the caller's painter.
    return {size, [size, draw = std::move(draw)](QPainter& painter, const QRectF& rect) {
                painter.save();
                painter.translate(rect.topLeft());
                painter.scale(rect.width() / size.width(), rect.height() / size.height());
                painter.setRenderHint(QPainter::Antialiasing);
                draw(painter);
                painter.restore();
            }};
}

namespace {

constexpr double referencePixels = 48;

double pixelsOf(const QFont& font)
{
    // A pixel-sized font gives its size directly. A point-sized one converts at the primary
    // screen's logical DPI, or at 96 with no screen: 9 points at 96 DPI is 12 pixels.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return font.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
}

} // namespace

PictureFont::PictureFont(const QFont& font)
    : PictureFont(font, pixelsOf(font))
{
}

PictureFont::PictureFont(const QFont& font, double pixels)
    : reference_(font)
    , scale_(pixels / referencePixels)
{
    reference_.setPixelSize(int(referencePixels));
    // Unhinted outlines scale evenly, so measures taken at the reference size hold at every size.
    reference_.setHintingPreference(QFont::PreferNoHinting);
}

double PictureFont::advance(const QString& text) const
{
    // Measuring and drawing both go through reference_ and then scale_, so the widths measured
    // here match what draw puts down.
    return QFontMetricsF(reference_).horizontalAdvance(text) * scale_;
}

double PictureFont::ascent() const { return QFontMetricsF(reference_).ascent() * scale_; }

double PictureFont::descent() const { return QFontMetricsF(reference_).descent() * scale_; }

void PictureFont::draw(QPainter& painter, QPointF baseline, const QString& text) const
{
    painter.save();
    painter.translate(baseline);
    painter.scale(scale_, scale_);
    painter.setFont(reference_);
    painter.drawText(QPointF(), text);
    painter.restore();
}

void PictureFont::draw(QPainter& painter, const QRectF& box, int flags, const QString& text) const
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(scale_, scale_);
    painter.setFont(reference_);
    // The box is divided by scale_ so that, once scaled, it covers the same area in the painter's
    // coordinates. At 0.25, a box 100 wide becomes 400 reference pixels.
    painter.drawText(QRectF(QPointF(), box.size() / scale_), flags, text);
    painter.restore();
}

QPainterPath PictureFont::path(QPointF baseline, const QString& text) const
{
    QPainterPath outline;
    outline.addText(QPointF(), reference_, text);
    // The outline is built at the origin in reference pixels, scaled, and then moved so that its
    // origin lands on the baseline.
    return QTransform::fromTranslate(baseline.x(), baseline.y()).scale(scale_, scale_).map(outline);
}

void drawRemainderArrow(QPainter& painter, double x, double top, double bottom, double halfHead, const QColor& ink)
{
    // The shaft ends one pixel inside the head's base at top + headLength, so the shaft and head
    // overlap.
    const double headLength = 2.5 * halfHead;
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, bottom), QPointF(x, top + headLength - 1));
    QPainterPath head;
    head.moveTo(x, top);
    head.lineTo(x - halfHead, top + headLength);
    head.lineTo(x + halfHead, top + headLength);
    head.closeSubpath();
    painter.fillPath(head, ink);
}

QPixmap pixmap(const Picture& picture, QSize size, qreal devicePixelRatio)
{
    // The buffer holds size × ratio device pixels but is painted in size logical units. It starts
    // transparent, and a null picture leaves it that way.
    QPixmap result(size * devicePixelRatio);
    result.setDevicePixelRatio(devicePixelRatio);
    result.fill(Qt::transparent);
    if (!picture.isNull()) {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return result;
}

namespace {

// Draws the picture at whatever size is asked for, when it is asked for.
class PictureIconEngine final : public QIconEngine {
public:
    explicit PictureIconEngine(Picture picture)
        : picture_(std::move(picture))
    {
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        picture_.paint(*painter, QRectF(rect));
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return form::pixmap(picture_, size); }
    // Each clone holds its own copy of the Picture, including its painting function.
    QIconEngine* clone() const override { return new PictureIconEngine(picture_); }
    // It holds no images of fixed sizes. A platform renders every size listed here as the
    // window is made (X11 does), so listing none leaves the choice to the platform.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }

private:
    Picture picture_;
};

} // namespace

// QIcon takes ownership of the engine it is given.
QIcon icon(const Picture& picture) { return QIcon(new PictureIconEngine(picture)); }

} // namespace form
