#pragma once

// The language a program speaks: chosen at its start, installed for Qt's texts (tr()) and for the
// Qt-free computations' texts (language::say), and remembered for the user when the user picks one.

#include "language.h"

#include <QString>

namespace form {

// The remembered choice if there is one, else the first of the suite's languages in the
// desktop's list (LANGUAGE, then LANG), else Bosnian.
language::Language chosenLanguage();
// Remembered for the user, for every program of the suite at its next start.
void rememberLanguage(language::Language chosen);
// The language's translations of the suite and of Qt's own dialogs installed, replacing any
// installed before. Bosnian installs none: the texts are written in it.
void useLanguage(language::Language chosen);
// The language's own name, as its speakers write it: "Bosanski", "Hrvatski", "Српски", "English".
QString languageName(language::Language language);

} // namespace form
