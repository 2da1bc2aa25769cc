#pragma once

#include "Platform/Result.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

class ModelContext;
struct InventoryTransactionDTO;

// The work order of every stock movement that has one, noted before an
// inventory restore replaces every movement. The file holds no work orders
// and names none; a restored movement takes the work order of the old
// movement it was written from, found by the movement's serverId, else by
// the store key the file carries for it. Work orders stay in place through
// an inventory restore, so a noted one is still there.
class MovementWorkOrderNotes {
public:
    // Reads the movements' links from the store, with no record loaded.
    static Result<MovementWorkOrderNotes> read(ModelContext& context);

    // The store id of each form's movement's work order, in the forms'
    // order; 0 where the form stands for no noted movement. None is loaded:
    // a million movements may name as many work orders.
    std::vector<qint64> workOrdersOf(ModelContext& context, const QList<InventoryTransactionDTO>& forms) const;

private:
    qint64 workOrderIdOf(ModelContext& context, const InventoryTransactionDTO& form) const;

    // Work-order store ids by the old movement's serverId and store id.
    QHash<QString, qint64> m_byServerId;
    QHash<qint64, qint64> m_byMovementId;
};
