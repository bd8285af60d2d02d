/*
 * Draws each of the window's pictures with QPainter inside form::drawnPicture callbacks, on fixed
 * pixel coordinates. The helpers build on one another: serif() picks the face, symbolText() sets a
 * letter with its lowered index and measures it, and the circuit, fraction and sign helpers place
 * text by those measured widths. Where text must be right-aligned or centred, symbolText is called
 * twice: first with draw set to false to get the advance, then at the origin worked out from it.
 * Each exported function returns a picture of a fixed size; circuit(true) is five pixels taller
 * than circuit(false) and draws everything six pixels lower.
 */
#include "drawings.h"

#include "geometry.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <numbers>

namespace tavelo::drawings {
namespace {

using form::drawnPicture;

// All text in these pictures goes through this face: italic for the quantity letters U, I, R and
// the credit, upright for indices, digits, signs and the meter's A.
form::PictureFont serif(double pixels, bool italic = false)
{
    return form::PictureFont(form::timesNewRoman(12, italic ? form::Italic : form::Regular), pixels);
}

// A symbol such as I, R1 or R2: italic letter, upright index set lower and smaller.
// Returns the advance, so callers can centre it; draws only when `draw` is set.
double symbolText(QPainter& painter, QPointF baseline, double size, const QString& letter, const QString& index,
                  bool draw = true)
{
    // The index is 65% of the letter size and sits 22% of the size lower. At size 20 that is 13
    // pixels high and 4.4 pixels below the letter's baseline.
    const form::PictureFont main = serif(size, true);
    const form::PictureFont small = serif(size * 0.65);
    const double letterWidth = main.advance(letter);
    const double indexWidth = index.isEmpty() ? 0 : small.advance(index);
    if (draw) {
        main.draw(painter, baseline, letter);
        if (!index.isEmpty())
            small.draw(painter, baseline + QPointF(letterWidth, size * 0.22), index);
    }
    return letterWidth + indexWidth;
}

// Advance of upright text, used to centre digits and signs on a given x.
double textWidth(double size, const QString& text) { return serif(size).advance(text); }

// ---------------------------------------------------------------------------------------------
// The circuit, laid out on a 347 x 253 pixel grid.
constexpr double leftWire = 40, topWire = 40, bottomWire = 215, branch1 = 210, branch2 = 310;
// Shared by the wires, nodes, meter outlines, needle pivots and labels.
const QColor wire(30, 30, 30);
const QColor resistorBlue(30, 80, 220);

// A filled dot on a junction where the branch wires meet the top and bottom wires.
void node(QPainter& painter, QPointF at)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(wire);
    painter.drawEllipse(at, 3.2, 3.2);
}

// An ammeter: a dial with its scale and a needle that turns from the left end of the scale.
void ammeter(QPainter& painter, QPointF centre, double deflection)
{
    constexpr double radius = 18;
    painter.setPen(QPen(wire, 1.6));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);

    const QPointF pivot = centre + QPointF(0, 6);
    // The scale runs from 150° on the left down to 30° on the right, measured counter-clockwise
    // from the right as in mathematics.
    constexpr double scaleRadius = 14, from = 150, to = 30; // degrees, counter-clockwise from the right
    painter.setPen(QPen(wire, 1));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so the arc starts at 30° and spans 120°
    // counter-clockwise, ending at 150°.
    painter.drawArc(QRectF(pivot - QPointF(scaleRadius, scaleRadius), QSizeF(2 * scaleRadius, 2 * scaleRadius)),
                    int(to * 16), int((from - to) * 16));
    // The point at an angle and distance from the pivot. The sine is negated because y grows
    // downward on screen.
    const auto along = [pivot](double degrees, double length) {
        const double radians = degrees * std::numbers::pi / 180;
        return pivot + QPointF(std::cos(radians) * length, -std::sin(radians) * length);
    };
    // Five ticks, at 150, 120, 90, 60 and 30 degrees, each 3 pixels long and ending on the arc.
    for (double tick = from; tick >= to; tick -= 30)
        painter.drawLine(along(tick, scaleRadius - 3), along(tick, scaleRadius));

