/*
 * Pairs built-in records that have no server id yet with the server's record of the same built-in,
 * so that one is not stored twice. Both unclaimed and twinOf start from the rows without a server
 * id and narrow them with isUnclaimed. The first gathers them across the built-in types, the
 * second looks for the single match of one incoming change.
 */
#include "Services/Sync/Apply/BuiltInTwins.h"

#include "Models/BuiltInRecords.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBProgressTag.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/Apply/ServerChangeRow.h"
#include "Services/Sync/SyncEntities.h"

#include <algorithm>
#include <array>

namespace {

const std::array<const EntityDescriptor& (*)(), 3> kBuiltInTypes{&QBProgressTag::entity, &QBLabelTemplate::entity,
                                                                 &QBLabelDesign::entity};

// The records of the type the server has not confirmed yet.
QList<PersistentModel*> withoutServerId(ModelContext& context, const EntityDescriptor& type)
{
    // A failed fetch gives an empty list, so callers take it as no candidates.
    ModelContext::ObjectFetch fetch;
    fetch.conditions = {FieldCondition::equal(type.trackingField(EntityDescriptor::Tracking::ServerId), Value())};
    return context.fetchObjects(type, fetch).valueOr({});
}

}

namespace BuiltInTwins {

bool isBuiltInType(const EntityDescriptor& type)
{
    // Descriptors are compared by address, so a copy of one would not match.
    return std::any_of(kBuiltInTypes.cbegin(), kBuiltInTypes.cend(),
                       [&type](const EntityDescriptor& (*builtIn)()) { return &builtIn() == &type; });
}

bool isUnclaimed(const SyncableModel& record)
{
    // A built-in deleted here but not yet synced is left out, so an incoming record is not matched
    // to it.
    return !record.serverId() && record.syncStatus() != SyncStatus::Deleted
        && BuiltInRecords::ownIdentity(record).has_value();
}

bool isEdited(const SyncableModel& builtIn)
{
    return !BuiltInRecords::untouchedIdentity(builtIn).has_value();
}

QList<SyncableModel*> unclaimed(ModelContext& context, const std::function<bool(const QString& wireName)>& carried)
{
    QList<SyncableModel*> found;
    for (const EntityDescriptor& (*type)() : kBuiltInTypes) {
        // A type added to kBuiltInTypes needs an entry in SyncEntities, as the lookup is
        // dereferenced directly.
        if (!carried(QString(SyncEntities::find(type())->wireName)))
            continue;
        for (PersistentModel* record : withoutServerId(context, type())) {
            auto* builtIn = static_cast<SyncableModel*>(record);
            if (isUnclaimed(*builtIn))
                found.append(builtIn);
        }
    }
    return found;
}

SyncableModel* twinOf(const ServerChangeRow& row, const ServerChangeData& data, ModelContext& context)
{
    QList<SyncableModel*> candidates;
    for (PersistentModel* record : withoutServerId(context, row.type)) {
        if (isUnclaimed(*static_cast<SyncableModel*>(record)))
            candidates.append(static_cast<SyncableModel*>(record));
    }
    // Leaves before the trial record below is built, which is needed only when there is something
    // to match.
    if (candidates.isEmpty())
        return nullptr;
    std::optional<QString> identity = data.text("built_in_identity");
    if (!identity || identity->isEmpty()) {
        // The data map carries no identity: the server's record is the
        // built-in whose content it holds, as made from the change alone,
        // in no context, or the one of its name when another machine
        // edited it before it first synced.
        const std::unique_ptr<SyncableModel> received = row.create();
        // Creation alone may not set every field, so the record is filled before its content is
        // compared. A row given a twin therefore needs a fillNew.
        row.fillNew(*received);
        identity = BuiltInRecords::untouchedIdentity(*received);
        if (!identity)
            identity = BuiltInRecords::namedIdentity(*received);
    }
    if (!identity)
        return nullptr;
    for (SyncableModel* candidate : std::as_const(candidates)) {
        // The first candidate with the identity wins; with none, the caller gets null.
        if (BuiltInRecords::ownIdentity(*candidate) == identity)
            return candidate;
    }
    return nullptr;
}

}
