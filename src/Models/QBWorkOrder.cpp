#include "Models/QBWorkOrder.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Models/SortOrderLines.h"
#include "Models/TagIdList.h"
#include "Platform/Clock.h"
#include "Platform/Graphemes.h"
#include "Platform/JsonField.h"
#include "Platform/Store/EntityBuilder.h"

#include <algorithm>

const EntityDescriptor& QBWorkOrder::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBWorkOrder"),
                      [] { return std::unique_ptr<PersistentModel>(new QBWorkOrder(LoadTag{})); })
            .changeTrackingFields(ServerId, false)
            .optional(SyncSnapshot, QStringLiteral("syncSnapshot"), FieldKind::Text)
            .field(Title, QStringLiteral("title"), FieldKind::Text)
            .optional(WorkOrderDescription, QStringLiteral("workOrderDescription"), FieldKind::Text)
            .field(StatusRaw, QStringLiteral("statusRaw"), FieldKind::Text,
                   FieldDefault::of(QStringLiteral("pending")))
            .field(Quantity, QStringLiteral("quantity"), FieldKind::Integer, FieldDefault::of(qint64(1)))
            .optional(Notes, QStringLiteral("notes"), FieldKind::Text)
            .optional(HeaderText, QStringLiteral("headerText"), FieldKind::Text)
            .optional(DueDate, QStringLiteral("dueDate"), FieldKind::Time)
            .optional(DateRequested, QStringLiteral("dateRequested"), FieldKind::Time)
            .optional(EmailSentAt, QStringLiteral("emailSentAt"), FieldKind::Time)
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .optional(CustomerName, QStringLiteral("customerName"), FieldKind::Text)
            .optional(CustomerEmail, QStringLiteral("customerEmail"), FieldKind::Text)
            .optional(CustomerPhone, QStringLiteral("customerPhone"), FieldKind::Text)
            .optional(CustomerCompany, QStringLiteral("customerCompany"), FieldKind::Text)
            .optional(CustomerAddress, QStringLiteral("customerAddress"), FieldKind::Text)
            .optional(SignatureData, QStringLiteral("signatureData"), FieldKind::Bytes).loadedOnAccess()
            .optional(ChecklistStatusData, QStringLiteral("checklistStatusData"), FieldKind::Bytes)
            .optional(CustomFieldValuesData, QStringLiteral("customFieldValuesData"), FieldKind::Bytes)
            .optional(TagIdsData, QStringLiteral("tagIdsData"), FieldKind::Bytes)
            .link(Customer, QStringLiteral("customer"), &QBCustomer::entity)
            .link(Template, QStringLiteral("template"), &QBWorkOrderTemplate::entity)
            .optional(LocalNumber, QStringLiteral("localNumber"), FieldKind::Integer)
            .numberedOnInsert()
            .indexed()
            .optional(LocalNumberMark, QStringLiteral("localNumberMark"), FieldKind::Text)
            .list(QStringLiteral("inventoryTransactions"), &QBInventoryTransaction::entity,
                  QStringLiteral("workOrder"), DeleteRule::Nullify)
            .syncable()
            .build();
    return descriptor;
}

namespace {

std::optional<QString>& machineMark()
{
    static std::optional<QString> mark;
    return mark;
}

}

QBWorkOrder::QBWorkOrder(const QString& title) : SyncableModel(entity(), Construction::Create)
{
    setTitle(title);
    setLocalNumberMark(machineMark());
    stampCreationTimes();
}

void QBWorkOrder::setMachineMark(const std::optional<QString>& mark)
{
    machineMark() = mark;
}

QBCustomer* QBWorkOrder::customer() const
{
    return link<QBCustomer>(Customer);
}

void QBWorkOrder::setCustomer(QBCustomer* customer)
{
    setLinkedObject(Customer, customer);
}

namespace {

std::optional<QString> workOrderOwnOrCustomers(const std::optional<QString>& own, const QBCustomer* customer,
                                               std::optional<QString> (QBCustomer::*field)() const)
{
    if (own)
        return own;
    if (customer)
        return (customer->*field)();
    return std::nullopt;
}

}

std::optional<QString> QBWorkOrder::contactName() const
{
    if (const auto own = customerName())
        return own;
    if (const QBCustomer* linked = customer())
        return linked->fullName();
    return std::nullopt;
}

std::optional<QString> QBWorkOrder::contactEmail() const
{
    return workOrderOwnOrCustomers(customerEmail(), customer(), &QBCustomer::email);
}

std::optional<QString> QBWorkOrder::contactPhone() const
{
    return workOrderOwnOrCustomers(customerPhone(), customer(), &QBCustomer::phone);
}

std::optional<QString> QBWorkOrder::contactCompany() const
{
    return workOrderOwnOrCustomers(customerCompany(), customer(), &QBCustomer::company);
}

