#include "Models/QBInventoryItem.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBCategory.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBSubcategory.h"
#include "Platform/JsonField.h"
#include "Platform/Store/EntityBuilder.h"
#include "Platform/UuidText.h"

#include <QCryptographicHash>

const EntityDescriptor& QBInventoryItem::entity()
{
    static const EntityDescriptor descriptor = [] {
        EntityBuilder builder(QStringLiteral("QBInventoryItem"),
                              [] { return std::unique_ptr<PersistentModel>(new QBInventoryItem(LoadTag{})); });
        const auto no = FieldDefault::of(false);
        return builder.changeTrackingFields(ServerId, false)
            .optional(SyncSnapshot, QStringLiteral("syncSnapshot"), FieldKind::Text)
            .field(Name, QStringLiteral("name"), FieldKind::Text)
            .field(Sku, QStringLiteral("sku"), FieldKind::Text)
            .optional(InternalSku, QStringLiteral("internalSku"), FieldKind::Text)
            .optional(Barcode, QStringLiteral("barcode"), FieldKind::Text)
            .optional(ItemDescription, QStringLiteral("itemDescription"), FieldKind::Text)
            .optional(Location, QStringLiteral("location"), FieldKind::Text)
            .optional(Type, QStringLiteral("type"), FieldKind::Text)
            .field(Quantity, QStringLiteral("quantity"), FieldKind::Integer, FieldDefault::of(qint64(0)))
            .field(UnitCost, QStringLiteral("unitCost"), FieldKind::Decimal, FieldDefault::of(Decimal(0)))
            .optional(SalePrice, QStringLiteral("salePrice"), FieldKind::Decimal)
            .field(ReorderPoint, QStringLiteral("reorderPoint"), FieldKind::Integer, FieldDefault::of(qint64(0)))
            .field(ReorderQuantity, QStringLiteral("reorderQuantity"), FieldKind::Integer,
                   FieldDefault::of(qint64(0)))
            .field(UnitOfMeasure, QStringLiteral("unitOfMeasure"), FieldKind::Text,
                   FieldDefault::of(QStringLiteral("ea")))
            .field(UnitsPerPackage, QStringLiteral("unitsPerPackage"), FieldKind::Integer,
                   FieldDefault::of(qint64(1)))
            .field(IsSerialized, QStringLiteral("isSerialized"), FieldKind::Flag, no)
            .field(IsWholesale, QStringLiteral("isWholesale"), FieldKind::Flag, no)
            .field(IsManufactured, QStringLiteral("isManufactured"), FieldKind::Flag, no)
            .field(IsComponent, QStringLiteral("isComponent"), FieldKind::Flag, no)
            .field(SyncToSquare, QStringLiteral("syncToSquare"), FieldKind::Flag, no)
            .field(SyncToGoogle, QStringLiteral("syncToGoogle"), FieldKind::Flag, no)
            .optional(ComponentData, QStringLiteral("componentData"), FieldKind::Bytes)
            .optional(SquareCatalogItemId, QStringLiteral("squareCatalogItemId"), FieldKind::Text)
            .optional(SquareVariationId, QStringLiteral("squareVariationId"), FieldKind::Text)
            .field(IsSquareImport, QStringLiteral("isSquareImport"), FieldKind::Flag, no)
            .optional(LinkedToLocalItemId, QStringLiteral("linkedToLocalItemId"), FieldKind::Text)
            .field(SyncToShopify, QStringLiteral("syncToShopify"), FieldKind::Flag, no)
            .optional(ShopifyProductId, QStringLiteral("shopifyProductId"), FieldKind::Integer)
            // Imports and previews find the item a Shopify variant stands for one variant at a time.
            .optional(ShopifyVariantId, QStringLiteral("shopifyVariantId"), FieldKind::Integer).indexed()
            .optional(ShopifyInventoryItemId, QStringLiteral("shopifyInventoryItemId"), FieldKind::Integer)
            .field(IsShopifyImport, QStringLiteral("isShopifyImport"), FieldKind::Flag, no)
            .optional(LastSquareSyncedQty, QStringLiteral("lastSquareSyncedQty"), FieldKind::Integer)
            .optional(LastShopifySyncedQty, QStringLiteral("lastShopifySyncedQty"), FieldKind::Integer)
            .optional(ImageData, QStringLiteral("imageData"), FieldKind::Bytes).loadedOnAccess()
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .link(Category, QStringLiteral("category"), &QBCategory::entity)
            .link(Subcategory, QStringLiteral("subcategory"), &QBSubcategory::entity)
            .link(WholesaleLinkedItem, QStringLiteral("wholesaleLinkedItem"), &QBInventoryItem::entity)
            .list(QStringLiteral("wholesaleLinkedFrom"), &QBInventoryItem::entity,
                  QStringLiteral("wholesaleLinkedItem"), DeleteRule::Nullify)
            .list(QStringLiteral("serializedUnits"), &QBSerializedUnit::entity,
                  QStringLiteral("inventoryItem"), DeleteRule::Cascade)
            .list(QStringLiteral("transactions"), &QBInventoryTransaction::entity, QStringLiteral("item"),
                  DeleteRule::Cascade)
            .list(QStringLiteral("boms"), &QBBOM::entity, QStringLiteral("outputItem"), DeleteRule::Nullify)
            .list(QStringLiteral("bomItems"), &QBBOMItem::entity, QStringLiteral("item"), DeleteRule::Nullify)
            .list(QStringLiteral("printQueueEntries"), &QBPrintQueueEntry::entity,
                  QStringLiteral("inventoryItem"), DeleteRule::Nullify)
            .list(QStringLiteral("productionOrderItems"), &QBProductionOrderItem::entity,
                  QStringLiteral("inventoryItem"), DeleteRule::Nullify)
            .syncable()
            .build();
    }();
    return descriptor;
}

