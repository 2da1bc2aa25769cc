#pragma once

#include "Views/Inventory/BulkAddItemsModel.h"

class QWidget;

// Opens the prompt that names a record the bulk-add sheet creates on the
// spot, prefilled with what was typed last; "Create" creates it through the
// model, "Cancel" forgets the text.
namespace BulkAddInlinePrompt {

void open(QWidget* parent, BulkAddItemsModel& model, BulkAddItemsModel::InlineRecord record);

}
