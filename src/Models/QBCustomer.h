#pragma once

#include "Models/SyncableModel.h"

class QBProductionOrder;
class QBSerializedUnit;
class QBWorkOrder;

// A customer of the shop. Work orders keep their own copy of the contact
// details, so removing a customer only clears their link.
class QBCustomer : public SyncableModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        SyncSnapshot,
        FirstName,
        LastName,
        Email,
        Phone,
        Company,
        Address,
        Notes,
        CreatedAt,
        UpdatedAt,
    };
    enum List { WorkOrders, SerializedUnits, ProductionOrders };

    static const EntityDescriptor& entity();
    QBCustomer(const QString& firstName, const QString& lastName);
    explicit QBCustomer(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    QString firstName() const { return text(FirstName); }
    void setFirstName(const QString& name) { setValue(FirstName, name); }
    QString lastName() const { return text(LastName); }
    void setLastName(const QString& name) { setValue(LastName, name); }
    std::optional<QString> email() const { return optionalText(Email); }
    void setEmail(const std::optional<QString>& email) { setValue(Email, optionalValue(email)); }
    std::optional<QString> phone() const { return optionalText(Phone); }
    void setPhone(const std::optional<QString>& phone) { setValue(Phone, optionalValue(phone)); }
    std::optional<QString> company() const { return optionalText(Company); }
    void setCompany(const std::optional<QString>& company) { setValue(Company, optionalValue(company)); }
    std::optional<QString> address() const { return optionalText(Address); }
    void setAddress(const std::optional<QString>& address) { setValue(Address, optionalValue(address)); }
    std::optional<QString> notes() const { return optionalText(Notes); }
    void setNotes(const std::optional<QString>& notes) { setValue(Notes, optionalValue(notes)); }

    QList<QBWorkOrder*> workOrders() const;
    QList<QBSerializedUnit*> serializedUnits() const;
    QList<QBProductionOrder*> productionOrders() const;

    // First and last name joined by a space, without leading or trailing
    // spaces and tabs; line breaks stay.
    QString fullName() const;
    // fullName, then " (company)" when the company is not empty.
    QString displayLabel() const;
    // The same from the stored values alone, for lists read without records.
    static QString fullName(const QString& firstName, const QString& lastName);
    static QString displayLabel(const QString& fullName, const std::optional<QString>& company);
    // Work orders not marked deleted.
    int workOrderCount() const;
};