    painter.setPen(QPen(QColor(210, 0, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Deflection 0 leaves the needle at 150°, and 1 would take it to 30°. For example, 0.8 gives
    // 150 − 0.8 × 120 = 54°.
    painter.drawLine(pivot, along(from - deflection * (from - to), scaleRadius - 1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wire);
    painter.drawEllipse(pivot, 1.8, 1.8);

    painter.setPen(wire);
    serif(8).draw(painter, QRectF(centre.x() - 6, pivot.y() + 1, 12, 10), Qt::AlignCenter, QStringLiteral("A"));
}

// A blue body 16 × 56 pixels centred on x, from y 133 to 189, with its label right-aligned 14
// pixels to the left of it.
void resistor(QPainter& painter, double x, const QString& index)
{
    painter.setPen(QPen(resistorBlue.darker(140), 1));
    painter.setBrush(resistorBlue);
    painter.drawRect(QRectF(x - 8, 133, 16, 56));
    painter.setPen(wire);
    const double width = symbolText(painter, {}, 20, QStringLiteral("R"), index, false);
    symbolText(painter, QPointF(x - 14 - width, 168), 20, QStringLiteral("R"), index);
}

void meterLabel(QPainter& painter, QPointF centre, const QString& index, bool above)
{
    painter.setPen(wire);
    const double width = symbolText(painter, {}, 20, QStringLiteral("I"), index, false);
    // Above: the label starts 28 pixels right of the dial's centre, on a baseline 8 pixels above
    // it. Otherwise its right end lies 24 pixels left of the centre, on a baseline 7 pixels below.
    const QPointF baseline = above ? centre + QPointF(28, -8) : centre + QPointF(-24 - width, 7);
    symbolText(painter, baseline, 20, QStringLiteral("I"), index);
}

// The whole circuit on the 347-pixel-wide grid. Closed only changes the switch blade and the
// needles; everything else is drawn the same in both states.
void drawCircuit(QPainter& painter, bool closed)
{
    // The wires, with gaps where the cell and the switch sit.
    painter.setPen(QPen(wire, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The gap between x 72 and 112 on the top wire holds the switch. The gap between y 118 and 136
    // on the left wire holds the cell, whose plates lie at 118 and 134.
    painter.drawPolyline(QPolygonF{{leftWire, 118}, {leftWire, topWire}, {72, topWire}});
    painter.drawPolyline(QPolygonF{{112, topWire}, {branch2, topWire}, {branch2, bottomWire}, {leftWire, bottomWire},
                                   {leftWire, 136}});
    painter.drawLine(QPointF(branch1, topWire), QPointF(branch1, bottomWire));
    node(painter, {branch1, topWire});
    node(painter, {branch1, bottomWire});

    // The cell: long thin plate is the plus pole, short thick one the minus pole.
    painter.setPen(QPen(wire, 2));
    painter.drawLine(QPointF(leftWire - 18, 118), QPointF(leftWire + 18, 118));
    painter.setPen(QPen(wire, 5));
    painter.drawLine(QPointF(leftWire - 9, 134), QPointF(leftWire + 9, 134));
    painter.setPen(wire);
    serif(15).draw(painter, QPointF(leftWire + 16, 112), QStringLiteral("+"));
    serif(15).draw(painter, QPointF(leftWire + 13, 150), QString(QChar(0x2212)));
    serif(22, true).draw(painter, QPointF(leftWire - 36, 134), QStringLiteral("U"));

    // The switch: a blade hinged at the left contact, raised while open.
    painter.setPen(QPen(wire, 2.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF hinge(74, topWire);
    // Closed, the blade reaches the right contact at x 110. Open, it ends 20 pixels above the
    // wire, short of that contact.
    painter.drawLine(hinge, closed ? QPointF(110, topWire) : QPointF(104, topWire - 20));
    painter.setPen(QPen(wire, 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(hinge, 3, 3);
    painter.drawEllipse(QPointF(110, topWire), 3, 3);

    // The meters: the main one carries the sum, so it turns furthest.
    ammeter(painter, {158, topWire}, closed ? 0.8 : 0);
    ammeter(painter, {branch1, 92}, closed ? 0.5 : 0);
    ammeter(painter, {branch2, 92}, closed ? 0.3 : 0);
    // Only the main meter's label goes above the wire; the branch meters carry theirs to the left,
    // clear of the branch wire below.
    meterLabel(painter, {158, topWire}, {}, true);
    meterLabel(painter, {branch1, 92}, QStringLiteral("1"), false);
    meterLabel(painter, {branch2, 92}, QStringLiteral("2"), false);

    // Drawn after the wires, so each resistor body covers the branch wire behind it.
    resistor(painter, branch1, QStringLiteral("1"));
    resistor(painter, branch2, QStringLiteral("2"));
}

// A stacked fraction 1 over a symbol, centred on `centreX`; the bar lies at `barY`.
double fraction(QPainter& painter, double centreX, double barY, const QString& index)
{
    constexpr double size = 17;
    const double symbolWidth = symbolText(painter, {}, size, QStringLiteral("R"), index, false);
    const double barWidth = symbolWidth + 6;
    const QString one = QStringLiteral("1");
    serif(size).draw(painter, QPointF(centreX - textWidth(size, one) / 2, barY - 4), one);
    // Saving and restoring keeps the 1.2-pixel bar pen from carrying over into the symbol below,
    // while keeping the caller's pen colour.
    painter.save();
    painter.setPen(QPen(painter.pen().color(), 1.2));
    painter.drawLine(QPointF(centreX - barWidth / 2, barY), QPointF(centreX + barWidth / 2, barY));
    painter.restore();
    symbolText(painter, QPointF(centreX - symbolWidth / 2, barY + 16), size, QStringLiteral("R"), index);
    return barWidth;
}

// Upright text centred on centreX.
void sign(QPainter& painter, double centreX, double baseline, const QString& text, double size)
{
    serif(size).draw(painter, QPointF(centreX - textWidth(size, text) / 2, baseline), text);
}

} // namespace

// The closed picture is 258 pixels tall against 253, and its drawing is shifted 6 down, so the
// circuit lands on the same screen pixels in the higher box Form1 gives it.
form::Picture circuit(bool closed)
{
    if (!closed)
        return drawnPicture({347, 253}, [](QPainter& painter) { drawCircuit(painter, false); });
    return drawnPicture({347, 258}, [](QPainter& painter) {
        painter.translate(0, 6); // the box starts 6 pixels higher

        drawCircuit(painter, true);
    });
}

// Fractions are centred at x 22, 69 and 117, with = and + centred between them. The signs'
// baselines lie 5 below the bars, so they sit level with the bars.
form::Picture resistanceRule()
{
    return drawnPicture({137, 49}, [](QPainter& painter) {
        painter.setPen(Qt::black);
        constexpr double bar = 24;
        fraction(painter, 22, bar, {});
        sign(painter, 45, bar + 5, QStringLiteral("="), 18);
        fraction(painter, 69, bar, QStringLiteral("1"));
        sign(painter, 93, bar + 5, QStringLiteral("+"), 18);
        fraction(painter, 117, bar, QStringLiteral("2"));
    });
}

// The symbols start at x 20, 58 and 104 (their left ends, not their centres); the signs are
// centred at 42 and 88.
form::Picture currentRule()
{
    return drawnPicture({137, 33}, [](QPainter& painter) {
        painter.setPen(Qt::black);
        constexpr double baseline = 23, size = 20;
        symbolText(painter, {20, baseline}, size, QStringLiteral("I"), {});
        sign(painter, 42, baseline, QStringLiteral("="), size);
        symbolText(painter, {58, baseline}, size, QStringLiteral("I"), QStringLiteral("1"));
        sign(painter, 88, baseline, QStringLiteral("+"), size);
        symbolText(painter, {104, baseline}, size, QStringLiteral("I"), QStringLiteral("2"));
    });
}

// The symbol is right-aligned to end 4 pixels before x 26, where the = begins, so the equals signs
// form one column across rows. The letter and index are copied into the lambda.
form::Picture symbol(const QString& letter, const QString& index)
{
    return drawnPicture({41, 25}, [letter, index](QPainter& painter) {
        painter.setPen(Qt::black);
        // The signs line up in one column; each symbol stands close before its sign.
        constexpr double size = 18, baseline = 17, signX = 26;
        const double width = symbolText(painter, {}, size, letter, index, false);
        symbolText(painter, {signX - 4 - width, baseline}, size, letter, index);
        serif(size).draw(painter, QPointF(signX, baseline), QStringLiteral("="));
    });
}

// The unit in square brackets, centred in the 33 × 24 box.
form::Picture unit(const QString& unit)
{
    return drawnPicture({33, 25}, [unit](QPainter& painter) {
        painter.setPen(Qt::black);
        serif(17).draw(painter, QRectF(0, 0, 33, 24), Qt::AlignCenter, QStringLiteral("[%1]").arg(unit));
    });
}

// The translated text is fetched once, outside the lambda, and copied into it.
form::Picture credit()
{
    const QString credit = QCoreApplication::translate("Tavelo", "Razvojni tim, decembar 2026");
    return drawnPicture({209, 25}, [credit](QPainter& painter) {
        painter.setPen(QColor(70, 70, 70));
        serif(15, true).draw(painter, QRectF(0, 0, 209, 25), Qt::AlignCenter, credit);
    });
}

// A 32-pixel icon: the left wire breaks between y 13 and 18 for the cell, and the right wire
// between 9 and 23 for the resistor body.
form::Picture windowIcon()
{
    return drawnPicture({32, 32}, [](QPainter& painter) {
        painter.setPen(QPen(wire, 1.6, Qt::SolidLine, Qt::SquareCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF{{6, 13}, {6, 5}, {25, 5}, {25, 9}});
        painter.drawPolyline(QPolygonF{{25, 23}, {25, 27}, {6, 27}, {6, 18}});
        // The cell.
        painter.drawLine(QPointF(1, 13), QPointF(11, 13));
        painter.setPen(QPen(wire, 3));
        painter.drawLine(QPointF(3.5, 17), QPointF(8.5, 17));
        // The resistor with its colour bands: brown, black, red, gold.
        painter.setPen(QPen(QColor(120, 90, 50), 1));
        painter.setBrush(QColor(225, 200, 150));
        painter.drawRoundedRect(QRectF(21, 8, 8, 16), 2.5, 2.5);
        const QColor bands[] = {QColor(139, 69, 19), Qt::black, Qt::red, QColor(212, 175, 55)};
        // Four bands 2 pixels high, starting every 3.2 pixels: at y 10, 13.2, 16.4 and 19.6, all
        // inside the body from 8 to 24.
        double y = 10;
        for (const QColor& band : bands) {
            painter.fillRect(QRectF(21.5, y, 7, 2), band);
            y += 3.2;
        }
    });
}

} // namespace tavelo::drawings
