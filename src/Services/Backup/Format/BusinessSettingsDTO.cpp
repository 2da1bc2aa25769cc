#include "Services/Backup/Format/BusinessSettingsDTO.h"

#include "Models/QBBusinessSettings.h"
#include "Services/Backup/Format/BackupSyncFields.h"

BusinessSettingsDTO BusinessSettingsDTO::from(const QBBusinessSettings& settings)
{
    BusinessSettingsDTO form;
    form.businessName = settings.businessName();
    form.dbaName = settings.dbaName();
    form.useDBA = settings.useDBA();
    form.address = settings.address();
    form.phone = settings.phone();
    form.email = settings.email();
    form.website = settings.website();
    form.logoData = settings.logoData();
    form.currencyCode = settings.currencyCode();
    form.senderEmail = settings.senderEmail();
    BackupSyncFields::copy(form, settings);
    form.createdAt = settings.createdAt();
    form.updatedAt = settings.updatedAt();
    return form;
}

std::unique_ptr<QBBusinessSettings> BusinessSettingsDTO::toModel() const
{
    auto settings = std::make_unique<QBBusinessSettings>();
    settings->setBusinessName(businessName);
    settings->setDbaName(dbaName);
    settings->setUseDBA(useDBA.value_or(false));
    settings->setAddress(address);
    settings->setPhone(phone);
    settings->setEmail(email);
    settings->setWebsite(website);
    settings->setLogoData(logoData);
    settings->setCurrencyCode(currencyCode);
    settings->setSenderEmail(senderEmail);
    BackupSyncFields::apply(*this, *settings);
    settings->setCreatedAt(createdAt);
    settings->setUpdatedAt(updatedAt);
    return settings;
}
