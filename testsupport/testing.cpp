#include "testing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

namespace form::testing {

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
    script_.push_back(std::nullopt);
    return *this;
}

void ScriptedDialogs::message(const QString& text, const QString& title) { boxes.push_back({text, title}); }

QString ScriptedDialogs::prompt(const QString& prompt, const QString& title, const QString& defaultText)
{
    prompts.push_back({prompt, title, defaultText});
    if (script_.empty()) {
        ++unscriptedPrompts;
        return {};
    }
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
        if (c.unicode() < 128)
            QTest::keyClick(control, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

void pick(ComboBox* list, int index)
{
    list->showPopup();
    QAbstractItemView* view = list->view();
    // A long list opens scrolled; the entry must be in sight to be clicked.
    view->scrollTo(view->model()->index(index, 0));
    const QRect entry = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
}

} // namespace form::testing
