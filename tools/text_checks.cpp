/*
 * Checks each window a snapshot tool renders, in two ways. unfitTexts measures every shown
 * control's text against the room its style leaves and reports those that would be cut.
 * installMarking puts every translated text between an opening and a closing mark. unmarkedTexts
 * and unmarkedLines then report texts that still hold words outside those marks. Both checks name
 * each finding by the control's object name, and both skip controls hidden in, or covered within,
 * the window.
 */
#include "text_checks.h"

#include "controls.h"
#include "form.h"
#include "language.h"
#include "program.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTranslator>

namespace checks {
namespace {

// Gives the "<control>: <text>" form of every finding.
QString named(const QWidget& control, const QString& text)
{
    return control.objectName() + QStringLiteral(": ") + text;
}

// A control counts only if it would show once the window does and no other control covers it.
bool shownIn(const QWidget& control, const QWidget& window)
{
    return control.isVisibleTo(&window) && !form::isCovered(&control);
}

// Width and lines a text needs in a font, broken only where it has its own line breaks.
QSizeF needed(const QFont& font, const QString& text)
{
    // A text needs its widest line's advance and one line spacing per line, so "ab\ncdef" is as
    // wide as "cdef" and two spacings tall.
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, lines.size() * metrics.lineSpacing()};
}

// Pixels: a text's advance includes the blank after its last letter's ink.
constexpr double slack = 2;

} // namespace

QStringList unfitTexts(QWidget& window)
{
    QStringList unfit;
    // Records a text that overflows its room. An empty text, or a room with no width, is never
    // reported. A wrapping text is measured at the room's width with almost unlimited height, so
    // only its height can overflow. The width may run over by the slack and the height by the
    // font's leading plus two pixels. For example, in a room 100 px wide, 101.5 px fits and 102.5
    // px does not.
    const auto fits = [&](const QWidget& control, const QString& text, const QRectF& room, bool wraps) {
        if (text.isEmpty() || room.width() <= 0)
            return;
        const QFontMetricsF metrics(control.font());
        QSizeF size = needed(control.font(), text);
        if (wraps)
            size = metrics.boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text).size();
        if (size.width() > room.width() + slack || size.height() > room.height() + metrics.leading() + 2)
            unfit << named(control, QStringLiteral("%1 (needs %2 × %3 px, has %4 × %5)")
                                        .arg(text)
                                        .arg(size.width(), 0, 'f', 1)
                                        .arg(size.height(), 0, 'f', 1)
                                        .arg(room.width(), 0, 'f', 1)
                                        .arg(room.height(), 0, 'f', 1));
    };
    // findChildren searches the whole tree, so controls nested in group boxes and panels are
    // measured too.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!shownIn(*control, window))
            continue;
        if (auto* label = qobject_cast<form::Label*>(control)) {
            // Rich text and pictures are left out, because these metrics measure only plain text.
            if (label->textFormat() != Qt::RichText && label->pixmap().isNull())
                fits(*label, label->text(), label->textRoom(label->font()), label->wordWrap());
        } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
            // The caption's room is what the style leaves beside the box or the circle.
            auto* choice = static_cast<QAbstractButton*>(control);
            QStyleOptionButton option;
            option.initFrom(choice);
            option.text = choice->text();
            const bool check = qobject_cast<QCheckBox*>(choice);
            const QRect room = choice->style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, choice);
            // The ampersand that marks a shortcut is not drawn, so it is removed before measuring.
            fits(*choice, choice->text().remove(QLatin1Char('&')), room, false);
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            // The frame and the focus rectangle take two pixels each side; a caption wraps between words.
            fits(*button, button->text().remove(QLatin1Char('&')),
                 QRectF(0, 0, button->width() - 4, button->height() - 4), true);
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            // The title gets the frame's full height but eight pixels less than its width, and it
            // does not wrap.
            fits(*frame, frame->title().remove(QLatin1Char('&')), QRectF(0, 0, frame->width() - 8, frame->height()), false);
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            // Only the entry shown is measured, in the style's edit field less two pixels on the
            // right.
            fits(*list, list->currentText(), QRectF(field).adjusted(0, 0, -2, 0), false);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            // A typed text scrolls; one the program wrote must be seen whole.
            if (box->isReadOnly()) {
                // The field's text is measured two pixels in from each side of its contents.
                const QRect room = box->contentsRect().adjusted(2, 0, -2, 0);
                fits(*box, box->text(), room, false);
            }
        }
    }
    // On a form, a drawn line fails if its rectangle runs past the window's right or bottom edge.
    if (auto* form = qobject_cast<form::Form*>(&window))
        for (const form::DrawnLine& line : form->drawnLines())
            if (line.place.right() > window.width() || line.place.bottom() > window.height())
                unfit << QStringLiteral("printed line: ") + line.text;
    return unfit;
}

