#include "Services/Sync/Deletions/DeletionCascade.h"

#include "Models/SyncableModel.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

namespace {

Result<void> handOverDependents(const PersistentModel& owner, ModelContext& context, QList<SyncableModel*>& handed)
{
    for (const Schema::IncomingLink& link : context.container().schema().incomingLinks(owner.entity())) {
        if (link.rule != DeleteRule::Cascade)
            continue;
        ModelContext::ObjectFetch fetch;
        fetch.conditions = {FieldCondition::equal(link.field, owner.persistentModelID().id)};
        const Result<QList<PersistentModel*>> dependents = context.fetchObjects(*link.source, fetch);
        if (!dependents)
            return dependents.error();
        for (PersistentModel* dependent : dependents.value()) {
            auto* tracked = dynamic_cast<SyncableModel*>(dependent);
            if (!tracked || !tracked->serverId()) {
                // Unknown to the server: it goes with its owner, and what
                // goes with it is settled the same way first.
                if (const Result<void> settled = handOverDependents(*dependent, context, handed); !settled)
                    return settled;
                continue;
            }
            dependent->setValue(link.field, Value());
            if (tracked->syncStatusRaw() != rawValue(SyncStatus::Deleted))
                tracked->markDeleted();
            handed.append(tracked);
        }
    }
    return {};
}

}

Result<QList<SyncableModel*>> DeletionCascade::removeForGood(SyncableModel& record, ModelContext& context)
{
    QList<SyncableModel*> handed;
    if (const Result<void> settled = handOverDependents(record, context, handed); !settled)
        return settled.error();
    context.remove(&record);
    return handed;
}

bool DeletionCascade::lostItsOwner(const SyncableModel& record, const ModelContext& context)
{
    const Schema& schema = context.container().schema();
    for (const EntityDescriptor* owner : schema.entities()) {
        for (const Schema::IncomingLink& link : schema.incomingLinks(*owner)) {
            if (link.source == &record.entity() && link.rule == DeleteRule::Cascade && isAbsent(record.value(link.field)))
                return true;
        }
    }
    return false;
}
