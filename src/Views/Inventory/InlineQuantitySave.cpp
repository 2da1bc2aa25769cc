/*
 * Turns typed text into a saved quantity in three stages: checks that can refuse it, changes
 * guarded by a snapshot, and, only once the save has succeeded, the toast and the pushes.
 */
#include "Views/Inventory/InlineQuantitySave.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Views/Inventory/InventoryPushRun.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <QCoreApplication>

namespace InlineQuantitySave {

// The toasts and sync manager in `services` are dereferenced here, so neither may be null.
Outcome save(ModelContext& context, QBInventoryItem& item, const QString& text, const InventoryFormServices& services)
{
    const std::optional<qint64> quantity = UserInput::wholeNumber(text);
    if (!quantity)
        return Outcome::Rejected;
    QBInventoryItem* linked = item.isWholesale() ? item.wholesaleLinkedItem() : nullptr;
    qint64 difference = 0;
    qint64 linkedQuantity = 0;
    // Both results are worked out before anything is written, so a refusal leaves nothing to undo.
    // An item going from 10 to 4 gives -6, which takes a linked item from 50 to 44.
    if (__builtin_sub_overflow(*quantity, item.quantity(), &difference))
        return Outcome::Rejected;
    if (linked && __builtin_add_overflow(linked->quantity(), difference, &linkedQuantity))
        return Outcome::Rejected;

    QList<PersistentModel*> touched{&item};
    if (linked)
        touched.append(linked);
    // Taken before the setters run, as its restorer must hold the old values.
    const RecordSnapshot before(touched);
    item.setQuantity(*quantity);
    item.markModified();
    if (linked) {
        linked->setQuantity(linkedQuantity);
        linked->markModified();
    }
    if (!SaveFeedback::save(context, {}, before.restorer(), *services.toasts))
        return Outcome::Failed;
    services.toasts->show(QCoreApplication::translate("InlineQuantitySave", "Qty updated to %1").arg(*quantity), QStringLiteral("checkmark.circle.fill"),
                          ToastStyle::Success);
    InventoryPushRun::run(&context, {item.persistentModelID()}, false, true, *services.syncManager, services.integration);
    return Outcome::Saved;
}

}
