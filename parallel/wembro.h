#pragma once

// Wembro as its main(), its tests and the tools know it.

#include "form1.h"
#include "program.h"

namespace wembro {

inline const form::ProgramInfo program{QStringLiteral("Wembro"), QStringLiteral("1.0.0.0"), form::EndRule::NoWindowLeft,
                                         form::startingWith<Form1>()};

} // namespace wembro
