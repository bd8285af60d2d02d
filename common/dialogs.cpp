/*
 * Supplies the message, prompt and question boxes through a replaceable service. dialogs() returns
 * whatever `current` points at, which starts at the file-local RealDialogs built on QMessageBox
 * and QInputDialog. ScopedDialogs swaps a replacement in and puts the earlier pointer back when it
 * ends, so nested scopes unwind in reverse order. messageBox, questionBox and inputBox all go
 * through dialogs(), so a replacement answers every box they show.
 */
#include "dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace form {
namespace {

class RealDialogs final : public Dialogs {
public:
    void message(const QString& text, const QString& title) override
    {
        // The box is parented to the active window so it stays over it; with no active window it
        // has no parent. The accessible name and description repeat the title and text for screen
        // readers.
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
        box.setAccessibleName(title);
        box.setAccessibleDescription(text);
        box.exec();
    }

    QString prompt(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        QInputDialog box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setLabelText(prompt);
        box.setTextValue(defaultText);
        // The prompt's own buttons speak the program's language, not the desktop's.
        box.setOkButtonText(QCoreApplication::translate("form", "OK"));
        box.setCancelButtonText(QCoreApplication::translate("form", "Odustani"));
        // Cancel and the close box both give the empty text, so a caller cannot tell them from an
        // accepted empty entry.
        return box.exec() == QDialog::Accepted ? box.textValue() : QString();
    }

    bool question(const QString& text, const QString& title) override
    {
        // NoButton starts the box with no buttons, so the two added below carry the program's own
        // captions.
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, QApplication::activeWindow());
        box.setAccessibleName(title);
        box.setAccessibleDescription(text);
        const QAbstractButton* yes = box.addButton(QCoreApplication::translate("form", "Da"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QCoreApplication::translate("form", "Ne"), QMessageBox::NoRole);
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        box.exec();
        // Any answer but the yes button gives false, including Enter, Escape and the close box,
        // which all land on the no button set above.
        return box.clickedButton() == yes;
    }
};

RealDialogs realDialogs;
// Never null: it starts at the real service and ScopedDialogs only stores the address of a
// reference.
Dialogs* current = &realDialogs;

} // namespace

Dialogs& dialogs() { return *current; }

ScopedDialogs::ScopedDialogs(Dialogs& replacement)
    : previous_(current)
{
    current = &replacement;
}

// Restores the pointer saved at construction, not the real service, so an outer replacement comes
// back in place.
ScopedDialogs::~ScopedDialogs() { current = previous_; }

void messageBox(const QString& text, const QString& title) { dialogs().message(text, title); }

void messageBox(const Refusal& refusal)
{
    dialogs().message(QString::fromStdString(refusal.message), QString::fromStdString(refusal.title));
}

bool questionBox(const QString& text, const QString& title) { return dialogs().question(text, title); }

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    // Only the prompt falls back to the application name for an empty title; messages and
    // questions show the title as given.
    return dialogs().prompt(prompt, title.isEmpty() ? QApplication::applicationName() : title, defaultText);
}

} // namespace form
