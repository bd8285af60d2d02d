#include "pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>

namespace form {

Picture drawnPicture(QSizeF size, std::function<void(QPainter&)> draw)
{
    return {size, [size, draw = std::move(draw)](QPainter& painter, const QRectF& rect) {
                painter.save();
                painter.translate(rect.topLeft());
                painter.scale(rect.width() / size.width(), rect.height() / size.height());
                painter.setRenderHint(QPainter::Antialiasing);
                draw(painter);
                painter.restore();
            }};
}

Picture svgPicture(const QString& fileName)
{
    auto renderer = std::make_shared<QSvgRenderer>(fileName);
    Q_ASSERT_X(renderer->isValid(), "svgPicture", qPrintable(fileName));
    return {renderer->defaultSize(), [renderer](QPainter& painter, const QRectF& rect) { renderer->render(&painter, rect); }};
}

Picture svgPictureFromData(const QByteArray& svg)
{
    auto renderer = std::make_shared<QSvgRenderer>(svg);
    Q_ASSERT(renderer->isValid());
    return {renderer->defaultSize(), [renderer](QPainter& painter, const QRectF& rect) { renderer->render(&painter, rect); }};
}

QPixmap pixmap(const Picture& picture, QSize size, qreal devicePixelRatio)
{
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

// Draws the picture at whatever size is asked for, when it is asked for: a window needs one
// or two sizes of its icon, not all of them up front.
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
    QIconEngine* clone() const override { return new PictureIconEngine(picture_); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    }

private:
    Picture picture_;
};

} // namespace

QIcon icon(const Picture& picture) { return QIcon(new PictureIconEngine(picture)); }

} // namespace form
