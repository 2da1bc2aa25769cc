#pragma once

#include "Platform/Store/PersistentModel.h"

// Connection and sync settings of one integration ("google_sheets",
// "shopify" or "square"). integrationName is unique: inserting a
// configuration for a stored name updates that row. Local to this machine.
class QBSyncConfig : public PersistentModel {
public:
    enum Field {
        IntegrationName, IsConnected, IsEnabled, SheetId, SheetName, SquareLocationId, SquareMerchantId,
        ShopifyShopDomain, ShopifyLocationId, AutoSyncEnabled, AutoSyncFrequencyMinutes, LastAutoSyncAt,
        AutoApplyGoogleChanges, SyncName, SyncDescription, SyncPrice, SyncQuantity, LastPushAt, LastPullAt,
    };

    static const EntityDescriptor& entity();
    explicit QBSyncConfig(const QString& integrationName);
    explicit QBSyncConfig(LoadTag) : PersistentModel(entity(), Construction::Load) {}

    const QString& integrationName() const { return text(IntegrationName); }
    void setIntegrationName(const QString& name) { setValue(IntegrationName, name); }
    bool isConnected() const { return flag(IsConnected); }
    void setIsConnected(bool connected) { setValue(IsConnected, connected); }
    bool isEnabled() const { return flag(IsEnabled); }
    void setIsEnabled(bool enabled) { setValue(IsEnabled, enabled); }
    std::optional<QString> sheetId() const { return optionalText(SheetId); }
    void setSheetId(const std::optional<QString>& id) { setValue(SheetId, optionalValue(id)); }
    // The tab that holds the inventory.
    std::optional<QString> sheetName() const { return optionalText(SheetName); }
    void setSheetName(const std::optional<QString>& name) { setValue(SheetName, optionalValue(name)); }
    std::optional<QString> squareLocationId() const { return optionalText(SquareLocationId); }
    void setSquareLocationId(const std::optional<QString>& id) { setValue(SquareLocationId, optionalValue(id)); }
    std::optional<QString> squareMerchantId() const { return optionalText(SquareMerchantId); }
    void setSquareMerchantId(const std::optional<QString>& id) { setValue(SquareMerchantId, optionalValue(id)); }
    std::optional<QString> shopifyShopDomain() const { return optionalText(ShopifyShopDomain); }
    void setShopifyShopDomain(const std::optional<QString>& domain) { setValue(ShopifyShopDomain, optionalValue(domain)); }
    std::optional<QString> shopifyLocationId() const { return optionalText(ShopifyLocationId); }
    void setShopifyLocationId(const std::optional<QString>& id) { setValue(ShopifyLocationId, optionalValue(id)); }
    bool autoSyncEnabled() const { return flag(AutoSyncEnabled); }
    void setAutoSyncEnabled(bool enabled) { setValue(AutoSyncEnabled, enabled); }
    // Minutes between automatic syncs.
    qint64 autoSyncFrequencyMinutes() const { return integer(AutoSyncFrequencyMinutes); }
    void setAutoSyncFrequencyMinutes(qint64 minutes) { setValue(AutoSyncFrequencyMinutes, minutes); }
    std::optional<QDateTime> lastAutoSyncAt() const { return optionalTime(LastAutoSyncAt); }
    void setLastAutoSyncAt(const std::optional<QDateTime>& when) { setValue(LastAutoSyncAt, optionalValue(when)); }
    bool autoApplyGoogleChanges() const { return flag(AutoApplyGoogleChanges); }
    void setAutoApplyGoogleChanges(bool apply) { setValue(AutoApplyGoogleChanges, apply); }
    bool syncName() const { return flag(SyncName); }
    void setSyncName(bool on) { setValue(SyncName, on); }
    bool syncDescription() const { return flag(SyncDescription); }
    void setSyncDescription(bool on) { setValue(SyncDescription, on); }
    bool syncPrice() const { return flag(SyncPrice); }
    void setSyncPrice(bool on) { setValue(SyncPrice, on); }
    bool syncQuantity() const { return flag(SyncQuantity); }
    void setSyncQuantity(bool on) { setValue(SyncQuantity, on); }
    std::optional<QDateTime> lastPushAt() const { return optionalTime(LastPushAt); }
    void setLastPushAt(const std::optional<QDateTime>& when) { setValue(LastPushAt, optionalValue(when)); }
    std::optional<QDateTime> lastPullAt() const { return optionalTime(LastPullAt); }
    void setLastPullAt(const std::optional<QDateTime>& when) { setValue(LastPullAt, optionalValue(when)); }
};
