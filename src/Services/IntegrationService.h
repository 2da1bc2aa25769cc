#pragma once

#include "Services/ImportPreviewItem.h"
#include "Services/LocationDTO.h"
#include "Services/ProviderConfigDTO.h"
#include "Services/SyncDirection.h"
#include "Services/SyncResult.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <optional>

class ModelContainer;
class QBInventoryItem;

// Connections to Shopify, Square and Google Sheets and the syncs over them.
class IntegrationService : public QObject {
    Q_OBJECT

public:
    // One item a provider sync is processing: its name, its picture as the
    // provider has it (may be absent), its position from 1 and the total.
    // May be called from the sync's own thread.
    using ItemProgress = std::function<void(const QString& name, const std::optional<QByteArray>& imageData,
                                            int current, int total)>;

    static IntegrationService& shared();

    ModelContainer* modelContainer() const { return m_container; }
    void setModelContainer(ModelContainer* container) { m_container = container; }

    bool googleConnected() const { return m_googleConnected; }
    bool squareConnected() const { return m_squareConnected; }
    bool shopifyConnected() const { return m_shopifyConnected; }
    std::optional<QString> errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const std::optional<QString>& message);

    // The providers' settings and store locations, as the connection screens
    // load them; absent and empty until then.
    std::optional<ProviderConfigDTO> shopifyConfig() const { return m_shopifyConfig; }
    std::optional<ProviderConfigDTO> squareConfig() const { return m_squareConfig; }
    QList<LocationDTO> shopifyLocations() const { return m_shopifyLocations; }
    QList<LocationDTO> squareLocations() const { return m_squareLocations; }
    void setShopifyConfig(const std::optional<ProviderConfigDTO>& config);
    void setSquareConfig(const std::optional<ProviderConfigDTO>& config);
    void setShopifyLocations(const QList<LocationDTO>& locations);
    void setSquareLocations(const QList<LocationDTO>& locations);

    // The application URL that ends a backend OAuth flow
    // ("…://integration-callback?provider=square&status=success"): success
    // marks the provider connected, any other status sets the error message.
    // Other URLs, and callbacks without a provider or status, are dropped.
    void handleCallback(const QUrl& url);
    // Reloads the connection flags from their source.
    void refreshStatus();

    // One sync of "google", "square" or "shopify" in `direction`, reporting
    // each item to `onItemProgress` when given. Never throws: failures come
    // back inside the result.
    QCoro::Task<SyncResult> sync(QString provider, SyncDirection direction, ItemProgress onItemProgress = {});

    // Applies the rows whose `selected` is set to the inventory, creating or
    // updating items, for provider "shopify", "square" or "google". Never
    // throws: failures come back inside the result.
    QCoro::Task<SyncResult> importSelectedItems(QList<ImportPreviewItem> items, QString provider);

    // Pushes one saved item to "google", "square" or "shopify", reading it
    // afresh by its identity, so the caller saves first. Never throws:
    // failures come back inside the result ("Unknown provider: " and the key
    // for any other key).
    QCoro::Task<SyncResult> pushSingleItem(QBInventoryItem* item, QString provider);
    // Brings the items linked to this saved item in line with it and pushes
    // the imports among them. Reports nothing; an item the store does not
    // hold yet is left alone.
    QCoro::Task<> propagateAndPushLinkedItems(QBInventoryItem* item);

Q_SIGNALS:
    void connectionsChanged();
    void errorMessageChanged();
    // A provider's settings or its list of locations changed.
    void providerSettingsChanged();

protected:
    // One instance per process; tests make stand-ins.
    IntegrationService() = default;

private:

    ModelContainer* m_container = nullptr;
    bool m_googleConnected = false;
    bool m_squareConnected = false;
    bool m_shopifyConnected = false;
    std::optional<QString> m_errorMessage;
    std::optional<ProviderConfigDTO> m_shopifyConfig;
    std::optional<ProviderConfigDTO> m_squareConfig;
    QList<LocationDTO> m_shopifyLocations;
    QList<LocationDTO> m_squareLocations;
};
