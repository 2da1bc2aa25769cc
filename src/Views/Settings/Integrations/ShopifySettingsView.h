#pragma once

#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Shared/ToastManager.h"

#include "Views/Settings/Integrations/ProviderSettingsFrame.h"

#include <QWidget>

class QLineEdit;
class ModelContext;
class ProviderConnectionCard;
class ShopifySettingsModel;

// Settings → "Shopify": the integration's switch, the store's connection by
// its shop domain, the store location, the fields a push writes, push and
// pull by hand, the import selection, the automatic sync and the last
// results. There is no save button: every change is stored at once.
class ShopifySettingsView : public QWidget {
    Q_OBJECT

public:
    explicit ShopifySettingsView(ModelContext& context, IntegrationService& integrations = IntegrationService::shared(),
                                SyncManager& syncManager = SyncManager::shared(),
                                ToastManager& toasts = ToastManager::shared(), QWidget* parent = nullptr);

    ShopifySettingsModel& model() const { return *m_model; }
    ProviderSettingsFrame* frame() const { return m_frame; }
    ProviderConnectionCard* connectionCard() const { return m_connection; }
    QWidget* shopDomainEntry() const { return m_domainEntry; }
    QLineEdit* shopDomainField() const { return m_domainField; }
    const ProviderSettingsFrame::StandardSections& sections() const { return m_sections; }

private:
    QWidget* buildShopDomainEntry();
    void syncShopDomainEntry();

    ShopifySettingsModel* m_model;
    ProviderSettingsFrame* m_frame = nullptr;
    ProviderConnectionCard* m_connection = nullptr;
    ProviderSettingsFrame::StandardSections m_sections;
    QWidget* m_domainEntry = nullptr;
    QLineEdit* m_domainField = nullptr;
};