QBInventoryItem::QBInventoryItem(const QString& name, const QString& sku, qint64 quantity,
                                 const Decimal& unitCost, qint64 reorderPoint, qint64 reorderQuantity)
    : SyncableModel(entity(), Construction::Create)
{
    setName(name);
    setSku(sku);
    setQuantity(quantity);
    setUnitCost(unitCost);
    setReorderPoint(reorderPoint);
    setReorderQuantity(reorderQuantity);
    stampCreationTimes();
}

QString QBInventoryItem::newInternalSku()
{
    return QStringLiteral("QB-") + UuidText::format(UuidText::random()).left(8);
}

QString QBInventoryItem::internalSkuToGive() const
{
    const std::optional<QString> identity = serverId();
    if (!identity || identity->isEmpty())
        return newInternalSku();
    const QByteArray digest = QCryptographicHash::hash(identity->toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("QB-") + QString::fromLatin1(digest.first(4).toHex()).toUpper();
}

QBCategory* QBInventoryItem::category() const
{
    return link<QBCategory>(Category);
}

void QBInventoryItem::setCategory(QBCategory* category)
{
    setLinkedObject(Category, category);
}

QBSubcategory* QBInventoryItem::subcategory() const
{
    return link<QBSubcategory>(Subcategory);
}

void QBInventoryItem::setSubcategory(QBSubcategory* subcategory)
{
    setLinkedObject(Subcategory, subcategory);
}

QBInventoryItem* QBInventoryItem::wholesaleLinkedItem() const
{
    return link<QBInventoryItem>(WholesaleLinkedItem);
}

void QBInventoryItem::setWholesaleLinkedItem(QBInventoryItem* retailItem)
{
    setLinkedObject(WholesaleLinkedItem, retailItem);
}

QList<QBInventoryItem*> QBInventoryItem::wholesaleLinkedFrom() const
{
    return list<QBInventoryItem>(WholesaleLinkedFrom);
}

QList<QBInventoryTransaction*> QBInventoryItem::transactions() const
{
    return list<QBInventoryTransaction>(Transactions);
}

QList<QBBOM*> QBInventoryItem::boms() const
{
    return list<QBBOM>(Boms);
}

QList<QBBOMItem*> QBInventoryItem::bomItems() const
{
    return list<QBBOMItem>(BomItems);
}

Decimal QBInventoryItem::costPerPiece() const
{
    return costPerPiece(unitCost(), unitsPerPackage());
}

Decimal QBInventoryItem::costPerPiece(const Decimal& unitCost, qint64 unitsPerPackage)
{
    if (unitsPerPackage < 2)
        return unitCost;
    return *Decimal::divide(unitCost, Decimal(unitsPerPackage));
}

Decimal QBInventoryItem::totalValue() const
{
    return Decimal(quantity()) * unitCost();
}

bool QBInventoryItem::isLowStock() const
{
    const qint64 point = reorderPoint();
    return point >= 1 && quantity() <= point;
}

QString QBInventoryItem::formattedQuantity() const
{
    const QString count = QString::number(quantity());
    const QString& unit = unitOfMeasure();
    if (unit.isEmpty() || unit == u"ea")
        return count;
    if (unitsPerPackage() < 2)
        return count + u' ' + unit;
    return count + u' ' + unit + u'/' + QString::number(unitsPerPackage());
}

QString QBInventoryItem::sourceLabel() const
{
    if (isShopifyImport())
        return QStringLiteral("Shopify");
    if (isSquareImport())
        return QStringLiteral("Square");
    return QStringLiteral("Local");
}

QMap<QString, QString> QBInventoryItem::componentFields() const
{
    return JsonField::readStringMap(componentData());
}

void QBInventoryItem::setComponentFields(const QMap<QString, QString>& fields)
{
    setComponentData(JsonField::writeStringMap(fields));
}

QList<QBSerializedUnit*> QBInventoryItem::serializedUnits() const
{
    return list<QBSerializedUnit>(SerializedUnits);
}

QList<QBPrintQueueEntry*> QBInventoryItem::printQueueEntries() const
{
    return list<QBPrintQueueEntry>(PrintQueueEntries);
}

QList<QBProductionOrderItem*> QBInventoryItem::productionOrderItems() const
{
    return list<QBProductionOrderItem>(ProductionOrderItems);
}
