#pragma once

// Vjezbe as its main(), its tests and the tools know it.

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "program.h"

namespace vjezbe {

// Closing the start window ends the program, so no hidden task window keeps it running unseen.
inline const form::ProgramInfo program{QStringLiteral("Vjezbe"), QStringLiteral("1.0.0.0"),
                                       form::EndRule::MainWindowClosed, form::startingWith<Form1>()};

} // namespace vjezbe
