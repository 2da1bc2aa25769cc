#pragma once

#include <QHash>
#include <QString>

#include <optional>

// A restore's map from the backup ids of a file to the records it made (or
// found) for them; a later form with an id already there takes its place.
template <typename T>
using BackupIdRecords = QHash<QString, T*>;

// The record a link of a form names, or null for an absent link or an id
// the map lacks.
template <typename T>
T* recordOfBackupId(const BackupIdRecords<T>& records, const std::optional<QString>& id)
{
    return id ? records.value(*id, nullptr) : nullptr;
}
