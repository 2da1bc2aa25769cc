#include "Services/Sync/SyncEntities.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBItemType.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBSubcategory.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Services/Sync/Changes/CloudChangeMaps.h"

namespace SyncEntities {

const std::array<Entry, 21>& ordered()
{
    using namespace CloudChangeMaps;
    constexpr Entry::Deletion emptyMap = Entry::Deletion::EmptyMap;
    static const std::array<Entry, 21> entries{{
        {QLatin1StringView("categories"), &QBCategory::entity, &categories},
        {QLatin1StringView("subcategories"), &QBSubcategory::entity, &subcategories},
        {QLatin1StringView("item_types"), &QBItemType::entity, &itemTypes},
        {QLatin1StringView("progress_tags"), &QBProgressTag::entity, &progressTags},
        {QLatin1StringView("production_fields"), &QBProductionField::entity, &productionFields},
        {QLatin1StringView("label_templates"), &QBLabelTemplate::entity, &labelTemplates},
        {QLatin1StringView("work_order_templates"), &QBWorkOrderTemplate::entity, &workOrderTemplates},
        {QLatin1StringView("business_settings"), &QBBusinessSettings::entity, &businessSettings},
        {QLatin1StringView("customers"), &QBCustomer::entity, &customers, Entry::Deletion::FullMap, &noBlobs},
        {QLatin1StringView("inventory_items"), &QBInventoryItem::entity, &inventoryItems, emptyMap, &inventoryItemBlobs},
        {QLatin1StringView("work_orders"), &QBWorkOrder::entity, &workOrders, emptyMap, &workOrderBlobs},
        {QLatin1StringView("boms"), &QBBOM::entity, &boms},
        {QLatin1StringView("bom_items"), &QBBOMItem::entity, &bomItems},
        {QLatin1StringView("serialized_units"), &QBSerializedUnit::entity, &serializedUnits, emptyMap, &noBlobs},
        {QLatin1StringView("label_designs"), &QBLabelDesign::entity, &labelDesigns},
        {QLatin1StringView("label_images"), &QBLabelImage::entity, &labelImages},
        {QLatin1StringView("printer_assignments"), &QBPrinterAssignment::entity, &printerAssignments},
        {QLatin1StringView("production_orders"), &QBProductionOrder::entity, &productionOrders},
        {QLatin1StringView("production_field_values"), &QBProductionFieldValue::entity, &productionFieldValues},
        {QLatin1StringView("inventory_transactions"), &QBInventoryTransaction::entity, &inventoryTransactions},
        {QLatin1StringView("production_order_items"), &QBProductionOrderItem::entity, &productionOrderItems},
    }};
    return entries;
}

const Entry* find(const EntityDescriptor& entity)
{
    for (const Entry& type : ordered()) {
        if (&type.entity() == &entity)
            return &type;
    }
    return nullptr;
}

const Entry* named(QStringView wireName)
{
    for (const Entry& type : ordered()) {
        if (type.wireName == wireName)
            return &type;
    }
    return nullptr;
}

}
