#pragma once

#include "Platform/Store/PersistentIdentifier.h"

#include <QList>

#include <functional>
#include <optional>

class ModelContext;
class ProductionScreenModel;
class QBBusinessSettings;
class QBCustomer;
class QBSerializedUnit;
class ToastManager;

// What the single-unit panel and the bulk edit share: a change to some units
// stamped and saved through the one save helper, and the customer rule.
namespace UnitEdits {

// The four free-text fields a user edits on units.
enum class TextField { Notes, Revision, Color, Dealer };

// Writes the field; none makes it absent.
void setText(QBSerializedUnit& unit, TextField field, const std::optional<QString>& value);

// Runs `change` on each unit, stamps it and saves. A failed save puts every
// field of the units back and shows "Save failed: "; the caller then shows
// no success and does no follow-up work.
bool stampAndSave(ProductionScreenModel& screen, const QList<QBSerializedUnit*>& units,
                  const std::function<void(QBSerializedUnit&)>& change);

// Soft-deletes the units (without the change stamp) and saves, as above.
bool softDeleteAndSave(ModelContext& context, ToastManager& toasts, const QList<QBSerializedUnit*>& units);
bool softDeleteAndSave(ProductionScreenModel& screen, const QList<QBSerializedUnit*>& units);

// The first of the screen's live customers with this identifier; none for
// no identifier or one that no longer resolves.
QBCustomer* customerWithId(const ProductionScreenModel& screen, const std::optional<PersistentIdentifier>& id);

// Links the customer (none removes the link). A linked unit without a
// dealer, or with an empty one, takes the first business profile's dealer
// name, or none without a profile; a set dealer stays.
void assignCustomer(QBSerializedUnit& unit, QBCustomer* customer, const QList<QBBusinessSettings*>& profiles);

}
