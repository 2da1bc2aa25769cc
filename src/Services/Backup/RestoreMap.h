#pragma once

#include <QHash>
#include <QString>

#include <optional>

// A restore's records by the backup id of the form each was made from; a
// later form with the same id takes the entry over.
template <typename T>
using RestoreMap = QHash<QString, T*>;

// The record a link field names: none when the field is absent or names no
// entry.
template <typename T>
T* restoreMapLookUp(const RestoreMap<T>& map, const std::optional<QString>& id)
{
    return id ? map.value(*id, nullptr) : nullptr;
}
