/*
 * Paints the four-band resistor of the colour tasks and the window icon, and describes the
 * resistor in words. chosen first checks a band's row against the size of its list. bandName and
 * bandColour then take the colour table for bands 0 to 2 and the tolerance list for band 3, and
 * they return none otherwise. resistor draws a none as a dashed outline, and resistorDescription
 * names it as not chosen.
 */
#include "drawings.h"

#include "colour_code.h"
#include "tasks.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace vjezbe::drawings {
namespace {

using form::drawnPicture;

QColor colour(vovezuzod::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

bool chosen(int band, int row)
{
    // Bands 0 and 1 take digit rows, band 2 multiplier rows and band 3 tolerance entries; -1, or
    // any row past the list's end, counts as not chosen.
    return row >= 0 && row < (band < 2    ? vovezuzod::digitRows
                              : band == 2 ? vovezuzod::multiplierRows
                                          : vovezuzod::toleranceEntries);
}

// The band's colour name, or none for a band not chosen or out of its list.
std::optional<std::string> bandName(int band, int row)
{
    if (!chosen(band, row))
        return std::nullopt;
    return band < 3 ? colourName(row) : toleranceName(row);
}

std::optional<QColor> bandColour(int band, int row)
{
    if (!chosen(band, row))
        return std::nullopt;
    return colour(band < 3 ? vovezuzod::bandColours[std::size_t(row)].fill
                           : vovezuzod::toleranceBands[std::size_t(row)].fill);
}

} // namespace

form::Picture resistor(const BandRows& bands)
{
    // The bands are captured by copy, so the painting keeps its own array.
    return drawnPicture({300, 72}, [bands](QPainter& painter) {
        const QColor ink(64, 64, 64);
        painter.setPen(QPen(QColor(128, 128, 128), 4, Qt::SolidLine, Qt::FlatCap));
        // The lead runs across the whole 300-pixel width through the body's middle at y 36, and
        // the body is painted over it.
        painter.drawLine(QPointF(2, 36), QPointF(298, 36));
        const QRectF body(50, 8, 200, 56);
        QPainterPath outline;
        outline.addRoundedRect(body, 14, 14);
        painter.fillPath(outline, colour(vovezuzod::bodyColour));
        // The tolerance band stands apart from the three that give the value, as on a real resistor.
        const double lefts[] = {78, 110, 142, 206};
        painter.save();
        // Clipping to the rounded body makes the band ends follow its corners.
        painter.setClipPath(outline);
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const QRectF band(lefts[i], body.top(), 18, body.height());
            if (const std::optional<QColor> fill = bandColour(int(i), bands[i])) {
                painter.fillRect(band, *fill);
            } else {
                painter.setPen(QPen(ink, 1, Qt::DashLine));
                painter.setBrush(Qt::NoBrush);
                // The rectangle is inset half a pixel sideways so the one-pixel dashed pen falls
                // on whole pixels, and 4.5 pixels top and bottom so it stays clear of the outline.
                painter.drawRect(band.adjusted(0.5, 4.5, -0.5, -4.5));
            }
        }
        // The clip is dropped before the outline is stroked, since a stroke clipped to its own
        // path would lose its outer half; drawn last, the outline covers the bands' edges.
        painter.restore();
        painter.setPen(QPen(ink, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    });
}

QString resistorDescription(const BandRows& bands)
{
    QStringList names;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const std::optional<std::string> name = bandName(int(i), bands[i]);
        // i + 1 numbers the bands from 1 for the reader.
        names << (name ? QString::fromStdString(*name)
                       : QCoreApplication::translate("Vjezbe", "%1. traka nije odabrana").arg(i + 1));
    }
    return QCoreApplication::translate("Vjezbe", "Otpornik s trakama: %1").arg(names.join(QStringLiteral(", ")));
}

form::Picture windowIcon()
{
    return drawnPicture({32, 32}, [](QPainter& painter) {
        painter.setPen(QPen(QColor(128, 128, 128), 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(1, 25), QPointF(31, 25));
        painter.setPen(QPen(QColor(64, 64, 64), 1));
        painter.setBrush(colour(vovezuzod::bodyColour));
        painter.drawRoundedRect(QRectF(6.5, 20.5, 19, 9), 3, 3);
        // Fixed colours, apart from the colour table the tasks use.
        const QColor bands[] = {QColor(255, 255, 0), QColor(192, 0, 192), QColor(255, 0, 0), QColor(192, 192, 0)};
        const double lefts[] = {9, 12.5, 16, 21};
        for (int i = 0; i < 4; ++i)
            painter.fillRect(QRectF(lefts[i], 21, 2, 8), bands[i]);
        // The tick: a pupil's answer found right.
        QPainterPath tick;
        tick.moveTo(5, 10);
        tick.lineTo(12, 17);
        tick.lineTo(27, 2);
        painter.setPen(QPen(QColor(0, 140, 0), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    });
}

} // namespace vjezbe::drawings
