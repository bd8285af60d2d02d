#pragma once

// Tavelo as its main(), its tests and the tools know it.

#include "form1.h"
#include "program.h"

namespace tavelo {

inline const form::ProgramInfo program{QStringLiteral("Tavelo"), QStringLiteral("1.0.0.0"), form::EndRule::NoWindowLeft,
                                         form::startingWith<Form1>()};

} // namespace tavelo
