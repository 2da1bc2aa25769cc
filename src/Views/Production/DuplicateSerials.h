#pragma once

#include <QList>

class ModelContext;
class QBInventoryItem;
class QBSerializedUnit;
class ToastManager;

// Units of one item whose serials are the same number, however written
// ("007", "7" and "+7"), or the same text. Worked out afresh on each call,
// so every change shows at once.
namespace DuplicateSerials {

using Group = QList<QBSerializedUnit*>;

// Groups of two or more live units sharing SerialNumbers::normalizedKey, the
// units in the store's order; the groups ordered by their first unit's
// serial, compared by code point ("007" < "10" < "7").
QList<Group> duplicateGroups(const QBInventoryItem& item);

// Keeps the earliest created unit of each group (on equal times the one met
// first) and soft-deletes the others, with one save. False when the save
// failed; the deletions are then undone and the failure shown.
bool autoClean(const QBInventoryItem& item, ModelContext& context, ToastManager& toasts);

}
