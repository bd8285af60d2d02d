#pragma once

// Quillet as its main(), its tests and the tools know it.

#include "form1.h"
#include "program.h"

namespace quillet {

inline const form::ProgramInfo program{QStringLiteral("Quillet"), QStringLiteral("1.0.0.1"), form::EndRule::NoWindowLeft,
                                         form::startingWith<Form1>()};

} // namespace quillet
