#pragma once

#include "Models/SyncableModel.h"

class QBLabelTemplate;

// The printer that labels of one label size are printed on.
class QBPrinterAssignment : public SyncableModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        PrinterName,
        Template,
        CreatedAt,
        UpdatedAt,
    };

    static const EntityDescriptor& entity();
    QBPrinterAssignment(const QString& printerName, QBLabelTemplate* size);
    explicit QBPrinterAssignment(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    // A printer of this machine by name, or "server:<server id>:<printer name>"
    // for a printer on a print server; kept exactly as given.
    QString printerName() const { return text(PrinterName); }
    void setPrinterName(const QString& name) { setValue(PrinterName, name); }
    QBLabelTemplate* labelTemplate() const;
    void setLabelTemplate(QBLabelTemplate* size);
};
