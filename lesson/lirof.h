#pragma once

// Lirof as its main(), its tests and the tools know it.

#include "windows.h"
#include "program.h"

namespace lirof {

// Closing the start page ends the lesson, so no hidden lesson window keeps it running unseen.
inline const form::ProgramInfo program{QStringLiteral("Lirof"), QStringLiteral("1.1.0.0"), form::EndRule::MainWindowClosed,
                                         form::startingWith<Form1>()};

} // namespace lirof
