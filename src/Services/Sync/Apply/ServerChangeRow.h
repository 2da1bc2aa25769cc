#pragma once

#include "Models/SyncableModel.h"

#include <functional>
#include <memory>
#include <utility>

// How one record type's applier makes and fills its rows from a server
// change; the steps every applier shares around these (the lookup by
// server id, the removal, the local-versus-server rule, the stamp) are
// APISyncService::applyRow().
struct ServerChangeRow {
    const EntityDescriptor& type;
    // A new row from its initializer, with what that takes of the data map.
    std::function<std::unique_ptr<SyncableModel>()> create;
    // The rest of a new row's fields, written after its stamp.
    std::function<void(SyncableModel&)> fillNew;
    // An existing row's fields, written before its stamp.
    std::function<void(SyncableModel&)> fillExisting;
    // Rows the server only ever adds: an existing one is left as it is,
    // whatever the change says.
    bool appendOnly = false;
    // For a change of a row this machine does not know by its server id:
    // the row of this store that is the same record all the same (a
    // built-in seeded here too), which takes the server id instead of a new
    // row coming in beside it; null when there is none.
    std::function<SyncableModel*()> twin;
    // For a change of a row this machine does not know: the record the row
    // would go with (its item, its bill) is gone, so the row is not made.
    std::function<bool()> ownerGone;

    // A new row wants nothing beyond its initializer when `fillNew` is empty.
    template <typename T>
    static ServerChangeRow of(std::function<std::unique_ptr<T>()> create, std::function<void(T&)> fillNew,
                              std::function<void(T&)> fillExisting)
    {
        return {T::entity(), [create = std::move(create)]() -> std::unique_ptr<SyncableModel> { return create(); },
                [fillNew = std::move(fillNew)](SyncableModel& row) {
                    if (fillNew)
                        fillNew(static_cast<T&>(row));
                },
                [fillExisting = std::move(fillExisting)](SyncableModel& row) { fillExisting(static_cast<T&>(row)); },
                false, {}, {}};
    }
};
