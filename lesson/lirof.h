#pragma once

#include "program.h"
#include "snapshots.h"

namespace lirof {

inline const QString title = QStringLiteral("Lirof");
inline const QString version = QStringLiteral("1.1.0.0");
// Closing the start page ends the lesson, so no hidden lesson window keeps it running unseen.
inline constexpr form::EndRule endRule = form::EndRule::MainWindowClosed;

// The program's windows in the states worth showing.
void snapshots(form::SnapshotSink& sink);

} // namespace lirof
