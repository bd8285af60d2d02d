#include "dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace form {
namespace {

class RealDialogs final : public Dialogs {
public:
    void message(const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
        box.setAccessibleName(title);
        box.setAccessibleDescription(text);
        box.exec();
    }

    QString prompt(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        bool ok = false;
        const QString text =
            QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, defaultText, &ok);
        return ok ? text : QString();
    }
};

RealDialogs realDialogs;
Dialogs* current = &realDialogs;

} // namespace

Dialogs& dialogs() { return *current; }

ScopedDialogs::ScopedDialogs(Dialogs& replacement)
    : previous_(current)
{
    current = &replacement;
}

ScopedDialogs::~ScopedDialogs() { current = previous_; }

void messageBox(const QString& text, const QString& title) { dialogs().message(text, title); }

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return dialogs().prompt(prompt, title.isEmpty() ? QApplication::applicationName() : title, defaultText);
}

} // namespace form
