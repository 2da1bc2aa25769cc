#pragma once

#include "Services/Sync/Apply/ServerChangeData.h"

#include <QList>

#include <functional>
#include <optional>

class EntityDescriptor;
class ModelContext;
class SyncableModel;
struct ServerChangeRow;

// The built-ins every store is seeded with (label sizes, progress tags,
// standard production labels): each machine seeds its own copy of each, and
// a machine that finds the server's copy takes it for its own one, which it
// has not pushed yet, rather than bringing it in beside it. The data map
// carries no identity: the server's copy is known by its content, or by
// its name once edited. (An identity received from an earlier version's
// push, "built_in_identity", is still read.)
namespace BuiltInTwins {

// Label sizes, progress tags and label designs, the types with built-ins.
bool isBuiltInType(const EntityDescriptor& type);
// A built-in of this store, changed since it was seeded or not, that the
// server has not confirmed: no server id, and not marked deleted.
bool isUnclaimed(const SyncableModel& record);
// A built-in changed here since it was seeded: claimed, its edit meets the
// server's copy as a conflict of that one record.
bool isEdited(const SyncableModel& builtIn);
// The unclaimed built-ins of the record types `carried` says cloud sync
// carries now (by wire name); none when a read fails.
QList<SyncableModel*> unclaimed(ModelContext& context, const std::function<bool(const QString& wireName)>& carried);
// The unclaimed built-in of `row`'s type that the server's new record is:
// of the identity the record carries, or for one without, of the built-in
// whose content it holds, else whose name it bears. Null when there is none.
SyncableModel* twinOf(const ServerChangeRow& row, const ServerChangeData& data, ModelContext& context);

// A received identity written through `set`: the empty text is none.
template <typename Row>
void putIdentity(const ServerChangeData& data, Row& row, void (Row::*set)(const std::optional<QString>&))
{
    if (const std::optional<QString> identity = data.text("built_in_identity")) {
        (row.*set)(identity->isEmpty() ? std::nullopt : identity);
        data.noteWritten("built_in_identity");
    }
}

}
