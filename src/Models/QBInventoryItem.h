#pragma once

#include "Models/SyncableModel.h"

#include <QMap>

class QBBOM;
class QBBOMItem;
class QBCategory;
class QBInventoryTransaction;
class QBPrintQueueEntry;
class QBProductionOrderItem;
class QBSerializedUnit;
class QBSubcategory;

// One catalog item and its stock, the hub most other records link to.
// Removing an item for good takes its stock transactions with it; bills,
// bill lines and wholesale items that point at it only lose the link. No
// field is unique: two items may share a SKU or a barcode.
class QBInventoryItem : public SyncableModel {
public:
    enum Field {
        ServerId, SyncStatusRaw, LastModifiedLocally, LastSyncedAt, SyncVersion, SyncSnapshot,
        Name, Sku, InternalSku, Barcode, ItemDescription, Location, Type,
        Quantity, UnitCost, SalePrice, ReorderPoint, ReorderQuantity, UnitOfMeasure, UnitsPerPackage,
        IsSerialized, IsWholesale, IsManufactured, IsComponent, SyncToSquare, SyncToGoogle,
        ComponentData, SquareCatalogItemId, SquareVariationId, IsSquareImport, LinkedToLocalItemId,
        SyncToShopify, ShopifyProductId, ShopifyVariantId, ShopifyInventoryItemId, IsShopifyImport,
        LastSquareSyncedQty, LastShopifySyncedQty, ImageData, CreatedAt, UpdatedAt,
        Category, Subcategory, WholesaleLinkedItem,
    };
    enum List { WholesaleLinkedFrom, SerializedUnits, Transactions, Boms, BomItems, PrintQueueEntries, ProductionOrderItems };

