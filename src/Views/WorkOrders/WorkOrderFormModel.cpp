#include "Views/WorkOrders/WorkOrderFormModel.h"

#include "Models/QBCustomer.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Models/SortOrderLines.h"
#include "Platform/Clock.h"
#include "Platform/OptionalText.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"
#include "Views/WorkOrders/WorkOrderEmailTasks.h"

#include <algorithm>

namespace {

using OptionalText::unlessEmpty;

// The day picked, at the time of day already held (or now's).
QDateTime onDay(const QDateTime& picked, const std::optional<QDateTime>& held)
{
    const QTime time = (held ? *held : Clock::now()).toLocalTime().time();
    return QDateTime(picked.toLocalTime().date(), time);
}

}

WorkOrderFormModel::WorkOrderFormModel(ModelContext& context, WorkOrderFormMode mode,
                                       QBWorkOrderTemplate* initialTemplate, EmailSender& email,
                                       ToastManager& toasts, QObject* parent)
    : QObject(parent), m_context(context), m_email(email), m_toasts(toasts), m_mode(mode),
      m_initialTemplate(initialTemplate)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &WorkOrderFormModel::onObjectsChanged);
    reload();
}

QString WorkOrderFormModel::navigationTitle() const
{
    return m_mode.isEdit() ? tr("Edit Work Order") : tr("Create Work Order");
}

QString WorkOrderFormModel::confirmTitle() const
{
    return m_mode.isEdit() ? tr("Save") : tr("Create");
}

void WorkOrderFormModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBCustomer::entity()) || changes.touches(QBWorkOrderTemplate::entity())
        || changes.touches(QBProgressTag::entity())) {
        reload();
    }
}

void WorkOrderFormModel::reload()
{
    FetchDescriptor<QBCustomer> byFirstName;
    byFirstName.sortFields = {SortField::ascendingBy(QBCustomer::FirstName)};
    m_customers = m_context.fetchLive(byFirstName).valueOr({});
    FetchDescriptor<QBWorkOrderTemplate> templatesByName;
    templatesByName.sortFields = {SortField::ascendingBy(QBWorkOrderTemplate::Name)};
    m_templates = m_context.fetchLive(templatesByName).valueOr({});
    FetchDescriptor<QBProgressTag> tagsByName;
    tagsByName.sortFields = {SortField::ascendingBy(QBProgressTag::Name)};
    m_progressTags = m_context.fetchLive(tagsByName).valueOr({});
    Q_EMIT recordsChanged();
}

template <typename T>
void WorkOrderFormModel::assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

void WorkOrderFormModel::setTitle(const QString& text) { assign(m_title, text); }
void WorkOrderFormModel::setDescription(const QString& text) { assign(m_description, text); }
void WorkOrderFormModel::setStatus(WorkOrderStatus status) { assign(m_status, status); }
void WorkOrderFormModel::setQuantity(qint64 quantity) { assign(m_quantity, quantity); }
void WorkOrderFormModel::setDueDate(const QDateTime& when) { assign(m_dueDate, std::optional(onDay(when, m_dueDate))); }
void WorkOrderFormModel::setHasDueDate(bool on) { assign(m_hasDueDate, on); }
void WorkOrderFormModel::setDateRequested(const QDateTime& when)
{
    assign(m_dateRequested, std::optional(onDay(when, m_dateRequested)));
}
void WorkOrderFormModel::setHasDateRequested(bool on) { assign(m_hasDateRequested, on); }
void WorkOrderFormModel::setNotes(const QString& text) { assign(m_notes, text); }
void WorkOrderFormModel::setHeaderText(const QString& text) { assign(m_headerText, text); }
void WorkOrderFormModel::setCustomerName(const QString& text) { assign(m_customerName, text); }
void WorkOrderFormModel::setCustomerEmail(const QString& text) { assign(m_customerEmail, text); }
void WorkOrderFormModel::setCustomerPhone(const QString& text) { assign(m_customerPhone, text); }
void WorkOrderFormModel::setCustomerCompany(const QString& text) { assign(m_customerCompany, text); }
void WorkOrderFormModel::setCustomerAddress(const QString& text) { assign(m_customerAddress, text); }
void WorkOrderFormModel::setCustomerSearchText(const QString& text) { assign(m_customerSearchText, text); }
void WorkOrderFormModel::setCreateCustomerOnSave(bool on) { assign(m_createCustomerOnSave, on); }

