/*
 * Moves settings between three places: the model's fields, the provider's stored row and the
 * integration service. loadConfig() copies the row into the fields and starts the status refresh;
 * setters change a field, write the whole row through saveConfig() and emit changed(). Connection,
 * location and error are not cached here but asked of the service on each call. Service calls run
 * as coroutines in ProviderSettingsTasks, whose results come back through the service's signals or
 * a guarded call on the model. Store changes to the row lead back to readRow().
 */
#include "Views/Settings/Integrations/ProviderSettingsModel.h"

#include "Models/QBSyncConfig.h"
#include "Platform/DocumentOpener.h"
#include "Platform/Store/ChangeSet.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Shared/SaveFeedback.h"
#include "Views/Shared/ToastManager.h"

#include <QPointer>
#include <QUrl>

#include <QCoroTask>

// The page's service calls. Each finishes when the page is gone, as the
// service's state is what it changes; only the page's own follow-up is skipped.
struct ProviderSettingsTasks {
    // The model may be deleted while the coroutine is suspended, hence the QPointer, tested after
    // the await. The provider is passed by value so that it lives in the coroutine's own frame;
    // the service is held by reference and has to outlive the call.
    static QCoro::Task<> refreshStatus(QPointer<ProviderSettingsModel> model, IntegrationService& service,
                                       QString provider)
    {
        co_await service.refreshStatus();
        if (model)
            model->finishStatusRefresh();
        // Uses the coroutine's own copy of the provider and not the model, so the locations are
        // loaded even after the page has closed.
        if (connected(service, provider))
            co_await service.getLocations(provider);
    }

    static QCoro::Task<> connect(IntegrationService& service, QString provider)
    {
        // No URL means there is no page to open here.
        const std::optional<QUrl> consentPage = co_await service.connectURL(provider);
        if (consentPage)
            DocumentOpener::shared().open(*consentPage);
    }

    static QCoro::Task<> disconnect(IntegrationService& service, ToastManager& toasts, QString provider,
                                    QString message)
    {
        // Taken before the await, because afterwards the service holds the new state. The toast
        // needs a change from connected to not connected: a refused disconnect, or one on a
        // provider that was not connected, shows none.
        const bool wasConnected = connected(service, provider);
        co_await service.disconnect(provider);
        if (wasConnected && !connected(service, provider))
            toasts.show(message, QStringLiteral("xmark.circle.fill"), ToastStyle::Info);
    }

    static QCoro::Task<> chooseLocation(QPointer<ProviderSettingsModel> model, IntegrationService& service,
                                        QString provider, QString locationId)
    {
        ProviderConfigDTO choice;
        choice.locationId = locationId;
        co_await service.updateConfig(provider, choice);
        // Runs after the service has taken the update, since saveConfig() reads the location back
        // from the service through writeLocation().
        if (model)
            model->saveConfig();
    }

    static QCoro::Task<> refreshLocations(IntegrationService& service, QString provider)
    {
        co_await service.getLocations(provider);
    }

    static bool connected(const IntegrationService& service, QStringView provider)
    {
        if (provider == u"square")
            return service.squareConnected();
        if (provider == u"shopify")
            return service.shopifyConnected();
        // A provider name other than these three counts as not connected.
        return provider == u"google" && service.googleConnected();
    }
};

const QList<int>& ProviderSettingsModel::frequencyChoices()
{
    static const QList<int> minutes{15, 30, 60, 120};
    return minutes;
}

// The default restarter captures this and reads the manager and context when called, so it must
// not be called once the model is gone.
ProviderSettingsModel::ProviderSettingsModel(QString provider, ModelContext& context, IntegrationService& integrations,
                                             SyncManager& syncManager, ToastManager& toasts, QObject* parent)
    : QObject(parent), m_provider(std::move(provider)), m_context(context), m_integrations(integrations),
      m_syncManager(syncManager), m_toasts(toasts),
      m_restartAutoSync([this] { m_syncManager.restartAutoSyncIfNeeded(m_context); })
{
    QObject::connect(&m_context, &ModelContext::objectsDidChange, this, &ProviderSettingsModel::onObjectsChanged);
    QObject::connect(&m_integrations, &IntegrationService::connectionsChanged, this,
                     &ProviderSettingsModel::onConnectionsChanged);
    QObject::connect(&m_integrations, &IntegrationService::providerSettingsChanged, this,
                     &ProviderSettingsModel::changed);
    QObject::connect(&m_integrations, &IntegrationService::errorMessageChanged, this, &ProviderSettingsModel::changed);
}

