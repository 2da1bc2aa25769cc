#pragma once

#include "Views/Inventory/InventoryFormModel.h"

#include <QString>

class ModelContext;
class QBInventoryItem;

// The save of a quantity typed in the table's editor. The text must be a
// whole number (one optional sign, ASCII digits, 64 bits, nothing trimmed).
// The quantity is set and stamped, a wholesale item's retail item moves by
// the same difference (one level only), and the context is saved; then
// "Qty updated to N" and, left running, the pushes (InventoryPushRun, always
// ending with the linked items). No stock movement is
// recorded. Text that is no number, or a difference or linked quantity
// that would not fit in 64 bits, changes nothing and says nothing.
namespace InlineQuantitySave {

enum class Outcome {
    // Nothing written, nothing shown: the editor just closes.
    Rejected,
    Saved,
    // The save failed and said so; every change was taken back.
    Failed,
};

Outcome save(ModelContext& context, QBInventoryItem& item, const QString& text, const InventoryFormServices& services);

}
