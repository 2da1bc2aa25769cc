#pragma once

#include "Platform/Result.h"

#include <QList>

class ModelContext;
class SyncableModel;

// A record of cloud sync removed for good, with what its delete rules take
// along: an item's stock movements and serialized units, a unit's field
// values, a bill's or an order's lines. Of those, the rows the server holds
// (those with a server id) do not simply vanish here while the server and
// the other machines keep them: each lets go of the record and becomes a
// deletion of its own, which the next walk of the record types sends. The
// others go with the record, and so do the rows their own rules take, by
// the same rule.
class DeletionCascade {
public:
    // Removes `record` from `context` and answers the rows that became
    // deletions of their own. A dependent row that could not be read
    // fails it, with nothing removed (some rows may have been let go of:
    // the caller rolls the context back).
    static Result<QList<SyncableModel*>> removeForGood(SyncableModel& record, ModelContext& context);
    // The record is of a type that goes with another (a movement with its
    // item) and holds no such record: its own went, or it never had one.
    static bool lostItsOwner(const SyncableModel& record, const ModelContext& context);
};
