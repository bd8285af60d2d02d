#pragma once

// Message boxes and input prompts go through one service, so tests can answer them.

#include "outcome.h"

#include <QString>

namespace form {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Modal; one OK button, no icon. The answer is never read.
    virtual void message(const QString& text, const QString& title) = 0;
    // Modal single-line prompt; the typed text, or the empty text on Cancel.
    virtual QString prompt(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // Modal question with the buttons Da and Ne, no icon; true for Da. Enter, Escape and the
    // close box answer Ne, the answer that changes nothing.
    virtual bool question(const QString& text, const QString& title) = 0;
};

// The service in use: real dialogs, unless a test has put its own in place.
Dialogs& dialogs();

// Puts a service in place for its lifetime and restores the previous one afterwards.
class ScopedDialogs {
public:
    explicit ScopedDialogs(Dialogs& replacement);
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    Dialogs* previous_;
};

// Shorthands for the program's own boxes; an empty prompt title means the program's title.
void messageBox(const QString& text, const QString& title);
// A computation's refusal, in its own words and under its own title.
void messageBox(const Refusal& refusal);
bool questionBox(const QString& text, const QString& title);
QString inputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

} // namespace form