// The row's name: Google's row is "google_sheets".
QString ProviderSettingsModel::rowName() const
{
    return m_provider == u"google" ? QStringLiteral("google_sheets") : m_provider;
}

QBSyncConfig* ProviderSettingsModel::storedRow() const
{
    // Looked up on each use and not kept, as a store change can replace the row and leave an old
    // pointer dangling.
    return IntegrationService::syncConfigRow(m_provider, m_context);
}

void ProviderSettingsModel::loadConfig()
{
    readRow();
    // Set before the call because a QCoro task starts running at once: if the refresh ended
    // without suspending, finishStatusRefresh() would clear the flag first and a later assignment
    // would leave it stuck at true. Dropping the returned task does not cancel it.
    m_refreshingStatus = true;
    ProviderSettingsTasks::refreshStatus(this, m_integrations, m_provider);
}

void ProviderSettingsModel::readRow()
{
    // Without a row the fields keep their present values, at first the defaults in the header;
    // changed() is emitted either way.
    if (const QBSyncConfig* row = storedRow())
        copyRow(*row);
    Q_EMIT changed();
}

void ProviderSettingsModel::copyRow(const QBSyncConfig& row)
{
    m_autoSyncEnabled = row.autoSyncEnabled();
    m_autoSyncMinutes = int(row.autoSyncFrequencyMinutes());
    m_integrationEnabled = row.isEnabled();
    m_syncName = row.syncName();
    m_syncDescription = row.syncDescription();
    m_syncPrice = row.syncPrice();
    m_syncQuantity = row.syncQuantity();
    copyProviderFields(row);
}

bool ProviderSettingsModel::saveConfig()
{
    QList<PersistentModel*> inserted;
    QBSyncConfig* row = storedRow();
    if (!row) {
        // A first save creates the row; it is listed as inserted so that SaveFeedback::save() is
        // told which objects are new.
        row = m_context.create<QBSyncConfig>(rowName());
        inserted.append(row);
    }
    // Connection and location come from the service, everything else from the model's fields.
    // Saving before the status is known would therefore store a stale connection.
    row->setIsConnected(isConnected());
    row->setIsEnabled(m_integrationEnabled);
    writeLocation(*row);
    row->setAutoSyncEnabled(m_autoSyncEnabled);
    row->setAutoSyncFrequencyMinutes(m_autoSyncMinutes);
    row->setSyncName(m_syncName);
    row->setSyncDescription(m_syncDescription);
    row->setSyncPrice(m_syncPrice);
    row->setSyncQuantity(m_syncQuantity);
    writeProviderFields(*row);
    if (!SaveFeedback::save(m_context, inserted, {}, m_toasts))
        return false;
    didSave();
    return true;
}

void ProviderSettingsModel::writeLocation(QBSyncConfig& row) const
{
    const std::optional<ProviderConfigDTO> config = providerConfig();
    // A missing config and a config without a location both give nullopt, which clears the stored
    // id. Google's row has no location written.
    const std::optional<QString> locationId = config ? config->locationId : std::nullopt;
    if (m_provider == u"square")
        row.setSquareLocationId(locationId);
    else if (m_provider == u"shopify")
        row.setShopifyLocationId(locationId);
}

void ProviderSettingsModel::setAndSave(bool& field, bool value)
{
    // An unchanged value causes no save and no signal. The field is assigned first because
    // saveConfig() reads the members; changed() follows even a refused save, as the new value
    // stays on the page.
    if (field == value)
        return;
    field = value;
    saveConfig();
    Q_EMIT changed();
}

void ProviderSettingsModel::setIntegrationEnabled(bool enabled)
{
    setAndSave(m_integrationEnabled, enabled);
}

void ProviderSettingsModel::setSyncName(bool on)
{
    setAndSave(m_syncName, on);
}

void ProviderSettingsModel::setSyncPrice(bool on)
{
    setAndSave(m_syncPrice, on);
}

void ProviderSettingsModel::setSyncQuantity(bool on)
{
    setAndSave(m_syncQuantity, on);
}

// The sync manager's timer runs only while some sync is automatic: one
// switched on here would otherwise wait for the next launch.
void ProviderSettingsModel::setAutoSyncAndSave(const std::function<void()>& assign)
{
    // There is no check for an unchanged value here: both callers compare first. The timer is
    // restarted only after the store took the row, so a refused save leaves it as it was.
    assign();
    if (saveConfig())
        m_restartAutoSync();
    Q_EMIT changed();
}

