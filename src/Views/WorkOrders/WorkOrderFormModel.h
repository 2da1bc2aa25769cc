#pragma once

#include "Models/ChecklistItem.h"
#include "Models/CustomFieldDefinition.h"
#include "Models/WorkOrderStatus.h"
#include "Services/Email/EmailService.h"
#include "Views/Shared/ToastManager.h"
#include "Views/WorkOrders/WorkOrderFormMode.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <optional>

struct ChangeSet;
class ModelContext;
class QBCustomer;
class QBProgressTag;
class QBWorkOrderTemplate;

// The state and rules of the work-order form: every value it edits is held
// here and written to the store only on save, so Cancel leaves the store as
// it was. A template is applied when the user picks one (or once, when the
// form opens to add from a template), by the form's own rules. A failed save
// keeps the form open with the user's input and writes nothing; a retry
// makes one work order and at most one new customer.
class WorkOrderFormModel : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxCustomerResults = 5;

    WorkOrderFormModel(ModelContext& context, WorkOrderFormMode mode, QBWorkOrderTemplate* initialTemplate = nullptr,
                       EmailSender& email = EmailService::shared(), ToastManager& toasts = ToastManager::shared(),
                       QObject* parent = nullptr);

    WorkOrderFormMode mode() const { return m_mode; }
    QString navigationTitle() const;
    QString confirmTitle() const;

    // Live records, refreshed as the store changes.
    const QList<QBCustomer*>& customers() const { return m_customers; }
    const QList<QBWorkOrderTemplate*>& templates() const { return m_templates; }
    const QList<QBProgressTag*>& progressTags() const { return m_progressTags; }

    QString title() const { return m_title; }
    void setTitle(const QString& text);
    QString description() const { return m_description; }
    void setDescription(const QString& text);
    WorkOrderStatus status() const { return m_status; }
    void setStatus(WorkOrderStatus status);
    qint64 quantity() const { return m_quantity; }
    void setQuantity(qint64 quantity);
    std::optional<QDateTime> dueDate() const { return m_dueDate; }
    void setDueDate(const QDateTime& when);
    bool hasDueDate() const { return m_hasDueDate; }
    void setHasDueDate(bool on);
    std::optional<QDateTime> dateRequested() const { return m_dateRequested; }
    void setDateRequested(const QDateTime& when);
    bool hasDateRequested() const { return m_hasDateRequested; }
    void setHasDateRequested(bool on);
    QString notes() const { return m_notes; }
    void setNotes(const QString& text);
    QString headerText() const { return m_headerText; }
    void setHeaderText(const QString& text);

    // The customer section.
    QBCustomer* selectedCustomer() const { return m_selectedCustomer; }
    QString customerName() const { return m_customerName; }
    void setCustomerName(const QString& text);
    QString customerEmail() const { return m_customerEmail; }
    void setCustomerEmail(const QString& text);
    QString customerPhone() const { return m_customerPhone; }
    void setCustomerPhone(const QString& text);
    QString customerCompany() const { return m_customerCompany; }
    void setCustomerCompany(const QString& text);
    QString customerAddress() const { return m_customerAddress; }
    void setCustomerAddress(const QString& text);
    QString customerSearchText() const { return m_customerSearchText; }
    void setCustomerSearchText(const QString& text);
    bool createCustomerOnSave() const { return m_createCustomerOnSave; }
    void setCreateCustomerOnSave(bool on);
    // Customers whose full name, e-mail or company contains the search text
    // (lower-cased, not trimmed), in name order; all of them for no text.
    QList<QBCustomer*> filteredCustomers() const;
    // The rows offered: the first five matches while searching with no customer picked.
    QList<QBCustomer*> customerResults() const;
    bool showsCustomerResults() const;
    bool showsCreateCustomerToggle() const;
    // Copies every detail of the customer, "" where it has none.
    void selectCustomer(QBCustomer& customer);
    // Unlinks the customer; the copied details stay.
    void clearCustomer();

    // The template picker.
    QBWorkOrderTemplate* selectedTemplate() const { return m_selectedTemplate; }
    // The user's pick: a template is applied, "None" (null) changes nothing else.
    void chooseTemplate(QBWorkOrderTemplate* source);
    void applyTemplate(const QBWorkOrderTemplate& source);

    // Tags, checklist and custom fields.
    const QSet<QUuid>& selectedTagIds() const { return m_selectedTagIds; }
    void toggleTag(const QUuid& tagId);
    const QList<ChecklistItem>& checklistItems() const { return m_checklistItems; }
    void toggleChecklistItem(const QUuid& id);
    // An emptied note becomes absent.
    void setChecklistNotes(const QUuid& id, const QString& text);
    const QList<CustomFieldDefinition>& customFieldDefinitions() const { return m_customFieldDefinitions; }
    // The definitions in a stable sortOrder sort, for display.
    QList<CustomFieldDefinition> sortedCustomFieldDefinitions() const;
    const QMap<QString, QString>& customFieldValues() const { return m_customFieldValues; }
    QString customFieldValue(const QString& label) const { return m_customFieldValues.value(label); }
    // An emptied value stays as "".
    void setCustomFieldValue(const QString& label, const QString& text);

    bool isValid() const;
    void loadExistingData();
    // Writes the state into the work order and saves; false (with the
    // failure shown and the input kept) when the save failed.
    bool save();
    QBWorkOrder* savedWorkOrder() const { return m_savedWorkOrder; }
    void clearSavedWorkOrder() { m_savedWorkOrder = nullptr; }

Q_SIGNALS:
    void changed();
    void recordsChanged();
    // After a successful save: the print sheet follows, or the form closes.
    void saved(QBWorkOrder* workOrder);

private:
    void onObjectsChanged(const ChangeSet& changes);
    void reload();
    template <typename T>
    void assign(T& field, const T& value);
    QBCustomer* insertNewCustomer();
    void writeInto(QBWorkOrder& workOrder, QBCustomer* customer) const;

    ModelContext& m_context;
    EmailSender& m_email;
    ToastManager& m_toasts;
    const WorkOrderFormMode m_mode;
    QBWorkOrderTemplate* const m_initialTemplate;

    QList<QBCustomer*> m_customers;
    QList<QBWorkOrderTemplate*> m_templates;
    QList<QBProgressTag*> m_progressTags;

    QString m_title;
    QString m_description;
    WorkOrderStatus m_status = WorkOrderStatus::Pending;
    qint64 m_quantity = 1;
    std::optional<QDateTime> m_dueDate;
    bool m_hasDueDate = false;
    std::optional<QDateTime> m_dateRequested;
    bool m_hasDateRequested = false;
    QString m_notes;
    QString m_headerText;
    QBCustomer* m_selectedCustomer = nullptr;
    QString m_customerName;
    QString m_customerEmail;
    QString m_customerPhone;
    QString m_customerCompany;
    QString m_customerAddress;
    QString m_customerSearchText;
    bool m_createCustomerOnSave = false;
    QBWorkOrderTemplate* m_selectedTemplate = nullptr;
    QSet<QUuid> m_selectedTagIds;
    QList<ChecklistItem> m_checklistItems;
    QMap<QString, QString> m_customFieldValues;
    QList<CustomFieldDefinition> m_customFieldDefinitions;
    QBWorkOrder* m_savedWorkOrder = nullptr;
};
