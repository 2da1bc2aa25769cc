#include "Views/COGS/RecordTransactionModel.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Clock.h"
#include "Platform/LocalTime.h"
#include "Platform/Store/ModelContext.h"
#include "Views/COGS/COGSReportModel.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"
#include "Views/Shared/ToastManager.h"

#include <memory>

RecordTransactionModel::RecordTransactionModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent), m_context(context), m_toasts(toasts), m_date(Clock::now()),
      m_currencyCode(COGSReportModel::businessCurrencyCode(context))
{
}

void RecordTransactionModel::setTransactionType(InventoryTransactionType type)
{
    m_type = type;
    Q_EMIT changed();
}

void RecordTransactionModel::setSelectedItem(QBInventoryItem* item)
{
    m_item = item;
    Q_EMIT changed();
}

void RecordTransactionModel::setQuantity(qint64 quantity)
{
    m_quantity = quantity;
    Q_EMIT changed();
}

void RecordTransactionModel::setUnitCost(const Decimal& cost)
{
    m_unitCost = cost;
    Q_EMIT changed();
}

void RecordTransactionModel::setReference(const QString& reference)
{
    m_reference = reference;
    Q_EMIT changed();
}

void RecordTransactionModel::setNotes(const QString& notes)
{
    m_notes = notes;
    Q_EMIT changed();
}

void RecordTransactionModel::setTransactionDay(QDate day)
{
    const QDateTime moved = LocalTime::onDay(m_date, day);
    if (moved == m_date)
        return;
    m_date = moved;
    Q_EMIT changed();
}

Decimal RecordTransactionModel::totalCost() const
{
    return QBInventoryTransaction(m_type, m_quantity, m_unitCost, nullptr).totalCost();
}

bool RecordTransactionModel::isValid() const
{
    return m_item && m_quantity != 0;
}

bool RecordTransactionModel::record()
{
    if (!isValid())
        return false;
    auto made = std::make_unique<QBInventoryTransaction>(m_type, m_quantity, m_unitCost, nullptr);
    const qint64 change = made->signedQuantity();
    const bool movesLinked = m_item->isWholesale()
        && (m_type == InventoryTransactionType::Sale || m_type == InventoryTransactionType::WorkOrderUsage);
    QBInventoryItem* linked = movesLinked ? m_item->wholesaleLinkedItem() : nullptr;
    qint64 itemStock = 0;
    qint64 linkedStock = 0;
    QBInventoryItem* outOfRange = nullptr;
    if (__builtin_add_overflow(m_item->quantity(), change, &itemStock))
        outOfRange = m_item;
    else if (linked && __builtin_add_overflow(linked->quantity(), change, &linkedStock))
        outOfRange = linked;
    if (outOfRange) {
        m_toasts.show(tr("Stock of \"%1\" would be out of range").arg(outOfRange->name()),
                      QStringLiteral("exclamationmark.triangle.fill"), ToastStyle::Error);
        return false;
    }

    QList<PersistentModel*> touched{m_item};
    if (linked)
        touched.append(linked);
    const RecordSnapshot before(touched);
    made->setTransactionDate(m_date);
    made->setReference(m_reference.isEmpty() ? std::nullopt : std::optional<QString>(m_reference));
    made->setNotes(m_notes.isEmpty() ? std::nullopt : std::optional<QString>(m_notes));
    QBInventoryTransaction* transaction = m_context.insert(std::move(made));
    transaction->setItem(m_item);
    m_item->setQuantity(itemStock);
    m_item->markModified();
    if (linked) {
        linked->setQuantity(linkedStock);
        linked->markModified();
    }
    if (!SaveFeedback::save(m_context, {transaction}, before.restorer(), m_toasts))
        return false;
    m_toasts.show(tr("Transaction recorded"), QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    Q_EMIT recorded();
    return true;
}