QList<QBCustomer*> WorkOrderFormModel::filteredCustomers() const
{
    if (m_customerSearchText.isEmpty())
        return m_customers;
    const QString query = m_customerSearchText.toLower();
    QList<QBCustomer*> found;
    for (QBCustomer* customer : m_customers) {
        if (customer->fullName().toLower().contains(query)
            || customer->email().value_or(QString()).toLower().contains(query)
            || customer->company().value_or(QString()).toLower().contains(query)) {
            found.append(customer);
        }
    }
    return found;
}

bool WorkOrderFormModel::showsCustomerResults() const
{
    return !m_customerSearchText.isEmpty() && !m_selectedCustomer;
}

QList<QBCustomer*> WorkOrderFormModel::customerResults() const
{
    return showsCustomerResults() ? filteredCustomers().mid(0, kMaxCustomerResults) : QList<QBCustomer*>{};
}

bool WorkOrderFormModel::showsCreateCustomerToggle() const
{
    return !m_selectedCustomer && !m_customerName.isEmpty();
}

void WorkOrderFormModel::selectCustomer(QBCustomer& customer)
{
    m_selectedCustomer = &customer;
    m_customerSearchText.clear();
    m_customerName = customer.fullName();
    m_customerEmail = customer.email().value_or(QString());
    m_customerPhone = customer.phone().value_or(QString());
    m_customerCompany = customer.company().value_or(QString());
    m_customerAddress = customer.address().value_or(QString());
    Q_EMIT changed();
}

void WorkOrderFormModel::clearCustomer()
{
    m_selectedCustomer = nullptr;
    m_customerSearchText.clear();
    Q_EMIT changed();
}

void WorkOrderFormModel::chooseTemplate(QBWorkOrderTemplate* source)
{
    m_selectedTemplate = source;
    if (source)
        applyTemplate(*source);
    Q_EMIT changed();
}

void WorkOrderFormModel::applyTemplate(const QBWorkOrderTemplate& source)
{
    const auto takeDefault = [](QString& field, const std::optional<QString>& value) {
        if (value && !value->isEmpty())
            field = *value;
    };
    takeDefault(m_title, source.defaultTitle());
    takeDefault(m_description, source.defaultDescription());
    takeDefault(m_notes, source.defaultNotes());
    takeDefault(m_headerText, source.headerText());
    m_checklistItems.clear();
    for (const ChecklistTemplateItem& line : sortedBySortOrder(source.checklistItems()))
        m_checklistItems.append(ChecklistItem(line.label));
    m_customFieldDefinitions = source.customFields();
    m_customFieldValues.clear();
    for (const CustomFieldDefinition& field : sortedBySortOrder(m_customFieldDefinitions))
        m_customFieldValues.insert(field.label, field.type == CustomFieldType::Number ? QStringLiteral("0") : QString());
    Q_EMIT changed();
}

void WorkOrderFormModel::toggleTag(const QUuid& tagId)
{
    if (!m_selectedTagIds.remove(tagId))
        m_selectedTagIds.insert(tagId);
    Q_EMIT changed();
}

void WorkOrderFormModel::toggleChecklistItem(const QUuid& id)
{
    for (ChecklistItem& entry : m_checklistItems) {
        if (entry.id == id) {
            entry.checked = !entry.checked;
            Q_EMIT changed();
            return;
        }
    }
}

void WorkOrderFormModel::setChecklistNotes(const QUuid& id, const QString& text)
{
    for (ChecklistItem& entry : m_checklistItems) {
        if (entry.id == id) {
            assign(entry.notes, unlessEmpty(text));
            return;
        }
    }
}

QList<CustomFieldDefinition> WorkOrderFormModel::sortedCustomFieldDefinitions() const
{
    return sortedBySortOrder(m_customFieldDefinitions);
}

void WorkOrderFormModel::setCustomFieldValue(const QString& label, const QString& text)
{
    if (m_customFieldValues.contains(label) && m_customFieldValues.value(label) == text)
        return;
    m_customFieldValues.insert(label, text);
    Q_EMIT changed();
}

bool WorkOrderFormModel::isValid() const
{
    return !UserInput::isBlank(m_title);
}

