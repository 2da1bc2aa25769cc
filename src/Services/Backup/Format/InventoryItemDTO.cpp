#include "Services/Backup/Format/InventoryItemDTO.h"

#include "Models/QBInventoryItem.h"
#include "Services/Backup/Format/BackupSyncFields.h"

InventoryItemDTO InventoryItemDTO::from(const QBInventoryItem& item, const QString& id,
                                        const std::optional<QString>& categoryId,
                                        const std::optional<QString>& subcategoryId,
                                        const std::optional<QString>& wholesaleLinkedItemId)
{
    InventoryItemDTO form;
    form.id = id;
    form.name = item.name();
    form.sku = item.sku();
    form.internalSku = item.internalSku();
    form.barcode = item.barcode();
    form.itemDescription = item.itemDescription();
    form.location = item.location();
    form.type = item.type();
    form.quantity = item.quantity();
    form.unitCost = item.unitCost();
    form.salePrice = item.salePrice();
    form.reorderPoint = item.reorderPoint();
    form.reorderQuantity = item.reorderQuantity();
    form.unitOfMeasure = item.unitOfMeasure();
    form.unitsPerPackage = item.unitsPerPackage();
    form.isSerialized = item.isSerialized();
    form.isWholesale = item.isWholesale();
    form.isManufactured = item.isManufactured();
    form.isComponent = item.isComponent();
    form.componentData = item.componentData();
    form.syncToSquare = item.syncToSquare();
    form.syncToGoogle = item.syncToGoogle();
    form.imageData = item.imageData();
    form.squareCatalogItemId = item.squareCatalogItemId();
    form.squareVariationId = item.squareVariationId();
    form.isSquareImport = item.isSquareImport();
    form.linkedToLocalItemId = item.linkedToLocalItemId();
    form.syncToShopify = item.syncToShopify();
    form.shopifyProductId = item.shopifyProductId();
    form.shopifyVariantId = item.shopifyVariantId();
    form.shopifyInventoryItemId = item.shopifyInventoryItemId();
    form.isShopifyImport = item.isShopifyImport();
    form.lastSquareSyncedQty = item.lastSquareSyncedQty();
    form.lastShopifySyncedQty = item.lastShopifySyncedQty();
    form.createdAt = item.createdAt();
    form.updatedAt = item.updatedAt();
    BackupSyncFields::copy(form, item);
    form.syncSnapshot = item.syncSnapshot();
    form.categoryId = categoryId;
    form.subcategoryId = subcategoryId;
    form.wholesaleLinkedItemId = wholesaleLinkedItemId;
    return form;
}

std::unique_ptr<QBInventoryItem> InventoryItemDTO::toModel(QBCategory* category, QBSubcategory* subcategory) const
{
    auto item = std::make_unique<QBInventoryItem>(name, sku, quantity, unitCost, reorderPoint, reorderQuantity);
    fill(*item);
    item->setCategory(category);
    item->setSubcategory(subcategory);
    return item;
}

void InventoryItemDTO::fill(QBInventoryItem& item) const
{
    item.setName(name);
    item.setSku(sku);
    item.setQuantity(quantity);
    item.setUnitCost(unitCost);
    item.setReorderPoint(reorderPoint);
    item.setReorderQuantity(reorderQuantity);
    item.setInternalSku(internalSku);
    item.setBarcode(barcode);
    item.setItemDescription(itemDescription);
    item.setLocation(location);
    item.setType(type);
    item.setSalePrice(salePrice);
    item.setUnitOfMeasure(unitOfMeasure);
    item.setUnitsPerPackage(unitsPerPackage);
    item.setIsSerialized(isSerialized);
    item.setIsWholesale(isWholesale);
    item.setIsManufactured(isManufactured);
    item.setIsComponent(isComponent);
    item.setComponentData(componentData);
    item.setSyncToSquare(syncToSquare);
    item.setSyncToGoogle(syncToGoogle);
    item.setImageData(imageData);
    item.setSquareCatalogItemId(squareCatalogItemId);
    item.setSquareVariationId(squareVariationId);
    item.setIsSquareImport(isSquareImport);
    item.setLinkedToLocalItemId(linkedToLocalItemId);
    item.setSyncToShopify(syncToShopify);
    item.setShopifyProductId(shopifyProductId);
    item.setShopifyVariantId(shopifyVariantId);
    item.setShopifyInventoryItemId(shopifyInventoryItemId);
    item.setIsShopifyImport(isShopifyImport);
    item.setLastSquareSyncedQty(lastSquareSyncedQty);
    item.setLastShopifySyncedQty(lastShopifySyncedQty);
    item.setCreatedAt(createdAt);
    item.setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, item);
    item.setSyncSnapshot(syncSnapshot);
}