namespace {

// The marks the pseudo-language wraps around each translated text.
const QChar opening(0x27E6), closing(0x27E7);

class MarkingTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;
    // With no catalogue loaded, the base class would count this translator as empty; returning
    // false makes it count as holding translations.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // An empty source gets a null string back, so empty texts stay unmarked.
        return source && *source ? opening + QString::fromUtf8(source) + closing : QString();
    }
};

// Words that stay as they are in every language.
bool keptAsItIs(const QString& word)
{
    static const QStringList names = {QStringLiteral("Tavelo"), QStringLiteral("vovezuzod"), QStringLiteral("Quillet"),
                                      QStringLiteral("Lirof"),  QStringLiteral("Wembro"),    QStringLiteral("Vjezbe"),
                                      QStringLiteral("Rizezadidi")};
    // Words are built from letters alone, so this matches only runs of the capitals A to F, such
    // as "ABC".
    static const QRegularExpression hexadecimal(QStringLiteral("^[0-9A-F]+$"));
    // Units and symbols (mA, kΩ, R, I, U), hexadecimal digits and the programs' names.
    return word.size() <= 2 || hexadecimal.match(word).hasMatch() || names.contains(word);
}

// Texts kept as they are inside a text: the team's name, the languages' own names in the list
// that chooses among them, and today's date in the desktop's own form.
QString withoutKeptPhrases(QString text)
{
    // Built on first use, from the date and the language names as they are at that moment.
    static const QStringList phrases = [] {
        QStringList kept = {QStringLiteral("Razvojni tim"), form::todayShortDate()};
        for (language::Language each : language::all)
            kept << form::languageName(each);
        return kept;
    }();
    // Every occurrence is cut out before words are counted, so the letters of these phrases never
    // count as unmarked.
    for (const QString& phrase : phrases)
        text.remove(phrase);
    return text;
}

// Returns true as soon as a word outside the marks is not one to keep. Depth counts nested marks,
// and a stray closing mark cannot push it below zero. Any non-letter, mark included, ends a word.
// For example, "⟦Otpor⟧ 5 kΩ" passes, since "kΩ" has two letters, while "Napon: ⟦x⟧" fails at the
// colon.
bool unmarked(const QString& shown)
{
    const QString text = withoutKeptPhrases(shown);
    int depth = 0;
    QString word;
    const auto wordEnds = [&] {
        const bool kept = word.isEmpty() || keptAsItIs(word);
        word.clear();
        return !kept;
    };
    for (QChar c : text) {
        if (c == opening)
            ++depth;
        else if (c == closing)
            depth = std::max(depth - 1, 0);
        if (depth == 0 && c.isLetter() && c != opening && c != closing) {
            word += c;
            continue;
        }
        if (wordEnds())
            return true;
    }
    // A word that runs to the end of the text is judged here. An empty text yields an empty word,
    // which passes.
    return wordEnds();
}

} // namespace

void installMarking()
{
    // The translator is static, so it outlives its installation. The second translation hook marks
    // texts that are translated outside Qt in the same way.
    static MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    language::installTranslation([](const char*, const char* source) {
        return *source ? (opening + QString::fromUtf8(source) + closing).toStdString() : std::string();
    });
}

QStringList unmarkedTexts(QWidget& window)
{
    QStringList found;
    const auto check = [&](const QWidget& control, const QString& text) {
        if (unmarked(text))
            found << named(control, text);
    };
    // The window's own title, accessible texts and tips are checked even though the window never
    // passes the shown test.
    check(window, window.windowTitle());
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    controls.prepend(&window);
    for (QWidget* control : controls) {
        if (control != &window && !shownIn(*control, window))
            continue;
        check(*control, control->accessibleName());
        check(*control, control->accessibleDescription());
        check(*control, control->toolTip());
        // Unlike the fit check, every entry of a list is checked and not only the one shown. Only
        // read-only line edits are checked, since a typed text needs no translation.
        if (auto* label = qobject_cast<QLabel*>(control))
            check(*label, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            check(*button, button->text());
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            check(*frame, frame->title());
        else if (auto* list = qobject_cast<QComboBox*>(control))
            for (int i = 0; i < list->count(); ++i)
                check(*list, list->itemText(i));
        else if (auto* box = qobject_cast<QLineEdit*>(control); box && box->isReadOnly())
            check(*box, box->text());
    }
    // Printed lines are reported under the window's name.
    if (auto* form = qobject_cast<form::Form*>(&window))
        for (const QString& line : form->printedLines())
            check(window, line);
    return found;
}

// The source names the document in each finding.
QStringList unmarkedLines(const QString& source, const QStringList& lines)
{
    QStringList found;
    for (const QString& line : lines)
        if (unmarked(line))
            found << source + QStringLiteral(": ") + line;
    return found;
}

} // namespace checks
