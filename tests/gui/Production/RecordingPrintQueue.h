#pragma once

#include "Models/QBSerializedUnit.h"
#include "Services/Printing/PrintQueueService.h"

#include <QStringList>

// Records what screens ask of the print queue, by serial, and queues nothing.
class RecordingPrintQueue : public PrintQueueService {
public:
    RecordingPrintQueue() = default;

    Result<void> generateEntries(const QList<QBSerializedUnit*>& units, QBInventoryItem*, ModelContext&) override
    {
        QStringList serials;
        for (const QBSerializedUnit* unit : units)
            serials.append(unit->serialNumber());
        generated.append(serials);
        return Result<void>::success();
    }
    Result<void> reprintForUnit(QBSerializedUnit* unit, QBInventoryItem*, ModelContext&) override
    {
        reprinted.append(unit->serialNumber());
        return Result<void>::success();
    }

    // One list of serials per call, in the order given.
    QList<QStringList> generated;
    QStringList reprinted;
};
