#pragma once

#include "Models/SerializedUnitStatus.h"
#include "Platform/Store/PersistentIdentifier.h"
#include "Views/Production/UnitEdits.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class PrintQueueService;
class ProductionScreenModel;
class QBSerializedUnit;

// What the user does with the chosen units: edits one in place (every
// keystroke or choice written, stamped and saved at once), queues its labels
// again or deletes it; queues labels for the multi-selection or deletes it.
// Actions on the multi-selection act on the listed selection only, in list
// order, and their toasts count it; what the user is asked counts the whole
// set. A failed save shows "Save failed: " instead of any confirmation.
class UnitActions {
    Q_DECLARE_TR_FUNCTIONS(UnitActions)

public:
    UnitActions(ProductionScreenModel& screen, PrintQueueService& printQueue);

    void commitStatus(QBSerializedUnit& unit, SerializedUnitStatus status);
    // The whole text, untrimmed; an empty text makes the field absent.
    void commitText(QBSerializedUnit& unit, UnitEdits::TextField field, const QString& text);
    // No identifier (or one no longer listed) removes the link.
    void commitCustomer(QBSerializedUnit& unit, const std::optional<PersistentIdentifier>& customerId);
    void reprint(QBSerializedUnit& unit);
    // At once, without a toast; the panel falls back to its hint.
    void deleteUnit(QBSerializedUnit& unit);

    void queueLabelsForSelected();
    // "Delete 1 Unit?" or "Delete <n> Units?", counting the whole set.
    QString bulkDeleteTitle() const;
    void bulkDeleteUnits();

private:
    void showDone(const QString& message);

    ProductionScreenModel& m_screen;
    PrintQueueService& m_printQueue;
};
