#include "Services/Backup/WorkOrderRestore.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/CustomerIdentityKey.h"
#include "Services/Backup/LinksAcrossRestore.h"
#include "Services/Backup/StoredRecordIndex.h"
#include "Services/Backup/StoredRecordMatches.h"

namespace {

// A movement remembers its work order by serverId, the one key a work order
// keeps from one backup to the next; one without stays unlinked.
using WorkOrderServerIdLinks = LinksAcrossRestore<std::optional<QString>>;

Result<WorkOrderServerIdLinks> noteMovementsOfWorkOrders(ModelContext& context)
{
    const auto serverIds = WorkOrderServerIdLinks::keysOf<QBWorkOrder>(
        context, {QBWorkOrder::ServerId}, [](const ValueRows& rows, qsizetype row) {
            return rows.isAbsent(row, 0) ? std::nullopt : std::optional<QString>(rows.get<QString>(row, 0));
        });
    if (!serverIds)
        return serverIds.error();
    return WorkOrderServerIdLinks::note<QBInventoryTransaction>(context, QBInventoryTransaction::WorkOrder,
                                                                serverIds.value());
}

}

WorkOrderRestore::WorkOrderRestore(ModelContext& context, RestoreProgress::Report progress)
    : m_context(context)
    , m_progress(std::move(progress))
{
}

Result<void> WorkOrderRestore::run(const WorkOrderBackupFile& file)
{
    const Result<WorkOrderServerIdLinks> movements = noteMovementsOfWorkOrders(m_context);
    if (!movements)
        return movements.error();
    if (auto removed = m_context.removeAll<QBWorkOrder>(); !removed)
        return removed;
    // The customers stay as they are: each of the file's stands for the
    // stored one with its first name, last name and e-mail exactly, if any.
    const Result<RestoreMap<QBCustomer>> customers = matchStoredRecords<QBCustomer>(
        m_context, file.customers,
        [](const QBCustomer& customer) { return CustomerIdentityKey::of(customer); },
        [](const CustomerDTO& form) { return CustomerIdentityKey::of(form.firstName, form.lastName, form.email); });
    if (!customers)
        return customers.error();

    RestoreProgress progress(m_progress,
                             file.workOrderTemplates.size() + file.progressTags.size() + file.workOrders.size());
    if (auto removed = m_context.removeAll<QBWorkOrderTemplate>(); !removed)
        return removed;
    RestoreMap<QBWorkOrderTemplate> templates;
    for (const WorkOrderTemplateDTO& form : file.workOrderTemplates) {
        templates.insert(form.id, m_context.insert(form.toModel()));
        progress.advance();
    }
    // Work orders and templates name their tags by tagId, which the
    // restored tags keep.
    if (auto removed = m_context.removeAll<QBProgressTag>(); !removed)
        return removed;
    for (const ProgressTagDTO& form : file.progressTags) {
        m_context.insert(form.toModel());
        progress.advance();
    }
    QList<QBWorkOrder*> restoredWithServerId;
    for (const WorkOrderDTO& form : file.workOrders) {
        QBWorkOrder* workOrder = m_context.insert(form.toModel(restoreMapLookUp(customers.value(), form.customerId),
                                                               restoreMapLookUp(templates, form.templateId)));
        if (workOrder->serverId())
            restoredWithServerId.append(workOrder);
        progress.advance();
    }

    const StoredRecordIndex<QBWorkOrder> byServerId(restoredWithServerId,
                                                    [](const QBWorkOrder& workOrder) { return *workOrder.serverId(); });
    movements.value().relink(m_context, [&](const std::optional<QString>& serverId) -> PersistentModel* {
        return serverId ? byServerId.find(*serverId) : nullptr;
    });
    progress.finish();
    return {};
}
