#pragma once

#include "Models/ChecklistItem.h"
#include "Models/SyncableModel.h"
#include "Models/WorkOrderStatus.h"

#include <QMap>
#include <QUuid>

class QBCustomer;
class QBInventoryTransaction;
class QBWorkOrderTemplate;

// A service or repair job. The customer fields are the job's own copy;
// readers fall back to the linked customer where one is absent.
class QBWorkOrder : public SyncableModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        SyncSnapshot,
        Title,
        WorkOrderDescription,
        StatusRaw,
        Quantity,
        Notes,
        HeaderText,
        DueDate,
        DateRequested,
        EmailSentAt,
        CreatedAt,
        UpdatedAt,
        CustomerName,
        CustomerEmail,
        CustomerPhone,
        CustomerCompany,
        CustomerAddress,
        SignatureData,
        ChecklistStatusData,
        CustomFieldValuesData,
        TagIdsData,
        Customer,
        Template,
        LocalNumber,
        LocalNumberMark,
    };
    enum List { InventoryTransactions };

    static const EntityDescriptor& entity();
    explicit QBWorkOrder(const QString& title);
    explicit QBWorkOrder(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    QString title() const { return text(Title); }
    void setTitle(const QString& title) { setValue(Title, title); }
    std::optional<QString> workOrderDescription() const { return optionalText(WorkOrderDescription); }
    void setWorkOrderDescription(const std::optional<QString>& text)
    {
        setValue(WorkOrderDescription, optionalValue(text));
    }
    QString statusRaw() const { return text(StatusRaw); }
    void setStatusRaw(const QString& raw) { setValue(StatusRaw, raw); }
    qint64 quantity() const { return integer(Quantity); }
    void setQuantity(qint64 quantity) { setValue(Quantity, quantity); }
    std::optional<QString> notes() const { return optionalText(Notes); }
    void setNotes(const std::optional<QString>& notes) { setValue(Notes, optionalValue(notes)); }
    // Printed after the notes and sent under "Terms & Conditions:".
    std::optional<QString> headerText() const { return optionalText(HeaderText); }
    void setHeaderText(const std::optional<QString>& text) { setValue(HeaderText, optionalValue(text)); }
    std::optional<QDateTime> dueDate() const { return optionalTime(DueDate); }
    void setDueDate(const std::optional<QDateTime>& when) { setValue(DueDate, optionalValue(when)); }
    std::optional<QDateTime> dateRequested() const { return optionalTime(DateRequested); }
    void setDateRequested(const std::optional<QDateTime>& when) { setValue(DateRequested, optionalValue(when)); }
    std::optional<QDateTime> emailSentAt() const { return optionalTime(EmailSentAt); }
    void setEmailSentAt(const std::optional<QDateTime>& when) { setValue(EmailSentAt, optionalValue(when)); }

    std::optional<QString> customerName() const { return optionalText(CustomerName); }
    void setCustomerName(const std::optional<QString>& text) { setValue(CustomerName, optionalValue(text)); }
    std::optional<QString> customerEmail() const { return optionalText(CustomerEmail); }
    void setCustomerEmail(const std::optional<QString>& text) { setValue(CustomerEmail, optionalValue(text)); }
    std::optional<QString> customerPhone() const { return optionalText(CustomerPhone); }
    void setCustomerPhone(const std::optional<QString>& text) { setValue(CustomerPhone, optionalValue(text)); }
    std::optional<QString> customerCompany() const { return optionalText(CustomerCompany); }
    void setCustomerCompany(const std::optional<QString>& text)
    {
        setValue(CustomerCompany, optionalValue(text));
    }
    std::optional<QString> customerAddress() const { return optionalText(CustomerAddress); }
    void setCustomerAddress(const std::optional<QString>& text)
    {
        setValue(CustomerAddress, optionalValue(text));
    }

    // A PNG image: black strokes on white.
    std::optional<QByteArray> signatureData() const { return bytes(SignatureData); }
    void setSignatureData(const std::optional<QByteArray>& png) { setValue(SignatureData, optionalValue(png)); }
    std::optional<QByteArray> checklistStatusData() const { return bytes(ChecklistStatusData); }
    void setChecklistStatusData(const std::optional<QByteArray>& data)
    {
        setValue(ChecklistStatusData, optionalValue(data));
    }
    std::optional<QByteArray> customFieldValuesData() const { return bytes(CustomFieldValuesData); }
    void setCustomFieldValuesData(const std::optional<QByteArray>& data)
    {
        setValue(CustomFieldValuesData, optionalValue(data));
    }
    std::optional<QByteArray> tagIdsData() const { return bytes(TagIdsData); }
    void setTagIdsData(const std::optional<QByteArray>& data) { setValue(TagIdsData, optionalValue(data)); }

    QBCustomer* customer() const;
    void setCustomer(QBCustomer* customer);
    // The customer's details as documents and e-mails show them: the job's
    // own copy when present, even an empty one; otherwise the linked
    // customer's (the name being their full name); none without either.
    std::optional<QString> contactName() const;
    std::optional<QString> contactEmail() const;
    std::optional<QString> contactPhone() const;
    std::optional<QString> contactCompany() const;
    std::optional<QString> contactAddress() const;
    QBWorkOrderTemplate* workOrderTemplate() const;
    void setWorkOrderTemplate(QBWorkOrderTemplate* source);

    // Any stored text other than the four raw values reads as pending.
    // Writing does not stamp the record.
    WorkOrderStatus status() const;
    void setStatus(WorkOrderStatus status);

    // Unreadable JSON reads as empty and is left as stored; writing does not stamp.
    QList<ChecklistItem> checklistStatus() const;
    void setChecklistStatus(const QList<ChecklistItem>& checklist);
    // Custom-field values keyed by the field's label.
    QMap<QString, QString> customFieldValues() const;
    void setCustomFieldValues(const QMap<QString, QString>& values);
    // The values by label in code-point order after canonical composition,
    // whatever the locale, so "Colour" comes before "model".
    static QList<std::pair<QString, QString>> sortedCustomFields(const QMap<QString, QString>& values);
    // Progress tags by tagId.
    QList<QUuid> tagIds() const;
    void setTagIds(const QList<QUuid>& ids);

    // Stock movements booked against the job, soft-deleted ones included.
    QList<QBInventoryTransaction*> inventoryTransactions() const;

    // "done/total", such as "2/5"; none while the checklist is empty.
    std::optional<QString> checklistProgress() const;
    // Due on a local day before today while pending or in progress.
    bool isOverdue() const;
    // This store's own number of the work order, given by the store when the
    // work order is first saved and never given twice; it stays on this
    // machine.
    std::optional<qint64> localNumber() const { return optionalInteger(LocalNumber); }
    void setLocalNumber(const std::optional<qint64>& number) { setValue(LocalNumber, optionalValue(number)); }
    // The mark of the machine that made the work order, so that two
    // machines numbering offline never give one number twice; it stays on
    // this machine. None on work orders numbered before marks.
    std::optional<QString> localNumberMark() const { return optionalText(LocalNumberMark); }
    void setLocalNumberMark(const std::optional<QString>& mark) { setValue(LocalNumberMark, optionalValue(mark)); }
    // The mark new work orders of this process take: the machine's, set at
    // start-up; none leaves them unmarked.
    static void setMachineMark(const std::optional<QString>& mark);
    // Once the backend gives an id, "WO-" and its first eight characters in
    // upper case; until then the local number, or "WO-NEW" before the
    // first save.
    QString displayId() const;
    // The number this machine gave, kept after the server's: "WO-L3F2A-0042"
    // with the machine's mark, "WO-L0042" without; none before the first save.
    std::optional<QString> localDisplayId() const;

    // Copies the template's default texts (where present), tags, checklist in
    // sortOrder and blank custom-field values over this work order, and links
    // it to the template. Does not stamp.
    void applyTemplate(QBWorkOrderTemplate& source);
};