void WorkOrderFormModel::loadExistingData()
{
    if (QBWorkOrder* workOrder = m_mode.editing) {
        m_title = workOrder->title();
        m_description = workOrder->workOrderDescription().value_or(QString());
        m_status = workOrder->status();
        m_quantity = workOrder->quantity();
        m_notes = workOrder->notes().value_or(QString());
        m_headerText = workOrder->headerText().value_or(QString());
        m_selectedCustomer = workOrder->customer();
        m_customerName = workOrder->customerName().value_or(QString());
        m_customerEmail = workOrder->customerEmail().value_or(QString());
        m_customerPhone = workOrder->customerPhone().value_or(QString());
        m_customerCompany = workOrder->customerCompany().value_or(QString());
        m_customerAddress = workOrder->customerAddress().value_or(QString());
        m_selectedTemplate = workOrder->workOrderTemplate();
        m_checklistItems = workOrder->checklistStatus();
        m_customFieldValues = workOrder->customFieldValues();
        const QList<QUuid> tagIds = workOrder->tagIds();
        m_selectedTagIds = QSet<QUuid>(tagIds.cbegin(), tagIds.cend());
        if (const auto due = workOrder->dueDate()) {
            m_dueDate = due;
            m_hasDueDate = true;
        }
        if (const auto requested = workOrder->dateRequested()) {
            m_dateRequested = requested;
            m_hasDateRequested = true;
        }
        if (m_selectedTemplate)
            m_customFieldDefinitions = m_selectedTemplate->customFields();
        Q_EMIT changed();
    } else if (m_initialTemplate) {
        m_selectedTemplate = m_initialTemplate;
        applyTemplate(*m_initialTemplate);
    }
}

QBCustomer* WorkOrderFormModel::insertNewCustomer()
{
    // Split at the first space only; a tab belongs to the name.
    const QString name = UserInput::trimmed(m_customerName);
    const qsizetype space = name.indexOf(u' ');
    auto* customer = m_context.create<QBCustomer>(space < 0 ? name : name.left(space),
                                                  space < 0 ? QString() : name.mid(space + 1));
    customer->setEmail(unlessEmpty(m_customerEmail));
    customer->setPhone(unlessEmpty(m_customerPhone));
    customer->setCompany(unlessEmpty(m_customerCompany));
    customer->setAddress(unlessEmpty(m_customerAddress));
    return customer;
}

void WorkOrderFormModel::writeInto(QBWorkOrder& workOrder, QBCustomer* customer) const
{
    const QDateTime now = Clock::now();
    workOrder.setTitle(UserInput::trimmed(m_title));
    workOrder.setWorkOrderDescription(unlessEmpty(m_description));
    workOrder.setStatus(m_status);
    workOrder.setQuantity(std::max<qint64>(m_quantity, 0));
    workOrder.setDueDate(m_hasDueDate ? std::optional(m_dueDate.value_or(now)) : std::nullopt);
    workOrder.setDateRequested(m_hasDateRequested ? std::optional(m_dateRequested.value_or(now)) : std::nullopt);
    workOrder.setNotes(unlessEmpty(m_notes));
    workOrder.setHeaderText(unlessEmpty(m_headerText));
    workOrder.setCustomer(customer);
    workOrder.setCustomerName(unlessEmpty(m_customerName));
    workOrder.setCustomerEmail(unlessEmpty(m_customerEmail));
    workOrder.setCustomerPhone(unlessEmpty(m_customerPhone));
    workOrder.setCustomerCompany(unlessEmpty(m_customerCompany));
    workOrder.setCustomerAddress(unlessEmpty(m_customerAddress));
    workOrder.setWorkOrderTemplate(m_selectedTemplate);
    workOrder.setChecklistStatus(m_checklistItems);
    workOrder.setCustomFieldValues(m_customFieldValues);
    workOrder.setTagIds(QList<QUuid>(m_selectedTagIds.cbegin(), m_selectedTagIds.cend()));
}

bool WorkOrderFormModel::save()
{
    if (!isValid())
        return false;
    QList<PersistentModel*> inserted;
    QBCustomer* customer = m_selectedCustomer;
    if (m_createCustomerOnSave && !customer && !m_customerName.isEmpty()) {
        customer = insertNewCustomer();
        inserted.append(customer);
    }
    QBWorkOrder* workOrder = m_mode.editing;
    std::function<void()> undo;
    if (workOrder) {
        undo = RecordSnapshot({workOrder}).restorer();
    } else {
        workOrder = m_context.create<QBWorkOrder>(UserInput::trimmed(m_title));
        inserted.append(workOrder);
    }
    writeInto(*workOrder, customer);
    if (m_mode.isEdit())
        workOrder->markModified();
    // The new records leave the context on failure; the picked customer stays
    // as it was, so a retry makes the new customer again, once.
    if (!SaveFeedback::save(m_context, inserted, undo, m_toasts))
        return false;

    m_selectedCustomer = customer;
    m_toasts.show(m_mode.isEdit() ? QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Work order saved"))
                                  : QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Work order created")),
                  QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    if (!m_mode.isEdit() && EmailService::canEmail(*workOrder))
        WorkOrderEmailTasks::sendAndForget(m_email, EmailFunction::WorkOrderCreated, workOrder, m_context, m_toasts);
    m_savedWorkOrder = workOrder;
    Q_EMIT changed();
    Q_EMIT saved(workOrder);
    return true;
}
