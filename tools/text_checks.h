#pragma once

// What the snapshot tool checks in each window it renders, in any language: that every text is
// seen whole in its control, and, in the marking pseudo-language, that every text passed through
// translation.

#include <QString>
#include <QStringList>

class QWidget;

namespace checks {

// Each text of a shown control that its control cannot show whole: "<control>: <text>".
QStringList unfitTexts(QWidget& window);

// The pseudo-language: every translated text comes back between ⟦ and ⟧.
void installMarking();
// Each text of the window (captions, list entries, accessible names and descriptions, tips,
// printed lines) with words outside the marks: "<control>: <text>". Numbers, units, symbols
// and the programs' own names are not words to translate.
QStringList unmarkedTexts(QWidget& window);
// The same for lines of a document's text.
QStringList unmarkedLines(const QString& source, const QStringList& lines);

} // namespace checks
