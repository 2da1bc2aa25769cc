#pragma once

#include "Models/InventoryTransactionType.h"
#include "Platform/Decimal.h"

#include <QDateTime>
#include <QObject>

class ModelContext;
class QBInventoryItem;
class ToastManager;

// What the "Record Transaction" sheet holds and does: one manual stock
// movement of one item, which moves the item's stock (and, for a sale or
// work-order use of a wholesale item, its linked item's) as it is recorded.
class RecordTransactionModel : public QObject {
    Q_OBJECT

public:
    RecordTransactionModel(ModelContext& context, ToastManager& toasts, QObject* parent = nullptr);

    InventoryTransactionType transactionType() const { return m_type; }
    void setTransactionType(InventoryTransactionType type);
    QBInventoryItem* selectedItem() const { return m_item; }
    void setSelectedItem(QBInventoryItem* item);
    qint64 quantity() const { return m_quantity; }
    void setQuantity(qint64 quantity);
    const Decimal& unitCost() const { return m_unitCost; }
    void setUnitCost(const Decimal& cost);
    QString reference() const { return m_reference; }
    void setReference(const QString& reference);
    QString notes() const { return m_notes; }
    void setNotes(const QString& notes);
    QDateTime transactionDate() const { return m_date; }
    // The date picker: the day changes, the time of day stays (past the gap
    // when a change to summer time skips it on that day).
    void setTransactionDay(QDate day);

    // The first live business profile's code as stored, "USD" without one.
    QString currencyCode() const { return m_currencyCode; }
    // The total as it will be stored: the unit cost times the quantity's
    // magnitude, so a purchase entered as -4 costs as much as one of 4.
    Decimal totalCost() const;
    // An item is chosen and the quantity is not 0.
    bool isValid() const;

    // Records the movement and saves. False, with the user told why and
    // nothing changed, when a stock would leave the 64-bit range or the
    // save fails.
    bool record();

Q_SIGNALS:
    void changed();
    void recorded();

private:
    ModelContext& m_context;
    ToastManager& m_toasts;
    InventoryTransactionType m_type = InventoryTransactionType::Purchase;
    QBInventoryItem* m_item = nullptr;
    qint64 m_quantity = 1;
    Decimal m_unitCost;
    QString m_reference;
    QString m_notes;
    QDateTime m_date;
    QString m_currencyCode;
};
