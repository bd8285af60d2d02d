#pragma once

#include "program.h"
#include "snapshots.h"

namespace quillet {

inline const QString title = QStringLiteral("Quillet");
inline const QString version = QStringLiteral("1.0.0.1");
inline constexpr form::EndRule endRule = form::EndRule::NoWindowLeft;

// The program's windows in the states worth showing.
void snapshots(form::SnapshotSink& sink);

} // namespace quillet
