#include "Models/QBPrintQueueEntry.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Clock.h"
#include "Platform/JsonField.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBPrintQueueEntry::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBPrintQueueEntry"),
                      [] { return std::unique_ptr<PersistentModel>(new QBPrintQueueEntry(LoadTag{})); })
            .changeTrackingFields(ServerId, true)
            .field(StatusRaw, QStringLiteral("statusRaw"), FieldKind::Text,
                   FieldDefault::of(QStringLiteral("pending")))
            .optional(ResolvedFieldsData, QStringLiteral("resolvedFieldsData"), FieldKind::Bytes)
            .optional(PrinterName, QStringLiteral("printerName"), FieldKind::Text)
            .optional(PrintedAt, QStringLiteral("printedAt"), FieldKind::Time)
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .link(SerializedUnit, QStringLiteral("serializedUnit"), &QBSerializedUnit::entity)
            .link(LabelDesign, QStringLiteral("labelDesign"), &QBLabelDesign::entity)
            .link(InventoryItem, QStringLiteral("inventoryItem"), &QBInventoryItem::entity)
            .build();
    return descriptor;
}

QBPrintQueueEntry::QBPrintQueueEntry() : ChangeTrackedModel(entity(), Construction::Create)
{
    setCreatedAt(Clock::now());
    setUpdatedAt(Clock::now());
}

PrintQueueStatus QBPrintQueueEntry::status() const
{
    return kPrintQueueStatuses.readOr(statusRaw(), PrintQueueStatus::Pending);
}

void QBPrintQueueEntry::setStatus(PrintQueueStatus status)
{
    setStatusRaw(kPrintQueueStatuses.raw(status));
}

QMap<QString, QString> QBPrintQueueEntry::resolvedFields() const
{
    return JsonField::readStringMap(resolvedFieldsData());
}

void QBPrintQueueEntry::setResolvedFields(const QMap<QString, QString>& fields)
{
    setResolvedFieldsData(JsonField::writeStringMap(fields));
}

void QBPrintQueueEntry::markPrinted()
{
    setStatus(PrintQueueStatus::Printed);
    setPrintedAt(Clock::now());
    markModified();
}

QBSerializedUnit* QBPrintQueueEntry::serializedUnit() const
{
    return link<QBSerializedUnit>(SerializedUnit);
}

void QBPrintQueueEntry::setSerializedUnit(QBSerializedUnit* unit)
{
    setLinkedObject(SerializedUnit, unit);
}

QBLabelDesign* QBPrintQueueEntry::labelDesign() const
{
    return link<QBLabelDesign>(LabelDesign);
}

void QBPrintQueueEntry::setLabelDesign(QBLabelDesign* design)
{
    setLinkedObject(LabelDesign, design);
}

QBInventoryItem* QBPrintQueueEntry::inventoryItem() const
{
    return link<QBInventoryItem>(InventoryItem);
}

void QBPrintQueueEntry::setInventoryItem(QBInventoryItem* item)
{
    setLinkedObject(InventoryItem, item);
}
