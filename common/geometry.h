#pragma once

// Places and fonts as the windows are described: lengths in twips, fonts by their classic names.

#include "twips.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace form {

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QRect pixels(Twips t) { return {pixels(t.left), pixels(t.top), pixels(t.width), pixels(t.height)}; }
inline QPoint pixels(int left, int top) { return {pixels(left), pixels(top)}; }
inline QSize pixelSize(int width, int height) { return {pixels(width), pixels(height)}; }

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = Bold | Italic };

// Classic font names map to the metric twins that are installed: "Arial" and "MS Sans Serif"
// to Liberation Sans, "Times New Roman" to Liberation Serif.
QFont font(const QString& family, double points, FontStyle style = Regular);

inline QFont msSansSerif(double points, FontStyle style = Regular) { return font("MS Sans Serif", points, style); }
inline QFont arial(double points, FontStyle style = Regular) { return font("Arial", points, style); }
inline QFont timesNewRoman(double points, FontStyle style = Regular) { return font("Times New Roman", points, style); }

} // namespace form
