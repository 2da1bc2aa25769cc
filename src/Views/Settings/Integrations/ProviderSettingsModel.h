#pragma once

#include "Services/Integrations/Records/LocationDTO.h"
#include "Services/Integrations/Records/ProviderConfigDTO.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class IntegrationService;
class ModelContext;
class QBSyncConfig;
class SyncManager;
class ToastManager;
struct ChangeSet;

// What the settings page of one provider ("square", "shopify" or "google")
// holds and does: the switch of the integration, the field switches and the
// automatic sync, all kept in the provider's QBSyncConfig row and written at
// once on every change; the connection, the chosen store location and the
// last error, all of which the integration service keeps.
//
// Loading the row fills the values without writing anything back: a save
// before the status refresh has ended would store the connection as it was
// at launch (not connected), which the automatic sync reads. The row's
// isConnected follows the service once that refresh has ended and whenever
// the connections change while the page is open. The row is read again when
// the store changes (a backup restore replaces it).
class ProviderSettingsModel : public QObject {
    Q_OBJECT

public:
    // The frequencies the automatic-sync picker offers, in its order.
    static const QList<int>& frequencyChoices();

    ProviderSettingsModel(QString provider, ModelContext& context, IntegrationService& integrations,
                          SyncManager& syncManager, ToastManager& toasts, QObject* parent = nullptr);
    ~ProviderSettingsModel() override = default;

    const QString& provider() const { return m_provider; }
    ModelContext& context() const { return m_context; }
    IntegrationService& integrations() const { return m_integrations; }
    SyncManager& syncManager() const { return m_syncManager; }
    ToastManager& toasts() const { return m_toasts; }

    // Reads the stored row, if any, and starts the status refresh, after
    // which the store locations of a connected provider are loaded.
    void loadConfig();
    // Writes every setting of the page into the provider's row, creating
    // it when there is none. False, with "Save failed: …" shown, when the
    // store refused it; the values on the page stay as the user set them.
    bool saveConfig();
    // The status refresh started by loadConfig() has not ended yet.
    bool isRefreshingStatus() const { return m_refreshingStatus; }

    bool integrationEnabled() const { return m_integrationEnabled; }
    void setIntegrationEnabled(bool enabled);
    bool syncName() const { return m_syncName; }
    void setSyncName(bool on);
    // Not shown on the page: kept as stored and written back.
    bool syncDescription() const { return m_syncDescription; }
    bool syncPrice() const { return m_syncPrice; }
    void setSyncPrice(bool on);
    bool syncQuantity() const { return m_syncQuantity; }
    void setSyncQuantity(bool on);
    bool autoSyncEnabled() const { return m_autoSyncEnabled; }
    void setAutoSyncEnabled(bool enabled);
    int autoSyncMinutes() const { return m_autoSyncMinutes; }
    void setAutoSyncMinutes(int minutes);
    // The position of the stored frequency among frequencyChoices(); -1 for
    // a value none of them is, which stays stored until one is picked.
    int frequencyIndex() const;
    // What a save that changed the automatic sync calls; the sync manager's
    // restart unless replaced.
    void setAutoSyncRestarter(std::function<void()> restart);

    bool isConnected() const;
    // Why a connection stands but does not work (the provider refused its
    // token), for the page to ask for a new one; none otherwise.
    virtual std::optional<QString> attentionReason() const { return std::nullopt; }
    std::optional<ProviderConfigDTO> providerConfig() const;
    std::optional<QString> errorMessage() const;
    // Whether "Connect" can start: a provider that connects with an
    // entry of its own (Shopify's shop) needs it filled.
    virtual bool canConnect() const { return true; }
    // In backend mode the consent page is handed to the browser; in direct
    // mode the service runs the whole flow.
    virtual void connectAccount();
    // "<Provider> disconnected" only when the connection did end: a refusal
    // shows in the error line instead.
    void disconnectAccount();

    QList<LocationDTO> locations() const;
    // The chosen location's id; empty when none is chosen.
    QString chosenLocationId() const;
    // Stores the choice with the service ("" for none), then saves the row
    // with the location the service then holds.
    void chooseLocation(const QString& locationId);
    void refreshLocations();

    std::optional<QDateTime> lastPushAt() const;
    std::optional<QDateTime> lastPullAt() const;

    // Whether push and pull have what they need beyond a free sync manager.
    virtual bool canSync() const { return true; }

Q_SIGNALS:
    void changed();

protected:
    QBSyncConfig* storedRow() const;
    // A provider's own fields of the row, read after the shared ones.
    virtual void copyProviderFields(const QBSyncConfig&) {}
    // Written after the shared ones, before the row is saved.
    virtual void writeProviderFields(QBSyncConfig&) const {}
    // After every save the store took; nothing follows a refused one.
    virtual void didSave() {}

private:
    friend struct ProviderSettingsTasks;

    QString rowName() const;
    void readRow();
    void copyRow(const QBSyncConfig& row);
    void setAndSave(bool& field, bool value);
    void setAutoSyncAndSave(const std::function<void()>& assign);
    void onObjectsChanged(const ChangeSet& changes);
    void onConnectionsChanged();
    void finishStatusRefresh();
    void followConnection();
    void writeLocation(QBSyncConfig& row) const;
    QString disconnectedMessage() const;

    QString m_provider;
    ModelContext& m_context;
    IntegrationService& m_integrations;
    SyncManager& m_syncManager;
    ToastManager& m_toasts;
    std::function<void()> m_restartAutoSync;
    bool m_refreshingStatus = false;
    bool m_statusRefreshed = false;

    bool m_integrationEnabled = true;
    bool m_syncName = true;
    bool m_syncDescription = false;
    bool m_syncPrice = true;
    bool m_syncQuantity = true;
    bool m_autoSyncEnabled = false;
    int m_autoSyncMinutes = 30;
};
