#pragma once

#include "Models/ChangeTrackedModel.h"
#include "Models/PrintQueueStatus.h"

#include <QMap>

class QBInventoryItem;
class QBLabelDesign;
class QBSerializedUnit;

// One label in the print queue: the design, the placeholder values resolved
// when it was queued, the printer, and what it is for. It stays on this
// machine (cloud sync never carries it) and is removed for good, never
// soft-deleted, when printed entries are cleared.
class QBPrintQueueEntry : public ChangeTrackedModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        StatusRaw,
        ResolvedFieldsData,
        PrinterName,
        PrintedAt,
        CreatedAt,
        UpdatedAt,
        SerializedUnit,
        LabelDesign,
        InventoryItem,
    };

    static const EntityDescriptor& entity();
    QBPrintQueueEntry();
    explicit QBPrintQueueEntry(LoadTag) : ChangeTrackedModel(entity(), Construction::Load) {}

    QString statusRaw() const { return text(StatusRaw); }
    void setStatusRaw(const QString& raw) { setValue(StatusRaw, raw); }
    // Any stored text other than the three raw values reads as pending.
    PrintQueueStatus status() const;
    // Does not stamp.
    void setStatus(PrintQueueStatus status);
    std::optional<QByteArray> resolvedFieldsData() const { return bytes(ResolvedFieldsData); }
    void setResolvedFieldsData(const std::optional<QByteArray>& data)
    {
        setValue(ResolvedFieldsData, optionalValue(data));
    }
    // Keyed by the token as it stands in label texts ("{{product_name}}").
    // Empty when absent or undecodable; the stored bytes stay until written.
    QMap<QString, QString> resolvedFields() const;
    // Does not stamp.
    void setResolvedFields(const QMap<QString, QString>& fields);
    // A printer of this machine by name, or "server:<server id>:<printer name>".
    std::optional<QString> printerName() const { return optionalText(PrinterName); }
    void setPrinterName(const std::optional<QString>& name) { setValue(PrinterName, optionalValue(name)); }
    std::optional<QDateTime> printedAt() const { return optionalTime(PrintedAt); }
    void setPrintedAt(const std::optional<QDateTime>& when) { setValue(PrintedAt, optionalValue(when)); }

    // Printed now, then the change stamp.
    void markPrinted();

    QBSerializedUnit* serializedUnit() const;
    void setSerializedUnit(QBSerializedUnit* unit);
    QBLabelDesign* labelDesign() const;
    void setLabelDesign(QBLabelDesign* design);
    QBInventoryItem* inventoryItem() const;
    void setInventoryItem(QBInventoryItem* item);
};
