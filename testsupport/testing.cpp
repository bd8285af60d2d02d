#include "testing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTextLayout>

namespace form::testing {

// The ScopedDialogs member is built from this object, so the program's dialogs come to this script
// for as long as it lives.
ScriptedDialogs::ScriptedDialogs()
    : scope_(*this)
{
}

ScriptedDialogs& ScriptedDialogs::answer(const QString& text)
{
    script_.push_back(text);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancel()
{
    // A cancel is queued as an empty optional, which prompt turns into an empty string, the same
    // answer an unscripted prompt gets.
    script_.push_back(std::nullopt);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::reply(bool yes)
{
    replies_.push_back(yes);
    return *this;
}

bool ScriptedDialogs::question(const QString& text, const QString& title)
{
    questions.push_back({text, title});
    // With no reply queued, the question is still recorded, but it is counted as unscripted and
    // answered no.
    if (replies_.empty()) {
        ++unscriptedQuestions;
        return false;
    }
    const bool yes = replies_.front();
    replies_.pop_front();
    return yes;
}

void ScriptedDialogs::message(const QString& text, const QString& title) { boxes.push_back({text, title}); }

QString ScriptedDialogs::prompt(const QString& prompt, const QString& title, const QString& defaultText)
{
    prompts.push_back({prompt, title, defaultText});
    if (script_.empty()) {
        ++unscriptedPrompts;
        return {};
    }
    // Answers are used in the order queued: answer("3") then cancel() gives "3" to the first
    // prompt and an empty string to the second.
    const std::optional<QString> next = script_.front();
    script_.pop_front();
    return next.value_or(QString());
}

bool showActive(Form& window)
{
    Program::current().show(window);
    return QTest::qWaitForWindowActive(&window);
}

void typeText(QWidget* control, const QString& text)
{
    for (const QChar c : text) {
        // ASCII characters go through keyClick as Latin-1 keys. Any other character, such as č, is
        // sent as a key event with an unknown key and the character as its text, so the control
        // still receives it.
        if (c.unicode() < 128)
            QTest::keyClick(control, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

bool showsWhole(const Label* label, const QString& number)
{
    // A number that is not in the text at all is not shown whole.
    const qsizetype from = label->text().indexOf(number);
    if (from < 0)
        return false;
    // Laid out as the label lays out its text: in its room, breaking at words, and anywhere
    // inside a word that is longer than a line.
    const QRect room = label->textRoom(label->font());
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // Lines are stacked from the top at the room's width, so each line's y position says where it
    // falls vertically.
    double top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    // The number's first and last characters must fall on the same line, so a number that the
    // layout breaks inside itself fails here.
    const QTextLine first = layout.lineForTextPosition(int(from));
    const QTextLine last = layout.lineForTextPosition(int(from + number.size() - 1));
    if (!first.isValid() || first.lineNumber() != last.lineNumber())
        return false;
    // The line must fit the room's width and end above its bottom edge; the half pixel allows for
    // rounding of fractional layout sizes.
    return first.naturalTextWidth() <= room.width() + 0.5 && first.y() + first.height() <= room.height() + 0.5;
}

bool showsWhole(const TextBox* box, const QString& number)
{
    // The box is judged on its whole text: the number counts as whole only if the entire text fits
    // the box's text width.
    return box->text().contains(number) && box->fontMetrics().horizontalAdvance(box->text()) <= box->textWidth();
}

void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

void pick(ComboBox* list, int index)
{
    list->showPopup();
    QAbstractItemView* view = list->view();
    // A long list opens scrolled; the entry must be in sight to be clicked.
    view->scrollTo(view->model()->index(index, 0));
    const QRect entry = view->visualRect(view->model()->index(index, 0));
    // Clicks the centre of the entry's rectangle in viewport coordinates, the spot the view maps
    // back to that row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
}

} // namespace form::testing
