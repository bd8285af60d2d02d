#include "pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>

namespace form {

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

QIcon icon(const Picture& picture)
{
    QIcon result;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        result.addPixmap(pixmap(picture, {side, side}));
    return result;
}

} // namespace form