void ProviderSettingsModel::setAutoSyncEnabled(bool enabled)
{
    if (m_autoSyncEnabled != enabled)
        setAutoSyncAndSave([this, enabled] { m_autoSyncEnabled = enabled; });
}

void ProviderSettingsModel::setAutoSyncMinutes(int minutes)
{
    if (m_autoSyncMinutes != minutes)
        setAutoSyncAndSave([this, minutes] { m_autoSyncMinutes = minutes; });
}

int ProviderSettingsModel::frequencyIndex() const
{
    // With the choices 15, 30, 60 and 120, a stored 60 gives 2 and a stored 45 gives -1.
    return int(frequencyChoices().indexOf(m_autoSyncMinutes));
}

void ProviderSettingsModel::setAutoSyncRestarter(std::function<void()> restart)
{
    m_restartAutoSync = std::move(restart);
}

bool ProviderSettingsModel::isConnected() const
{
    return ProviderSettingsTasks::connected(m_integrations, m_provider);
}

std::optional<ProviderConfigDTO> ProviderSettingsModel::providerConfig() const
{
    if (m_provider == u"square")
        return m_integrations.squareConfig();
    if (m_provider == u"shopify")
        return m_integrations.shopifyConfig();
    return m_integrations.googleConfig();
}

std::optional<QString> ProviderSettingsModel::errorMessage() const
{
    return m_integrations.errorMessage(m_provider);
}

void ProviderSettingsModel::connectAccount()
{
    ProviderSettingsTasks::connect(m_integrations, m_provider);
}

void ProviderSettingsModel::disconnectAccount()
{
    ProviderSettingsTasks::disconnect(m_integrations, m_toasts, m_provider, disconnectedMessage());
}

QString ProviderSettingsModel::disconnectedMessage() const
{
    // QT_TRANSLATE_NOOP only marks the text for translation in the "Toast" context; the string
    // returned is the source text.
    if (m_provider == u"square")
        return QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Square disconnected"));
    if (m_provider == u"shopify")
        return QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Shopify disconnected"));
    return QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Google Sheets disconnected"));
}

QList<LocationDTO> ProviderSettingsModel::locations() const
{
    if (m_provider == u"square")
        return m_integrations.squareLocations();
    if (m_provider == u"shopify")
        return m_integrations.shopifyLocations();
    return {};
}

QString ProviderSettingsModel::chosenLocationId() const
{
    const std::optional<ProviderConfigDTO> config = providerConfig();
    // No config and no chosen location both become an empty string, the data of the picker's
    // "Select..." entry.
    return config ? config->locationId.value_or(QString()) : QString();
}

void ProviderSettingsModel::chooseLocation(const QString& locationId)
{
    ProviderSettingsTasks::chooseLocation(this, m_integrations, m_provider, locationId);
}

void ProviderSettingsModel::refreshLocations()
{
    ProviderSettingsTasks::refreshLocations(m_integrations, m_provider);
}

std::optional<QDateTime> ProviderSettingsModel::lastPushAt() const
{
    const QBSyncConfig* row = storedRow();
    return row ? row->lastPushAt() : std::nullopt;
}

std::optional<QDateTime> ProviderSettingsModel::lastPullAt() const
{
    const QBSyncConfig* row = storedRow();
    return row ? row->lastPullAt() : std::nullopt;
}

void ProviderSettingsModel::onObjectsChanged(const ChangeSet& changes)
{
    // Changes to other entities are ignored, so the page is not read and redrawn for each
    // unrelated edit in the store.
    if (!changes.touches(QBSyncConfig::entity()))
        return;
    readRow();
}

void ProviderSettingsModel::onConnectionsChanged()
{
    // Until the first status refresh has ended, the service's state may not be the real one, so it
    // is shown but not stored.
    if (m_statusRefreshed)
        followConnection();
    Q_EMIT changed();
}

void ProviderSettingsModel::finishStatusRefresh()
{
    // Both flags are set before anything is emitted, so listeners of changed() already see the
    // refresh as ended.
    m_refreshingStatus = false;
    m_statusRefreshed = true;
    followConnection();
    Q_EMIT changed();
}

// Only a stored row follows: the page creates none by being opened.
void ProviderSettingsModel::followConnection()
{
    QBSyncConfig* row = storedRow();
    // Equal values are left alone, which spares a save on each connection signal. Only isConnected
    // is written, without saveConfig(), so the page's other fields are not stored and didSave() is
    // not called.
    if (!row || row->isConnected() == isConnected())
        return;
    row->setIsConnected(isConnected());
    SaveFeedback::save(m_context, {}, {}, m_toasts);
}
