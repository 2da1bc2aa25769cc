/*
 * Gathers the entity descriptors of the model classes into one Schema, built on the first call and
 * shared by later callers. The list holds the addresses of the descriptors, each reached through
 * its class's own header, so a record type joins the schema by an include and an entry in the
 * list. The schema version is set in the same place, after the list.
 */
#include "Models/AppSchema.h"

#include "Models/QBAppSetting.h"
#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBComponentField.h"
#include "Models/QBCustomer.h"
#include "Models/QBEmailTemplate.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBItemType.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Models/QBProviderCreation.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBShopifyExclusion.h"
#include "Models/QBSquareExclusion.h"
#include "Models/QBSubcategory.h"
#include "Models/QBSyncConfig.h"
#include "Models/QBSyncPushJournalEntry.h"
#include "Models/QBSyncQueueEntry.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"

// The reference stays valid until static destruction at exit, and being const it gives callers no
// way to add types at run time.
const Schema& appSchema()
{
    // A function-local static is initialised once, even if several threads make the first call
    // together, and not before it is asked for. It therefore does not hang on the order in which
    // globals of other source files are set up.
    static const Schema schema(
        {
            &QBInventoryItem::entity(),
            &QBCategory::entity(),
            &QBItemType::entity(),
            &QBSubcategory::entity(),
            &QBAppSetting::entity(),
            &QBCustomer::entity(),
            &QBWorkOrder::entity(),
            &QBWorkOrderTemplate::entity(),
            &QBProgressTag::entity(),
            &QBBOM::entity(),
            &QBBOMItem::entity(),
            &QBSerializedUnit::entity(),
            &QBProductionField::entity(),
            &QBProductionFieldValue::entity(),
            &QBComponentField::entity(),
            &QBInventoryTransaction::entity(),
            &QBLabelTemplate::entity(),
            &QBBusinessSettings::entity(),
            &QBLabelDesign::entity(),
            &QBSyncConfig::entity(),
            &QBSquareExclusion::entity(),
            &QBShopifyExclusion::entity(),
            &QBLabelImage::entity(),
            &QBPrinterAssignment::entity(),
            &QBPrintQueueEntry::entity(),
            &QBProductionOrder::entity(),
            &QBProductionOrderItem::entity(),
            &QBSyncQueueEntry::entity(),
            &QBEmailTemplate::entity(),
            &QBSyncPushJournalEntry::entity(),
            &QBProviderCreation::entity(),
        },
        SchemaVersion{1, 0, 0});
    return schema;
}
