#pragma once

#include "Platform/Store/PersistentIdentifier.h"
#include "Views/Inventory/InventoryItemPush.h"

#include <QList>
#include <QPointer>

#include <QCoroTask>

class ModelContext;
class SyncManager;

// The pushes that follow a change the inventory list made to items (an
// inline quantity, a bulk edit): item after item in the order given, to
// Google Sheets, Square and Shopify by the item's own switches as they stand
// when its turn comes, then, when `propagate`, to the items linked to it;
// one push at a time, results discarded. Each item is looked up again by
// its identity at each step, so an item gone meanwhile is skipped. With
// `pushFlag` or `propagate` the run holds the sync manager for its whole
// length; with `pushFlag` it also reads "Syncing N items..." then
// "Syncing <name>..." with the progress.
namespace InventoryPushRun {

// Started and left to run: the returned task need not be awaited.
QCoro::Task<> run(QPointer<ModelContext> context, QList<PersistentIdentifier> items, bool pushFlag, bool propagate,
                  SyncManager& manager, InventoryItemPush::Integration integration);

}
