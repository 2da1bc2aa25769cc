#include "Views/Inventory/InventoryFormPrompt.h"

#include "Views/Inventory/BulkAddInlinePrompt.h"
#include "Views/Inventory/InventoryFormModel.h"

namespace InventoryFormPrompt {

void open(QWidget* parent, InventoryFormModel& model, InlineRecord record)
{
    model.setPromptShown(record, true);
    BulkAddInlinePrompt::open(
        parent, record, model.pendingName(record),
        [model = &model, record](const QString& text) {
            model->setPromptShown(record, false);
            model->setPendingName(record, text);
            model->create(record);
        },
        [model = &model, record] {
            model->setPromptShown(record, false);
            model->setPendingName(record, {});
        });
}

}
