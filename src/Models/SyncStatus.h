#pragma once

#include <QString>

#include <optional>

enum class SyncStatus { Synced, Created, Modified, Deleted };

// Only the exact, case-sensitive raw values build a state.
std::optional<SyncStatus> syncStatusFromRaw(QStringView raw);
QString rawValue(SyncStatus status);
