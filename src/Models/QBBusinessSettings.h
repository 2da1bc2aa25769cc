#pragma once

#include "Models/SyncableModel.h"

// The shop's business profile. One record by convention, not by constraint:
// readers take the first live one.
//
// resendApiKey is an e-mail API secret. The key in use lives in the encrypted
// token store; this field only carries one in transit, so the record is never
// written to a log.
class QBBusinessSettings : public SyncableModel {
public:
    enum Field {
        ServerId, SyncStatusRaw, LastModifiedLocally, LastSyncedAt, SyncVersion,
        BusinessName, DbaName, UseDBA, Address, Phone, Email, Website, LogoData,
        ResendApiKey, SenderEmail, CurrencyCode, CreatedAt, UpdatedAt,
    };

    static const EntityDescriptor& entity();
    QBBusinessSettings();
    explicit QBBusinessSettings(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    const QString& businessName() const { return text(BusinessName); }
    void setBusinessName(const QString& name) { setValue(BusinessName, name); }
    // The name the business trades under.
    std::optional<QString> dbaName() const { return optionalText(DbaName); }
    void setDbaName(const std::optional<QString>& name) { setValue(DbaName, optionalValue(name)); }
    bool useDBA() const { return flag(UseDBA); }
    void setUseDBA(bool use) { setValue(UseDBA, use); }
    std::optional<QString> address() const { return optionalText(Address); }
    void setAddress(const std::optional<QString>& address) { setValue(Address, optionalValue(address)); }
    std::optional<QString> phone() const { return optionalText(Phone); }
    void setPhone(const std::optional<QString>& phone) { setValue(Phone, optionalValue(phone)); }
    std::optional<QString> email() const { return optionalText(Email); }
    void setEmail(const std::optional<QString>& email) { setValue(Email, optionalValue(email)); }
    std::optional<QString> website() const { return optionalText(Website); }
    void setWebsite(const std::optional<QString>& website) { setValue(Website, optionalValue(website)); }
    // Image file bytes; documents embed them as PNG.
    std::optional<QByteArray> logoData() const { return bytes(LogoData); }
    void setLogoData(const std::optional<QByteArray>& logo) { setValue(LogoData, optionalValue(logo)); }
    std::optional<QString> resendApiKey() const { return optionalText(ResendApiKey); }
    void setResendApiKey(const std::optional<QString>& key) { setValue(ResendApiKey, optionalValue(key)); }
    std::optional<QString> senderEmail() const { return optionalText(SenderEmail); }
    void setSenderEmail(const std::optional<QString>& address) { setValue(SenderEmail, optionalValue(address)); }
    // ISO 4217 code of the money in cost reports.
    const QString& currencyCode() const { return text(CurrencyCode); }
    void setCurrencyCode(const QString& code) { setValue(CurrencyCode, code); }

    // The trading name when it is in use and not empty (spaces count), else
    // the business name.
    QString dealerAutoFillName() const;
};
