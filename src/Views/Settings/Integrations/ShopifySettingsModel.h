#pragma once

#include "Views/Settings/Integrations/ProviderSettingsModel.h"

#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Shared/ToastManager.h"

#include <QString>

class ImportSelectionModel;
class ProviderSyncActions;

// The Shopify settings page's state and actions: the shared provider
// settings over the "shopify" row, the shop-domain entry that a connection
// starts from, push and pull by hand, and the products Shopify imports
// offer unticked.
class ShopifySettingsModel : public ProviderSettingsModel {
    Q_OBJECT

public:
    // What follows a store's own label in its host name.
    static QString shopHostSuffix();

    explicit ShopifySettingsModel(ModelContext& context,
                                  IntegrationService& integrations = IntegrationService::shared(),
                                  SyncManager& syncManager = SyncManager::shared(),
                                  ToastManager& toasts = ToastManager::shared(), QObject* parent = nullptr);

    // The shop-domain field: starts as the stored shop, or, while the
    // connection needs attention and the field is empty, the connected
    // shop, so "Reconnect" goes to the same shop. A typed or pasted full
    // host ("<label>.myshopify.com", any case) leaves only the label,
    // lower-cased; anything else stays exactly as typed.
    const QString& shopDomainInput() const { return m_shopDomainInput; }
    void setShopDomainInput(const QString& text);
    // The field trimmed and lower-cased, with the host suffix added when it
    // is missing; empty for a blank field. Not checked.
    QString normalizedShopDomain() const;
    bool canConnect() const override { return !normalizedShopDomain().isEmpty(); }
    // Checks and stores the shop, then connects: in backend mode the shop
    // goes to the backend first and its consent page to the browser; in
    // direct mode the service runs the whole flow.
    void connectAccount() override;

    // "(<shop>)" after the status, connected or not, while the service's
    // configuration holds a shop (an empty one is none).
    std::optional<QString> shopText() const;
    // While connected and Shopify refuses the token: what the shop owner
    // is to do.
    std::optional<QString> attentionReason() const override;

    ProviderSyncActions& syncActions() const { return *m_syncActions; }
    ImportSelectionModel& importSelection() const { return *m_importSelection; }

private:
    void offerConnectedShop();

    QString m_shopDomainInput;
    ProviderSyncActions* m_syncActions;
    ImportSelectionModel* m_importSelection;
};
