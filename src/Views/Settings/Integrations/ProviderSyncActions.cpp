/*
 * Runs a provider's manual push, pull and import as coroutines and holds the state that the
 * buttons and the preview sheet read. A push stores the settings, awaits the optional settle, then
 * starts the sync; a pull awaits the loader, whose rows return through finishPreview and open the
 * preview, which importItems or cancelPreview closes. The push and pull tasks reach the page
 * through a QPointer, while the manager, service and toasts are plain references that must outlive
 * the tasks.
 */
#include "Views/Settings/Integrations/ProviderSyncActions.h"

#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Settings/Integrations/ProviderSettingsModel.h"
#include "Views/Shared/SyncOutcomeLook.h"
#include "Views/Shared/ToastManager.h"

#include <QPointer>

#include <utility>

// The actions' work. Each finishes when the page is gone, its toast
// included; only the page's own state waits for the page.
struct ProviderSyncTasks {
    static QCoro::Task<> sync(QPointer<ProviderSyncActions> actions, SyncManager& manager, ToastManager& toasts,
                              QString provider, SyncDirection direction, ProviderSyncActions::Settle settle)
    {
        if (settle)
            co_await settle();
        // Started here but awaited further down, so the settling flag drops while the sync runs.
        // Dropping it first would leave a moment when nothing counts as busy.
        QCoro::Task<SyncResult> run = manager.performIntegrationSync(provider, direction);
        // The run holds the manager by now, which keeps the buttons off.
        if (actions)
            actions->finishSettling();
        const SyncResult result = co_await std::move(run);
        ProviderSyncActions::toastResult(toasts, result);
    }

    // The loader is taken by value: the function and its captures live in the coroutine frame
    // until the rows arrive, even if setPreviewLoader replaces it meanwhile.
    static QCoro::Task<> loadPreview(QPointer<ProviderSyncActions> actions, ProviderSyncActions::PreviewLoader load)
    {
        QList<ImportPreviewItem> items = co_await load();
        if (actions)
            actions->finishPreview(std::move(items));
    }

    static QCoro::Task<> importItems(IntegrationService& service, ToastManager& toasts, QList<ImportPreviewItem> items,
                                     QString provider)
    {
        const SyncResult result = co_await service.importSelectedItems(std::move(items), provider);
        ProviderSyncActions::toastResult(toasts, result);
    }
};

ProviderSyncActions::ProviderSyncActions(ProviderSettingsModel& settings, PreviewLoader loadPreview, QObject* parent)
    : QObject(parent), m_settings(settings), m_loadPreview(std::move(loadPreview))
{
    connect(&m_settings.syncManager(), &SyncManager::isSyncingChanged, this, &ProviderSyncActions::changed);
    connect(&m_settings.syncManager(), &SyncManager::lastResultsChanged, this, &ProviderSyncActions::changed);
    connect(&m_settings, &ProviderSettingsModel::changed, this, &ProviderSyncActions::changed);
}

void ProviderSyncActions::setPreviewLoader(PreviewLoader loadPreview)
{
    m_loadPreview = std::move(loadPreview);
}

void ProviderSyncActions::setSettle(Settle settle)
{
    m_settle = std::move(settle);
}

bool ProviderSyncActions::isSyncing() const
{
    return m_settings.syncManager().isSyncing();
}

bool ProviderSyncActions::canStart() const
{
    return !isBusy() && m_settings.canSync();
}

// The sync reads the field switches from the stored row, so the page's are
// stored first; a push after a failed save would send other switches than
// the page shows.
void ProviderSyncActions::push()
{
    // saveConfig comes last, so a push refused by the earlier tests stores nothing. m_settling
    // stops a second push while the first still waits and the manager reports no sync yet.
    if (m_settling || !m_settings.canSync() || !m_settings.saveConfig())
        return;
    if (m_settle) {
        // Set before the task starts, because a settle that completes at once reaches
        // finishSettling inside the call below.
        m_settling = true;
        Q_EMIT changed();
    }
    ProviderSyncTasks::sync(this, m_settings.syncManager(), m_settings.toasts(), m_settings.provider(),
                            SyncDirection::Push, m_settle);
}

void ProviderSyncActions::finishSettling()
{
    // Without a settle the flag was not set, so no extra changed() goes out.
    if (!std::exchange(m_settling, false))
        return;
    Q_EMIT changed();
}

void ProviderSyncActions::pull()
{
    if (!m_settings.canSync())
        return;
    // Raised before loading: a loader that finishes at once clears it inside the call, and setting
    // it afterwards would leave it stuck.
    m_loadingPreview = true;
    Q_EMIT changed();
    ProviderSyncTasks::loadPreview(this, m_loadPreview);
}

void ProviderSyncActions::finishPreview(QList<ImportPreviewItem> items)
{
    m_previewItems = std::move(items);
    m_loadingPreview = false;
    m_showingImportPreview = true;
    Q_EMIT changed();
}

void ProviderSyncActions::editPreviewItems(const QList<ImportPreviewItem>& items)
{
    // Stored without changed(), so editing ticks does not make listeners refresh.
    m_previewItems = items;
}

void ProviderSyncActions::importItems(const QList<ImportPreviewItem>& items)
{
    m_previewItems = items;
    m_showingImportPreview = false;
    Q_EMIT changed();
    ProviderSyncTasks::importItems(m_settings.integrations(), m_settings.toasts(), items, m_settings.provider());
}

void ProviderSyncActions::cancelPreview()
{
    m_showingImportPreview = false;
    Q_EMIT changed();
}

std::optional<SyncResult> ProviderSyncActions::lastResult() const
{
    const SyncManager& manager = m_settings.syncManager();
    const QString& provider = m_settings.provider();
    if (provider == u"square")
        return manager.lastSquareResult();
    if (provider == u"shopify")
        return manager.lastShopifyResult();
    // A provider other than "square" and "shopify" gets Google's result, so a new one needs its
    // own branch above.
    return manager.lastGoogleResult();
}

void ProviderSyncActions::toastResult(ToastManager& toasts, const SyncResult& result)
{
    const SyncOutcomeLook look = SyncOutcomeLook::of(result);
    toasts.show(result.summary(), look.symbol, look.style);
}
