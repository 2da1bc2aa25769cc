/*
 * Copies a work order field by field into its backup form and back into a new model. Links do not
 * pass through the copy itself: from() is handed the backup ids to write down, and toModel() is
 * handed the records to link, so the caller does the matching between the two. A field added to
 * the form needs a line in both directions, or it is lost on one of the ways.
 */
#include "Services/Backup/Format/WorkOrderDTO.h"

#include "Models/QBWorkOrder.h"
#include "Services/Backup/Format/BackupStoreKey.h"
#include "Services/Backup/Format/BackupSyncFields.h"

WorkOrderDTO WorkOrderDTO::from(const QBWorkOrder& workOrder, const QString& id, const std::optional<QString>& customerId,
                                const std::optional<QString>& templateId)
{
    WorkOrderDTO form;
    form.id = id;
    form.title = workOrder.title();
    form.workOrderDescription = workOrder.workOrderDescription();
    form.statusRaw = workOrder.statusRaw();
    form.quantity = workOrder.quantity();
    form.notes = workOrder.notes();
    form.headerText = workOrder.headerText();
    form.dueDate = workOrder.dueDate();
    form.dateRequested = workOrder.dateRequested();
    form.emailSentAt = workOrder.emailSentAt();
    form.createdAt = workOrder.createdAt();
    form.updatedAt = workOrder.updatedAt();
    form.customerName = workOrder.customerName();
    form.customerEmail = workOrder.customerEmail();
    form.customerPhone = workOrder.customerPhone();
    form.customerCompany = workOrder.customerCompany();
    form.customerAddress = workOrder.customerAddress();
    form.signatureData = workOrder.signatureData();
    form.checklistStatusData = workOrder.checklistStatusData();
    form.customFieldValuesData = workOrder.customFieldValuesData();
    form.tagIdsData = workOrder.tagIdsData();
    // No line here assigns serverId, syncStatusRaw, lastModifiedLocally, lastSyncedAt or
    // syncVersion; they are left to this helper, which work-order templates use too. The snapshot
    // is copied apart because the template form has no such field.
    BackupSyncFields::copy(form, workOrder);
    form.syncSnapshot = workOrder.syncSnapshot();
    form.customerId = customerId;
    form.templateId = templateId;
    form.storeIdentifier = backupStoreKey(workOrder);
    form.localNumber = workOrder.localNumber();
    form.localNumberMark = workOrder.localNumberMark();
    return form;
}

// Reads neither id, customerId, templateId nor storeIdentifier: whoever needs them, for links or
// for matching old keys, has to take them from the form. The caller owns the result.
std::unique_ptr<QBWorkOrder> WorkOrderDTO::toModel(QBCustomer* customer, QBWorkOrderTemplate* source) const
{
    auto workOrder = std::make_unique<QBWorkOrder>(title);
    workOrder->setWorkOrderDescription(workOrderDescription);
    workOrder->setStatusRaw(statusRaw);
    workOrder->setQuantity(quantity);
    workOrder->setNotes(notes);
    workOrder->setHeaderText(headerText);
    workOrder->setDueDate(dueDate);
    workOrder->setDateRequested(dateRequested);
    workOrder->setEmailSentAt(emailSentAt);
    workOrder->setCreatedAt(createdAt);
    workOrder->setUpdatedAt(updatedAt);
    workOrder->setCustomerName(customerName);
    workOrder->setCustomerEmail(customerEmail);
    workOrder->setCustomerPhone(customerPhone);
    workOrder->setCustomerCompany(customerCompany);
    workOrder->setCustomerAddress(customerAddress);
    workOrder->setSignatureData(signatureData);
    workOrder->setChecklistStatusData(checklistStatusData);
    workOrder->setCustomFieldValuesData(customFieldValuesData);
    workOrder->setTagIdsData(tagIdsData);
    BackupSyncFields::apply(*this, *workOrder);
    workOrder->setSyncSnapshot(syncSnapshot);
    workOrder->setCustomer(customer);
    workOrder->setWorkOrderTemplate(source);
    // Tests for presence, not for a value above 0. Without a number the mark is not applied
    // either, as it only says where a number came from.
    if (localNumber) {
        workOrder->setLocalNumber(localNumber);
        workOrder->setLocalNumberMark(localNumberMark);
    }
    return workOrder;
}
