/*
 * Stores serial-numbered units with their status, their item and customer links, and the lists of
 * field values and print queue entries that point back to them. Status is kept as text and
 * converted on the way in and out, so text that no status matches can stay in the store. The two
 * lists are the far ends of links held by the other records and differ in what deleting the unit
 * does to them.
 */
#include "Models/QBSerializedUnit.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBProductionFieldValue.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBSerializedUnit::entity()
{
    // Deleting a unit deletes its field values, but its print queue entries stay and only lose
    // their link. Both lists find their records through the field name "serializedUnit", which
    // must match the name those entities declare.
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBSerializedUnit"),
                      [] { return std::unique_ptr<PersistentModel>(new QBSerializedUnit(LoadTag{})); })
            .changeTrackingFields(ServerId, false)
            .optional(SyncSnapshot, QStringLiteral("syncSnapshot"), FieldKind::Text)
            .field(SerialNumber, QStringLiteral("serialNumber"), FieldKind::Text)
            .field(StatusRaw, QStringLiteral("statusRaw"), FieldKind::Text,
                   FieldDefault::of(QStringLiteral("available")))
            .optional(Notes, QStringLiteral("notes"), FieldKind::Text)
            .optional(ManufacturedDate, QStringLiteral("manufacturedDate"), FieldKind::Time)
            .optional(Revision, QStringLiteral("revision"), FieldKind::Text)
            .optional(ItemColor, QStringLiteral("itemColor"), FieldKind::Text)
            .optional(DealerName, QStringLiteral("dealerName"), FieldKind::Text)
            .optional(CustomerName, QStringLiteral("customerName"), FieldKind::Text)
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .link(InventoryItem, QStringLiteral("inventoryItem"), &QBInventoryItem::entity)
            .link(Customer, QStringLiteral("customer"), &QBCustomer::entity)
            .list(QStringLiteral("fieldValues"), &QBProductionFieldValue::entity,
                  QStringLiteral("serializedUnit"), DeleteRule::Cascade)
            .list(QStringLiteral("printQueueEntries"), &QBPrintQueueEntry::entity,
                  QStringLiteral("serializedUnit"), DeleteRule::Nullify)
            .syncable()
            .build();
    return descriptor;
}

QBSerializedUnit::QBSerializedUnit(const QString& serialNumber, QBInventoryItem* inventoryItem)
    : SyncableModel(entity(), Construction::Create)
{
    // The serial number is not checked for being empty or already in use. Status is left to the
    // descriptor's default, "available".
    setSerialNumber(serialNumber);
    setInventoryItem(inventoryItem);
    stampCreationTimes();
}

SerializedUnitStatus QBSerializedUnit::status() const
{
    // The fallback affects only what is returned: unknown text stays in statusRaw() until a status
    // is written, so reading loses nothing.
    return kSerializedUnitStatuses.readOr(statusRaw(), SerializedUnitStatus::Available);
}

void QBSerializedUnit::setStatus(SerializedUnitStatus status)
{
    setStatusRaw(kSerializedUnitStatuses.raw(status));
}

QBInventoryItem* QBSerializedUnit::inventoryItem() const
{
    return link<QBInventoryItem>(InventoryItem);
}

void QBSerializedUnit::setInventoryItem(QBInventoryItem* item)
{
    setLinkedObject(InventoryItem, item);
}

QBCustomer* QBSerializedUnit::customer() const
{
    return link<QBCustomer>(Customer);
}

void QBSerializedUnit::setCustomer(QBCustomer* customer)
{
    // Changes the link alone. The customerName text is separate, so a writer that wants the two to
    // agree sets both.
    setLinkedObject(Customer, customer);
}

QList<QBProductionFieldValue*> QBSerializedUnit::fieldValues() const
{
    // The list can hold several values for the same production field, so a reader looking for one
    // value must decide which to take.
    return list<QBProductionFieldValue>(FieldValues);
}

QList<QBPrintQueueEntry*> QBSerializedUnit::printQueueEntries() const
{
    return list<QBPrintQueueEntry>(PrintQueueEntries);
}
