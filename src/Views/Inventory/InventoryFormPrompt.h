#pragma once

#include "Views/Inventory/InlineRecord.h"

class InventoryFormModel;
class QWidget;

// Opens the item form's prompt that names a record created on the spot,
// holding what was typed last: "Create" creates it, "Cancel" forgets the text.
namespace InventoryFormPrompt {

void open(QWidget* parent, InventoryFormModel& model, InlineRecord record);

}
