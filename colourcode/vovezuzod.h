#pragma once

#include "program.h"
#include "snapshots.h"

namespace vovezuzod {

inline const QString title = QStringLiteral("vovezuzod");
inline const QString version = QStringLiteral("1.0.0.0");
inline constexpr form::EndRule endRule = form::EndRule::MainWindowClosed;

// The program's windows in the states worth showing.
void snapshots(form::SnapshotSink& sink);

} // namespace vovezuzod
