#include "Services/Backup/Format/SyncConfigDTO.h"

#include "Models/QBSyncConfig.h"

SyncConfigDTO SyncConfigDTO::from(const QBSyncConfig& config)
{
    SyncConfigDTO form;
    form.integrationName = config.integrationName();
    form.isConnected = config.isConnected();
    form.isEnabled = config.isEnabled();
    form.sheetId = config.sheetId();
    form.sheetName = config.sheetName();
    form.squareLocationId = config.squareLocationId();
    form.squareMerchantId = config.squareMerchantId();
    form.shopifyShopDomain = config.shopifyShopDomain();
    form.shopifyLocationId = config.shopifyLocationId();
    form.autoSyncEnabled = config.autoSyncEnabled();
    form.autoSyncFrequencyMinutes = config.autoSyncFrequencyMinutes();
    form.lastAutoSyncAt = config.lastAutoSyncAt();
    form.autoApplyGoogleChanges = config.autoApplyGoogleChanges();
    form.syncName = config.syncName();
    form.syncDescription = config.syncDescription();
    form.syncPrice = config.syncPrice();
    form.syncQuantity = config.syncQuantity();
    form.lastPushAt = config.lastPushAt();
    form.lastPullAt = config.lastPullAt();
    return form;
}

std::unique_ptr<QBSyncConfig> SyncConfigDTO::toModel() const
{
    auto config = std::make_unique<QBSyncConfig>(integrationName);
    config->setIsConnected(isConnected);
    config->setIsEnabled(isEnabled);
    config->setSheetId(sheetId);
    config->setSheetName(sheetName);
    config->setSquareLocationId(squareLocationId);
    config->setSquareMerchantId(squareMerchantId);
    config->setShopifyShopDomain(shopifyShopDomain);
    config->setShopifyLocationId(shopifyLocationId);
    config->setAutoSyncEnabled(autoSyncEnabled);
    config->setAutoSyncFrequencyMinutes(autoSyncFrequencyMinutes);
    config->setLastAutoSyncAt(lastAutoSyncAt);
    config->setAutoApplyGoogleChanges(autoApplyGoogleChanges);
    config->setSyncName(syncName);
    config->setSyncDescription(syncDescription);
    config->setSyncPrice(syncPrice);
    config->setSyncQuantity(syncQuantity);
    config->setLastPushAt(lastPushAt);
    config->setLastPullAt(lastPullAt);
    return config;
}
