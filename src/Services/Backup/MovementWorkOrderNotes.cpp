#include "Services/Backup/MovementWorkOrderNotes.h"

#include "Models/QBInventoryTransaction.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/Format/InventoryTransactionDTO.h"

Result<MovementWorkOrderNotes> MovementWorkOrderNotes::read(ModelContext& context)
{
    using Movement = QBInventoryTransaction::Field;
    const auto booked = FetchDescriptor<QBInventoryTransaction>::where(
        {FieldCondition::notEqual(Movement::WorkOrder, Value())});
    const Result<ValueRows> rows =
        context.fetchValues<QBInventoryTransaction>(booked, {Movement::WorkOrder, Movement::ServerId});
    if (!rows)
        return rows.error();
    MovementWorkOrderNotes notes;
    for (qsizetype row = 0; row < rows.value().size(); ++row) {
        const qint64 workOrder = rows.value().get<qint64>(row, 0);
        notes.m_byMovementId.insert(rows.value().id(row), workOrder);
        if (!rows.value().isAbsent(row, 1))
            notes.m_byServerId.insert(rows.value().get<QString>(row, 1), workOrder);
    }
    return notes;
}

std::vector<qint64> MovementWorkOrderNotes::workOrdersOf(ModelContext& context,
                                                         const QList<InventoryTransactionDTO>& forms) const
{
    std::vector<qint64> found(size_t(forms.size()), 0);
    if (m_byMovementId.isEmpty())
        return found;
    for (qsizetype index = 0; index < forms.size(); ++index)
        found[size_t(index)] = workOrderIdOf(context, forms.at(index));
    return found;
}

// A movement that kept its serverId is that movement wherever the file was
// written; a store key names one only in the store that wrote the file.
qint64 MovementWorkOrderNotes::workOrderIdOf(ModelContext& context, const InventoryTransactionDTO& form) const
{
    if (form.serverId) {
        if (const auto noted = m_byServerId.constFind(*form.serverId); noted != m_byServerId.cend())
            return *noted;
    }
    if (!form.storeIdentifier)
        return 0;
    const std::optional<qint64> movement =
        context.container().recordIdOfKey(QBInventoryTransaction::entity(), *form.storeIdentifier);
    return movement ? m_byMovementId.value(*movement, 0) : 0;
}
