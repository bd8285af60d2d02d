#pragma once

// Helpers for tests that drive the real windows headless.

#include "dialogs.h"
#include "program.h"

#include <QString>

#include <deque>
#include <ostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace form::testing {

// Records every message box and answers input prompts from a script, for its lifetime.
class ScriptedDialogs final : public Dialogs {
public:
    struct Box {
        QString text;
        QString title;
    };
    struct Prompt {
        QString prompt;
        QString title;
        QString defaultText;
    };

    ScriptedDialogs();

    ScriptedDialogs& answer(const QString& text);
    ScriptedDialogs& cancel();
    ScriptedDialogs& reply(bool yes); // the next question's answer: Da or Ne

    std::vector<Box> boxes;
    std::vector<Prompt> prompts;
    int unscriptedPrompts = 0; // prompts that came after the script ran out; answered as Cancel
    std::vector<Box> questions;
    int unscriptedQuestions = 0; // questions that came after their script ran out; answered Ne

    void message(const QString& text, const QString& title) override;
    QString prompt(const QString& prompt, const QString& title, const QString& defaultText) override;
    bool question(const QString& text, const QString& title) override;

private:
    std::deque<std::optional<QString>> script_;
    std::deque<bool> replies_;
    ScopedDialogs scope_;
};

// Shows the window and waits until it is active, so focus events flow as they do for a user.
bool showActive(Form& window);

// Types any text key by key, letters such as č and đ included (QTest::keyClicks takes ASCII only).
void typeText(QWidget* control, const QString& text);

// Clicks a button with the mouse, as a user would.
void click(QWidget* button);

// Picks entry `index` of a list with the mouse from its opened list.
void pick(ComboBox* list, int index);

// The control of that name and kind in the window, as the runtime names it; a name the window
// lacks fails at once.
// Whether `number`, a part of the control's text, is drawn whole: on one line of the label's
// own layout (which breaks an over-long word anywhere) or of the box, inside the control.
bool showsWhole(const Label* label, const QString& number);
bool showsWhole(const TextBox* box, const QString& number);

template <class W> W* find(QWidget& window, const char* name)
{
    if (W* control = window.findChild<W*>(QString::fromLatin1(name)))
        return control;
    throw std::logic_error(std::string("no control ") + name + " in " + window.objectName().toStdString());
}

} // namespace form::testing

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
