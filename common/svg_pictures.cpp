// Kept apart from the other pictures: a program that draws no SVG then does not load the SVG library.

#include "pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>
#include <optional>

namespace form {
namespace {

// The size the SVG's root element states in whole pixels, read without building the picture; none
// when it states it otherwise (in units, as a share, only by its view box).
std::optional<QSizeF> statedSize(const QByteArray& svg)
{
    QXmlStreamReader reader(svg);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("svg"))
        return std::nullopt;
    bool wide = false, high = false;
    const QSizeF size(reader.attributes().value(QLatin1String("width")).toDouble(&wide),
                      reader.attributes().value(QLatin1String("height")).toDouble(&high));
    const bool whole = std::floor(size.width()) == size.width() && std::floor(size.height()) == size.height();
    return wide && high && whole ? std::optional(size) : std::nullopt;
}

} // namespace

Picture svgPictureFromData(const QByteArray& svg)
{
    // Parsed when first drawn: many a picture (a button's pressed face, a window icon the platform
    // never asks for) is never drawn at all.
    auto renderer = std::make_shared<std::unique_ptr<QSvgRenderer>>();
    const auto parsed = [renderer, svg]() -> QSvgRenderer& {
        if (!*renderer) {
            *renderer = std::make_unique<QSvgRenderer>(svg);
            Q_ASSERT((*renderer)->isValid());
        }
        return **renderer;
    };
    const std::optional<QSizeF> stated = statedSize(svg);
    const QSizeF size = stated ? *stated : QSizeF(parsed().defaultSize());
    return {size, [parsed](QPainter& painter, const QRectF& rect) { parsed().render(&painter, rect); }};
}

} // namespace form
