/*
 * Turns a classic font description into a QFont of an installed face, sized in points and styled
 * from the FontStyle bits.
 */
#include "geometry.h"

namespace form {

QFont font(const QString& family, double points, FontStyle style)
{
    // Every family other than Times New Roman falls to Liberation Sans.
    const QString installed = family == QLatin1String("Times New Roman") ? QStringLiteral("Liberation Serif")
                                                                         : QStringLiteral("Liberation Sans");
    QFont result(installed);
    result.setPointSizeF(points);
    result.setBold(style & Bold);
    result.setItalic(style & Italic);
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}

} // namespace form
