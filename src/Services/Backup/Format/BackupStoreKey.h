#pragma once

#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/PersistentModel.h"

#include <QString>

#include <optional>

// The key a record has in the store that writes the file
// (ModelContainer::recordKey), which a form carries as `storeIdentifier`: a
// restore into that same store finds by it the record that records of other
// scopes pointed at, where no serverId tells. Absent for a record in no store.
inline std::optional<QString> backupStoreKey(const PersistentModel& record)
{
    if (!record.modelContext() || !record.persistentModelID().isValid())
        return std::nullopt;
    return record.modelContext()->container().recordKey(record.persistentModelID());
}