    static const EntityDescriptor& entity();
    // Money is per unit of measure; quantities count units of measure.
    QBInventoryItem(const QString& name, const QString& sku, qint64 quantity, const Decimal& unitCost,
                    qint64 reorderPoint, qint64 reorderQuantity);
    explicit QBInventoryItem(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    // A fresh internal SKU: "QB-" and the first eight hex digits, upper
    // case, of a new random UUID. Every item that needs one draws its own.
    static QString newInternalSku();
    // The internal SKU an item without one is given. Once the item has a
    // server identity it is derived from it ("QB-" and eight upper-case hex
    // digits of its hash), so every machine that fills it gives the same;
    // an item never synced draws a fresh one, which its first push carries.
    QString internalSkuToGive() const;

    const QString& name() const { return text(Name); }
    void setName(const QString& name) { setValue(Name, name); }
    const QString& sku() const { return text(Sku); }
    void setSku(const QString& sku) { setValue(Sku, sku); }
    std::optional<QString> internalSku() const { return optionalText(InternalSku); }
    void setInternalSku(const std::optional<QString>& sku) { setValue(InternalSku, optionalValue(sku)); }
    std::optional<QString> barcode() const { return optionalText(Barcode); }
    void setBarcode(const std::optional<QString>& barcode) { setValue(Barcode, optionalValue(barcode)); }
    std::optional<QString> itemDescription() const { return optionalText(ItemDescription); }
    void setItemDescription(const std::optional<QString>& text) { setValue(ItemDescription, optionalValue(text)); }
    std::optional<QString> location() const { return optionalText(Location); }
    void setLocation(const std::optional<QString>& location) { setValue(Location, optionalValue(location)); }
    // The item type's name, not a link to it.
    std::optional<QString> type() const { return optionalText(Type); }
    void setType(const std::optional<QString>& type) { setValue(Type, optionalValue(type)); }

    qint64 quantity() const { return integer(Quantity); }
    void setQuantity(qint64 quantity) { setValue(Quantity, quantity); }
    Decimal unitCost() const { return decimal(UnitCost); }
    void setUnitCost(const Decimal& cost) { setValue(UnitCost, cost); }
    std::optional<Decimal> salePrice() const { return optionalDecimal(SalePrice); }
    void setSalePrice(const std::optional<Decimal>& price) { setValue(SalePrice, optionalValue(price)); }
    // 0 switches the low-stock alert off.
    qint64 reorderPoint() const { return integer(ReorderPoint); }
    void setReorderPoint(qint64 point) { setValue(ReorderPoint, point); }
    qint64 reorderQuantity() const { return integer(ReorderQuantity); }
    void setReorderQuantity(qint64 quantity) { setValue(ReorderQuantity, quantity); }
    // "ea" means single pieces.
    const QString& unitOfMeasure() const { return text(UnitOfMeasure); }
    void setUnitOfMeasure(const QString& unit) { setValue(UnitOfMeasure, unit); }
    qint64 unitsPerPackage() const { return integer(UnitsPerPackage); }
    void setUnitsPerPackage(qint64 units) { setValue(UnitsPerPackage, units); }

    bool isSerialized() const { return flag(IsSerialized); }
    void setIsSerialized(bool on) { setValue(IsSerialized, on); }
    bool isWholesale() const { return flag(IsWholesale); }
    void setIsWholesale(bool on) { setValue(IsWholesale, on); }
    bool isManufactured() const { return flag(IsManufactured); }
    void setIsManufactured(bool on) { setValue(IsManufactured, on); }
    bool isComponent() const { return flag(IsComponent); }
    void setIsComponent(bool on) { setValue(IsComponent, on); }
    bool syncToSquare() const { return flag(SyncToSquare); }
    void setSyncToSquare(bool on) { setValue(SyncToSquare, on); }
    bool syncToGoogle() const { return flag(SyncToGoogle); }
    void setSyncToGoogle(bool on) { setValue(SyncToGoogle, on); }
    bool syncToShopify() const { return flag(SyncToShopify); }
    void setSyncToShopify(bool on) { setValue(SyncToShopify, on); }
    bool isSquareImport() const { return flag(IsSquareImport); }
    void setIsSquareImport(bool on) { setValue(IsSquareImport, on); }
    bool isShopifyImport() const { return flag(IsShopifyImport); }
    void setIsShopifyImport(bool on) { setValue(IsShopifyImport, on); }

    // Raw JSON of the component values; read and write them through componentFields().
    std::optional<QByteArray> componentData() const { return bytes(ComponentData); }
    void setComponentData(const std::optional<QByteArray>& data) { setValue(ComponentData, optionalValue(data)); }
    std::optional<QString> squareCatalogItemId() const { return optionalText(SquareCatalogItemId); }
    void setSquareCatalogItemId(const std::optional<QString>& id) { setValue(SquareCatalogItemId, optionalValue(id)); }
    std::optional<QString> squareVariationId() const { return optionalText(SquareVariationId); }
    void setSquareVariationId(const std::optional<QString>& id) { setValue(SquareVariationId, optionalValue(id)); }
    std::optional<QString> linkedToLocalItemId() const { return optionalText(LinkedToLocalItemId); }
    void setLinkedToLocalItemId(const std::optional<QString>& key) { setValue(LinkedToLocalItemId, optionalValue(key)); }
    std::optional<qint64> shopifyProductId() const { return optionalInteger(ShopifyProductId); }
    void setShopifyProductId(std::optional<qint64> id) { setValue(ShopifyProductId, optionalValue(id)); }
    std::optional<qint64> shopifyVariantId() const { return optionalInteger(ShopifyVariantId); }
    void setShopifyVariantId(std::optional<qint64> id) { setValue(ShopifyVariantId, optionalValue(id)); }
    std::optional<qint64> shopifyInventoryItemId() const { return optionalInteger(ShopifyInventoryItemId); }
    void setShopifyInventoryItemId(std::optional<qint64> id) { setValue(ShopifyInventoryItemId, optionalValue(id)); }
    // What each provider held after the last push or import: the baseline for its own changes.
    std::optional<qint64> lastSquareSyncedQty() const { return optionalInteger(LastSquareSyncedQty); }
    void setLastSquareSyncedQty(std::optional<qint64> qty) { setValue(LastSquareSyncedQty, optionalValue(qty)); }
    std::optional<qint64> lastShopifySyncedQty() const { return optionalInteger(LastShopifySyncedQty); }
    void setLastShopifySyncedQty(std::optional<qint64> qty) { setValue(LastShopifySyncedQty, optionalValue(qty)); }
    std::optional<QByteArray> imageData() const { return bytes(ImageData); }
    void setImageData(const std::optional<QByteArray>& image) { setValue(ImageData, optionalValue(image)); }

    QBCategory* category() const;
    void setCategory(QBCategory* category);
    QBSubcategory* subcategory() const;
    void setSubcategory(QBSubcategory* subcategory);
    // On a wholesale item: the retail item it copies from.
    QBInventoryItem* wholesaleLinkedItem() const;
    void setWholesaleLinkedItem(QBInventoryItem* retailItem);

    // These lists include records marked deleted.
    QList<QBInventoryItem*> wholesaleLinkedFrom() const;
    QList<QBInventoryTransaction*> transactions() const;
    QList<QBBOM*> boms() const;
    QList<QBBOMItem*> bomItems() const;
    QList<QBSerializedUnit*> serializedUnits() const;
    QList<QBPrintQueueEntry*> printQueueEntries() const;
    QList<QBProductionOrderItem*> productionOrderItems() const;

    // Unit cost shared over the pieces of one package; never divides by 0.
    Decimal costPerPiece() const;
    // The same from the two values, for a reader that has only those.
    static Decimal costPerPiece(const Decimal& unitCost, qint64 unitsPerPackage);
    Decimal totalValue() const;
    bool isLowStock() const;
    QString formattedQuantity() const;
    // "Shopify", "Square" or "Local".
    QString sourceLabel() const;
    // Component values by field name; unreadable JSON reads as empty. The write
    // does not stamp the item.
    QMap<QString, QString> componentFields() const;
    void setComponentFields(const QMap<QString, QString>& fields);
};
