#pragma once

// vovezuzod as its main(), its tests and the tools know it.

#include "form1.h"
#include "program.h"

namespace vovezuzod {

inline const form::ProgramInfo program{QStringLiteral("vovezuzod"), QStringLiteral("1.0.0.0"), form::EndRule::MainWindowClosed,
                                         form::startingWith<Form1>()};

} // namespace vovezuzod
