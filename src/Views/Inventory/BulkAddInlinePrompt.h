#pragma once

#include "Views/Inventory/BulkAddItemsModel.h"

#include <QString>

#include <functional>

class QWidget;

// Opens the prompt that names a record the bulk-add sheet creates on the
// spot, prefilled with what was typed last; "Create" creates it through the
// model, "Cancel" forgets the text.
namespace BulkAddInlinePrompt {

void open(QWidget* parent, BulkAddItemsModel& model, BulkAddItemsModel::InlineRecord record);
// The same prompt for any form: `typed` prefills it, `create` receives the
// text on "Create", `cancel` runs on "Cancel".
void open(QWidget* parent, InlineRecord record, const QString& typed, std::function<void(const QString&)> create,
          std::function<void()> cancel);

}
