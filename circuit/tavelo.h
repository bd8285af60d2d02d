#pragma once

#include "program.h"
#include "snapshots.h"

namespace tavelo {

inline const QString title = QStringLiteral("Tavelo");
inline const QString version = QStringLiteral("1.0.0.0");
inline constexpr form::EndRule endRule = form::EndRule::NoWindowLeft;

// The program's windows in the states worth showing.
void snapshots(form::SnapshotSink& sink);

} // namespace tavelo
