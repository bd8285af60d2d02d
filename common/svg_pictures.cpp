// Kept apart from the other pictures: a program that draws no SVG then does not load the SVG library.

#include "pictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace form {

Picture svgPictureFromData(const QByteArray& svg)
{
    auto renderer = std::make_shared<QSvgRenderer>(svg);
    Q_ASSERT(renderer->isValid());
    return {renderer->defaultSize(), [renderer](QPainter& painter, const QRectF& rect) { renderer->render(&painter, rect); }};
}

} // namespace form
