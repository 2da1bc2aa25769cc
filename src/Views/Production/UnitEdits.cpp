/*
 * Changes production units and saves them as one step that is taken back on failure.
 * stampAndSave() and softDeleteAndSave() both end in changeAndSave(), which takes a snapshot,
 * applies the change to each unit and hands the snapshot's restorer to the save helper. setText()
 * and assignCustomer() only write to the unit and save nothing, so they belong inside a change
 * passed to stampAndSave().
 */
#include "Views/Production/UnitEdits.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBCustomer.h"
#include "Models/QBSerializedUnit.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

namespace UnitEdits {

namespace {

QList<PersistentModel*> records(const QList<QBSerializedUnit*>& units)
{
    return QList<PersistentModel*>(units.cbegin(), units.cend());
}

bool changeAndSave(ModelContext& context, ToastManager& toasts, const QList<QBSerializedUnit*>& units,
                   const std::function<void(QBSerializedUnit&)>& change)
{
    // Must be taken before the loop: a later snapshot would hold the new values, and a failed save
    // would put those back.
    const RecordSnapshot before(records(units));
    for (QBSerializedUnit* unit : units)
        change(*unit);
    return SaveFeedback::save(context, {}, before.restorer(), toasts);
}

void softDelete(QBSerializedUnit& unit)
{
    unit.markDeleted();
}

}

void setText(QBSerializedUnit& unit, TextField field, const std::optional<QString>& value)
{
    switch (field) {
    case TextField::Notes:
        unit.setNotes(value);
        return;
    case TextField::Revision:
        unit.setRevision(value);
        return;
    case TextField::Color:
        unit.setItemColor(value);
        return;
    case TextField::Dealer:
        unit.setDealerName(value);
        return;
    }
}

bool stampAndSave(ProductionScreenModel& screen, const QList<QBSerializedUnit*>& units,
                  const std::function<void(QBSerializedUnit&)>& change)
{
    return changeAndSave(screen.modelContext(), screen.toastManager(), units, [&change](QBSerializedUnit& unit) {
        change(unit);
        // Added here around the caller's change, so an edit cannot forget its stamp; deletions go
        // straight to changeAndSave() and skip it.
        unit.markModified();
    });
}

bool softDeleteAndSave(ModelContext& context, ToastManager& toasts, const QList<QBSerializedUnit*>& units)
{
    return changeAndSave(context, toasts, units, softDelete);
}

bool softDeleteAndSave(ProductionScreenModel& screen, const QList<QBSerializedUnit*>& units)
{
    return softDeleteAndSave(screen.modelContext(), screen.toastManager(), units);
}

QBCustomer* customerWithId(const ProductionScreenModel& screen, const std::optional<PersistentIdentifier>& id)
{
    if (!id)
        return nullptr;
    for (QBCustomer* customer : screen.queries().allCustomers()) {
        if (customer->persistentModelID() == *id)
            return customer;
    }
    return nullptr;
}

void assignCustomer(QBSerializedUnit& unit, QBCustomer* customer, const QList<QBBusinessSettings*>& profiles)
{
    unit.setCustomer(customer);
    // An absent and an empty dealer count the same, but a dealer of one space counts as set.
    // Removing the customer leaves the dealer as it was.
    if (!customer || !unit.dealerName().value_or(QString()).isEmpty())
        return;
    unit.setDealerName(profiles.isEmpty() ? std::nullopt
                                          : std::optional<QString>(profiles.first()->dealerAutoFillName()));
}

}
