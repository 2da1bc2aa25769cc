#include "Services/Backup/WorkOrderRestore.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/CustomerIdentityKey.h"
#include "Services/Backup/RemovedRecordKey.h"
#include "Services/Backup/StoredRecordMatches.h"

WorkOrderRestore::WorkOrderRestore(ModelContext& context, RestoreProgress::Report progress)
    : m_context(context)
    , m_progress(std::move(progress))
{
}

Result<void> WorkOrderRestore::run(const WorkOrderBackupFile& file, const RestoreLists& lists)
{
    lists.readAhead({&file.customers, &file.workOrderTemplates, &file.progressTags, &file.workOrders});
    const Result<LinksAcrossRestore<RemovedRecordKey>> movements =
        RemovedRecordKey::noteLinks<QBWorkOrder, QBInventoryTransaction>(m_context, QBInventoryTransaction::WorkOrder);
    if (!movements)
        return movements.error();
    if (auto removed = m_context.removeAll<QBWorkOrder>(); !removed)
        return removed;
    // The customers stay as they are: each of the file's stands for the
    // stored one with its first name, last name and e-mail exactly, if any.
    const Result<RestoreMap<QBCustomer>> customers = matchStoredRecords<QBCustomer>(
        m_context, lists, file.customers,
        [](const QBCustomer& customer) { return CustomerIdentityKey::of(customer); },
        [](const CustomerDTO& form) { return CustomerIdentityKey::of(form.firstName, form.lastName, form.email); });
    if (!customers)
        return customers.error();

    RestoreProgress progress(m_progress, lists.count(file.workOrderTemplates) + lists.count(file.progressTags)
                                             + lists.count(file.workOrders));
    if (auto removed = m_context.removeAll<QBWorkOrderTemplate>(); !removed)
        return removed;
    RestoreMap<QBWorkOrderTemplate> templates;
    auto made = lists.forEach(file.workOrderTemplates, [&](const WorkOrderTemplateDTO& form, qsizetype) {
        templates.insert(form.id, m_context.insert(form.toModel()));
        progress.advance();
    });
    if (!made)
        return made;
    // Work orders and templates name their tags by tagId, which the
    // restored tags keep.
    if (auto removed = m_context.removeAll<QBProgressTag>(); !removed)
        return removed;
    made = lists.forEach(file.progressTags, [&](const ProgressTagDTO& form, qsizetype) {
        m_context.insert(form.toModel());
        progress.advance();
    });
    if (!made)
        return made;
    RestoredByRemovedKey<QBWorkOrder> restored;
    made = lists.forEach(file.workOrders, [&](const WorkOrderDTO& form, qsizetype) {
        QBWorkOrder* workOrder = m_context.insert(form.toModel(restoreMapLookUp(customers.value(), form.customerId),
                                                               restoreMapLookUp(templates, form.templateId)));
        restored.add(workOrder, form.storeIdentifier);
        progress.advance();
    });
    if (!made)
        return made;

    movements.value().relink(m_context, [&](const RemovedRecordKey& removed) { return restored.find(removed); });
    progress.finish();
    return {};
}
