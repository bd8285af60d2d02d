#pragma once

// Wembro as its main(), its tests and the tools know it.

#include "form1.h"
#include "program.h"

namespace form {
class SnapshotSink;
}

namespace wembro {

inline const form::ProgramInfo program{QStringLiteral("Wembro"), QStringLiteral("1.0.0.0"), form::EndRule::NoWindowLeft,
                                         form::startingWith<Form1>()};

// The program's windows in the states worth showing; built for the snapshot tool and the tests only.
void snapshots(form::SnapshotSink& sink);

} // namespace wembro