std::optional<QString> QBWorkOrder::contactAddress() const
{
    return workOrderOwnOrCustomers(customerAddress(), customer(), &QBCustomer::address);
}

QBWorkOrderTemplate* QBWorkOrder::workOrderTemplate() const
{
    return link<QBWorkOrderTemplate>(Template);
}

void QBWorkOrder::setWorkOrderTemplate(QBWorkOrderTemplate* source)
{
    setLinkedObject(Template, source);
}

WorkOrderStatus QBWorkOrder::status() const
{
    return kWorkOrderStatuses.readOr(statusRaw(), WorkOrderStatus::Pending);
}

void QBWorkOrder::setStatus(WorkOrderStatus status)
{
    setStatusRaw(kWorkOrderStatuses.raw(status));
}

QList<ChecklistItem> QBWorkOrder::checklistStatus() const
{
    return JsonField::readList<ChecklistItem>(checklistStatusData(), ChecklistItem::fromJson);
}

void QBWorkOrder::setChecklistStatus(const QList<ChecklistItem>& checklist)
{
    setChecklistStatusData(JsonField::writeList<ChecklistItem>(checklist, &ChecklistItem::toJson));
}

QMap<QString, QString> QBWorkOrder::customFieldValues() const
{
    return JsonField::readStringMap(customFieldValuesData());
}

void QBWorkOrder::setCustomFieldValues(const QMap<QString, QString>& values)
{
    setCustomFieldValuesData(JsonField::writeStringMap(values));
}

QList<std::pair<QString, QString>> QBWorkOrder::sortedCustomFields(const QMap<QString, QString>& values)
{
    QList<std::pair<QString, QString>> rows;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        rows.append({it.key(), it.value()});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& left, const auto& right) {
        return left.first.normalized(QString::NormalizationForm_C).toUcs4()
            < right.first.normalized(QString::NormalizationForm_C).toUcs4();
    });
    return rows;
}

QList<QUuid> QBWorkOrder::tagIds() const
{
    return TagIdList::read(tagIdsData());
}

void QBWorkOrder::setTagIds(const QList<QUuid>& ids)
{
    setTagIdsData(TagIdList::write(ids));
}

std::optional<QString> QBWorkOrder::checklistProgress() const
{
    const QList<ChecklistItem> checklist = checklistStatus();
    if (checklist.isEmpty())
        return std::nullopt;
    const auto done = std::count_if(checklist.cbegin(), checklist.cend(),
                                    [](const ChecklistItem& entry) { return entry.checked; });
    return QString::number(done) + u'/' + QString::number(checklist.size());
}

bool QBWorkOrder::isOverdue() const
{
    const std::optional<QDateTime> due = dueDate();
    if (!due)
        return false;
    const WorkOrderStatus current = status();
    if (current != WorkOrderStatus::Pending && current != WorkOrderStatus::InProgress)
        return false;
    // Due on a day, not at an instant: a work order due today is on time
    // until the day is over.
    return due->toLocalTime().date() < Clock::now().toLocalTime().date();
}

QString QBWorkOrder::displayId() const
{
    if (const std::optional<QString> id = serverId())
        return u"WO-" + Graphemes::leading(*id, 8).toUpper();
    return localDisplayId().value_or(QStringLiteral("WO-NEW"));
}

std::optional<QString> QBWorkOrder::localDisplayId() const
{
    const std::optional<qint64> number = localNumber();
    if (!number)
        return std::nullopt;
    const QString digits = QString::number(*number).rightJustified(4, u'0');
    const std::optional<QString> mark = localNumberMark();
    if (mark && !mark->isEmpty())
        return QString(u"WO-L" + *mark + u'-' + digits);
    return QString(u"WO-L" + digits);
}

void QBWorkOrder::applyTemplate(QBWorkOrderTemplate& source)
{
    setWorkOrderTemplate(&source);
    if (const auto text = source.defaultTitle())
        setTitle(*text);
    if (const auto text = source.defaultDescription())
        setWorkOrderDescription(*text);
    if (const auto text = source.defaultNotes())
        setNotes(*text);
    if (const auto text = source.headerText())
        setHeaderText(*text);
    setTagIds(source.defaultTagIds());

    QList<ChecklistItem> checklist;
    for (const ChecklistTemplateItem& line : sortedBySortOrder(source.checklistItems()))
        checklist.append(ChecklistItem(line.label));
    setChecklistStatus(checklist);

    QMap<QString, QString> values;
    for (const CustomFieldDefinition& definition : sortedBySortOrder(source.customFields())) {
        const bool number = definition.type == CustomFieldType::Number;
        values.insert(definition.label, number ? QStringLiteral("0") : QString());
    }
    setCustomFieldValues(values);
}

QList<QBInventoryTransaction*> QBWorkOrder::inventoryTransactions() const
{
    return list<QBInventoryTransaction>(InventoryTransactions);
}
