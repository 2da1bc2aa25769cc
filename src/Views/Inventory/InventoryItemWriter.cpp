/*
 * Copies the item form's state into an item and can capture an item's fields for a later rollback.
 * create() fills just the constructor's values, while write() sets the full range of edited
 * fields, so a new item needs both to carry everything the form holds. restorer() works on field
 * indexes rather than on named setters.
 */
#include "Views/Inventory/InventoryItemWriter.h"

#include "Models/QBInventoryItem.h"
#include "Platform/OptionalText.h"
#include "Platform/UserInput.h"
#include "Views/Shared/UnitChoices.h"

#include <vector>

namespace {

using OptionalText::unlessEmpty;

// A text that reads as no number costs nothing.
Decimal unitCost(const InventoryFormState& state)
{
    return UserInput::leadingDecimal(state.unitCostString).value_or(Decimal());
}

}

namespace InventoryItemWriter {

std::unique_ptr<QBInventoryItem> create(const InventoryFormState& state)
{
    return std::make_unique<QBInventoryItem>(UserInput::trimmed(state.name), UserInput::trimmed(state.sku),
                                             state.quantity, unitCost(state), state.reorderPoint,
                                             state.reorderQuantity);
}

void write(const InventoryFormState& state, bool isComponentItem, QBInventoryItem& item)
{
    item.setName(UserInput::trimmed(state.name));
    item.setSku(UserInput::trimmed(state.sku));
    item.setInternalSku(state.internalSku);
    item.setBarcode(unlessEmpty(state.barcode));
    item.setItemDescription(unlessEmpty(state.itemDescription));
    item.setCategory(state.selectedCategory);
    item.setSubcategory(state.selectedSubcategory);
    item.setType(unlessEmpty(state.type));
    item.setQuantity(state.quantity);
    item.setUnitCost(unitCost(state));
    // Unlike the unit cost, a text without a number stores no sale price instead of zero.
    item.setSalePrice(UserInput::leadingDecimal(state.salePriceString));
    item.setReorderPoint(state.reorderPoint);
    item.setReorderQuantity(state.reorderQuantity);
    const QString unit = state.effectiveUOM();
    item.setUnitOfMeasure(unit.isEmpty() ? UnitChoices::kEach.toString() : unit);
    // A package holds at least one: 0 is stored as 1 and 12 stays 12, while the single unit is
    // fixed at 1.
    item.setUnitsPerPackage(unit == UnitChoices::kEach ? 1 : std::max<qint64>(state.unitsPerPackage, 1));
    item.setLocation(unlessEmpty(state.location));
    item.setIsSerialized(state.isSerialized);
    item.setIsWholesale(state.isWholesale);
    item.setIsManufactured(state.isManufactured);
    item.setSyncToGoogle(state.syncToGoogle);
    item.setSyncToSquare(state.syncToSquare);
    item.setSyncToShopify(state.syncToShopify);
    item.setImageData(state.itemImageData);
    // Turning wholesale off also drops the link, even if the form still remembers a choice.
    item.setWholesaleLinkedItem(state.isWholesale ? state.wholesaleLinkedItem : nullptr);
    item.setIsComponent(isComponentItem);
    if (isComponentItem)
        item.setComponentFields(state.componentFieldValues);
}

std::function<void()> restorer(QBInventoryItem& item)
{
    // Values are copied now and written back by the same index later. The returned function refers
    // to the item, so the item must outlive it.
    std::vector<Value> before;
    before.reserve(size_t(item.entity().fieldCount()));
    for (int field = 0; field < item.entity().fieldCount(); ++field)
        before.push_back(item.value(field));
    return [&item, before = std::move(before)] {
        for (int field = 0; field < int(before.size()); ++field)
            item.setValue(field, before[size_t(field)]);
    };
}

}
