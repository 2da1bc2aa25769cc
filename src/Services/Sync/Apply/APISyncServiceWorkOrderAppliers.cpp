/*
 * Turns one server change for a work order into writes on the local row. applyWorkOrder hands
 * applyRow a maker and one writer, used for new and existing rows alike, and that writer runs
 * applyWorkOrderFields. There plain fields go first, then the stored bytes, then the links, and
 * the steps that read the row back come after the fields they depend on.
 */
#include "Services/Sync/APISyncService.h"

#include "Models/QBCustomer.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Services/Sync/Apply/ServerChangeRow.h"
#include "Services/Sync/Wire/CloudServerChange.h"

void APISyncService::applyWorkOrder(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // Holds data and context by reference, so the row built from it must not outlive this call. No
    // ownerGone is set, so a missing customer or template does not stop a new work order from
    // being made.
    const auto writeWorkOrder = [&](QBWorkOrder& row) { applyWorkOrderFields(row, data, context); };
    applyRow(change, context,
             ServerChangeRow::of<QBWorkOrder>([&] { return std::make_unique<QBWorkOrder>(data.textOrEmpty("title")); },
                                              writeWorkOrder, writeWorkOrder));
}

void APISyncService::applyWorkOrderFields(QBWorkOrder& workOrder, const ServerChangeData& data, ModelContext& context)
{
    data.putText("title", workOrder, &QBWorkOrder::setTitle);
    // Stored as it came: a status this version does not know reads as pending.
    data.putText("status", workOrder, &QBWorkOrder::setStatusRaw);
    data.putInteger("quantity", workOrder, &QBWorkOrder::setQuantity);
    data.putText("work_order_description", workOrder, &QBWorkOrder::setWorkOrderDescription);
    data.putText("notes", workOrder, &QBWorkOrder::setNotes);
    data.putText("header_text", workOrder, &QBWorkOrder::setHeaderText);
    // The copies of the customer's details stand on their own, whatever
    // becomes of the link below.
    data.putText("customer_name", workOrder, &QBWorkOrder::setCustomerName);
    data.putText("customer_email", workOrder, &QBWorkOrder::setCustomerEmail);
    data.putText("customer_phone", workOrder, &QBWorkOrder::setCustomerPhone);
    data.putText("customer_company", workOrder, &QBWorkOrder::setCustomerCompany);
    data.putText("customer_address", workOrder, &QBWorkOrder::setCustomerAddress);
    data.putTime("due_date", workOrder, &QBWorkOrder::setDueDate);
    data.putTime("date_requested", workOrder, &QBWorkOrder::setDateRequested);
    data.putTime("email_sent_at", workOrder, &QBWorkOrder::setEmailSentAt);
    putBytes(data, "signature_data", workOrder, &QBWorkOrder::setSignatureData);
    putBytes(data, "checklist_status_data", workOrder, &QBWorkOrder::setChecklistStatusData);
    putBytes(data, "custom_field_values_data", workOrder, &QBWorkOrder::setCustomFieldValuesData);
    putBytes(data, "tag_ids_data", workOrder, &QBWorkOrder::setTagIdsData);
    // Takes the row, not the incoming data, so it must follow the write of tag_ids_data or it
    // would be given the old list.
    noteTagReferences(workOrder, QBWorkOrder::TagIdsData);
    // A customer or template not in the store at this moment leaves its link empty until a later
    // change names it.
    putLink<QBCustomer>(data, "customer_id", workOrder, &QBWorkOrder::setCustomer, context);
    putLink<QBWorkOrderTemplate>(data, "template_id", workOrder, &QBWorkOrder::setWorkOrderTemplate, context);
    // Kept last, so that it is given the row with this change's fields and links already in place.
    overlayWrittenFields(workOrder, data.written());
}
