/*
 * Decides on each timer tick which syncs are due and awaits them in sequence, the pushes and the
 * cloud sync through the same methods that other callers use, so holds and results are handled
 * there. Each check carries a shared flag from its start, which lets stopAutoSync() end it after
 * its current wait. The timer starts or stops by the stored settings only in
 * restartAutoSyncIfNeeded(), whereas each check that gets that far reads the cloud settings anew.
 */
#include "Services/Sync/Manager/SyncManager.h"

#include "Models/QBSyncConfig.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/ConnectivityService.h"
#include "Services/Sync/SyncQueue.h"

#include <QTimer>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr qint64 kSecondsPerFrequencyMinute = 60;
constexpr qint64 kDefaultCloudFrequencyMinutes = 15;
constexpr int kIdleCloudRuns = 3;
constexpr qint64 kIdleCloudIntervalCapSeconds = 1800;

// The integrations the tick visits, in its order.
struct AutoSyncIntegration {
    const char16_t* configName;
    const char16_t* provider;
};
// The rows of autoSyncRows() use the same index, so the order here sets both the order of the
// pushes and the provider that goes with a row. A further entry needs the arrays of 3 widened as
// well.
constexpr std::array<AutoSyncIntegration, 3> kAutoSyncIntegrations{{
    {u"google_sheets", u"google"},
    {u"square", u"square"},
    {u"shopify", u"shopify"},
}};

// A frequency's seconds; a product beyond 64 bits saturates.
qint64 frequencySeconds(qint64 minutes)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    // Tested by division because the product itself would overflow, which is undefined for signed
    // integers. Division truncates toward zero, so a value equal to either quotient still
    // multiplies within range.
    if (minutes > most / kSecondsPerFrequencyMinute)
        return most;
    if (minutes < least / kSecondsPerFrequencyMinute)
        return least;
    return minutes * kSecondsPerFrequencyMinute;
}

// The first row of each integration the tick visits, in its order; null where none.
std::array<QBSyncConfig*, 3> autoSyncRows(ModelContext& context)
{
    std::array<QBSyncConfig*, 3> rows{};
    // A failed fetch counts as no rows, so no integration is due then.
    for (QBSyncConfig* row : context.fetch<QBSyncConfig>().valueOr({})) {
        for (size_t i = 0; i < kAutoSyncIntegrations.size(); ++i) {
            if (!rows[i] && row->integrationName() == QStringView(kAutoSyncIntegrations[i].configName))
                rows[i] = row;
        }
    }
    return rows;
}

bool isCloudAutoSyncWanted()
{
    return APISyncService::isEnabled() && SyncManager::autoSyncEnabledSetting().value();
}

bool isIntegrationDue(const QBSyncConfig& row, const QDateTime& now)
{
    if (!row.isEnabled() || !row.isConnected() || !row.autoSyncEnabled())
        return false;
    const std::optional<QDateTime> last = row.lastAutoSyncAt();
    // A row without a last time is due at once. At 15 minutes, 899.9 s is too early and 900 s is
    // due.
    return !last || double(last->msecsTo(now)) / 1000.0 >= double(frequencySeconds(row.autoSyncFrequencyMinutes()));
}

}

const Setting<bool>& SyncManager::autoSyncEnabledSetting()
{
    static const Setting<bool> setting(QStringLiteral("cloudSync.autoSyncEnabled"), false);
    return setting;
}

const Setting<qint64>& SyncManager::autoSyncFrequencySetting()
{
    static const Setting<qint64> setting(QStringLiteral("cloudSync.autoSyncFrequencyMinutes"), 0);
    return setting;
}

qint64 SyncManager::cloudIntervalSeconds(qint64 frequencyMinutes, int idleRuns)
{
    const qint64 interval = frequencySeconds(frequencyMinutes < 1 ? kDefaultCloudFrequencyMinutes : frequencyMinutes);
    if (idleRuns < kIdleCloudRuns)
        return interval;
    // Comparing with half the cap avoids doubling a saturated interval. Once idle, 10 minutes go
    // from 600 to 1200 s, 15 from 900 to 1800 s, and 20 stop at 1800 s.
    return interval > kIdleCloudIntervalCapSeconds / 2 ? kIdleCloudIntervalCapSeconds : 2 * interval;
}

void SyncManager::setAutoSyncInterval(std::chrono::milliseconds interval)
{
    m_autoSyncInterval = interval;
}

void SyncManager::restartAutoSyncIfNeeded(ModelContext& context)
{
    const std::array<QBSyncConfig*, 3> rows = autoSyncRows(context);
    // Looks only at the automatic switch; isIntegrationDue() tests enabled and connected at each
    // tick, so a row that is connected later needs no restart.
    const bool integrationsWanted =
        std::any_of(rows.cbegin(), rows.cend(), [](const QBSyncConfig* row) { return row && row->autoSyncEnabled(); });
    stopAutoSync();
    if (!integrationsWanted && !isCloudAutoSyncWanted())
        return;
    m_consecutiveNoChangeCount = 0;
    restartAutoSyncTimer();
}

void SyncManager::dropAutoSyncTimer()
{
    // A tick may be what replaces its timer: it goes once its signal is done.
    if (QTimer* old = m_autoSyncTimer.release()) {
        // Stopped and disconnected at once, so the old timer starts no check before deleteLater()
        // frees it.
        old->stop();
        old->disconnect();
        old->deleteLater();
    }
}

void SyncManager::stopAutoSync()
{
    dropAutoSyncTimer();
    // A check under way cannot be cancelled in the middle of a run: it sees
    // the flag after its next wait and starts nothing more.
    *m_autoSyncStopped = true;
    // Later checks get a fresh flag. Those under way keep the raised one through their shared_ptr,
    // so a restart does not revive them.
    m_autoSyncStopped = std::make_shared<bool>(false);
}

// Starts a timer even if none was running, so performCloudSync() calls it only while
// m_autoSyncTimer is set; otherwise a manual run would switch automatic sync on.
void SyncManager::restartAutoSyncTimer()
{
    dropAutoSyncTimer();
    m_autoSyncTimer = std::make_unique<QTimer>();
    m_autoSyncTimer->setInterval(m_autoSyncInterval);
    connect(m_autoSyncTimer.get(), &QTimer::timeout, this, [this] { checkAndRunAutoSync(m_autoSyncStopped); });
    m_autoSyncTimer->start();
}

QCoro::Task<> SyncManager::checkAndRunAutoSync(std::shared_ptr<const bool> stopped)
{
    // Said on every way out, once the tick's work, or its lack, is known.
    struct CheckOver {
        SyncManager& manager;
        ~CheckOver() { Q_EMIT manager.autoSyncChecked(); }
    } over{*this};
    // A tick that finds the manager busy is dropped, not delayed; what was due is looked at again
    // on the next one.
    if (isSyncing() || !m_container)
        co_return;
    ModelContainer& container = *m_container;
    ModelContext tick(container);
    const std::array<QBSyncConfig*, 3> rows = autoSyncRows(tick);
    SyncQueue& waiting = queue();
    if (waiting.pendingCount() >= 1 && ConnectivityService::shared().isConnected()) {
        co_await waiting.processQueue(*this);
        if (*stopped)
            co_return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        QBSyncConfig* row = rows[i];
        // The clock is read for each row, since the pushes before it take time.
        if (!row || !isIntegrationDue(*row, Clock::now()))
            continue;
        const QString provider = QString::fromUtf16(kAutoSyncIntegrations[i].provider);
        const SyncResult pushed = co_await performIntegrationSync(provider, SyncDirection::Push);
        if (*stopped)
            co_return;
        if (provider == u"google" && row->autoApplyGoogleChanges()) {
            // The auto-apply writes items: the manager is busy from the
            // moment the push returns.
            SyncHold hold = takeHold();
            const SyncResult applied = co_await m_autoApply();
            hold.release();
            // A failed push stays in view rather than a success of the apply.
            if (pushed.success)
                setLastGoogleResult(applied);
            if (*stopped)
                co_return;
        }
        // Stamped after a failed push too, so a failing provider is tried once per frequency and
        // not at every tick. Saving inside the loop keeps the stamp when a stop ends the check at
        // a later row.
        row->setLastAutoSyncAt(Clock::now());
        (void)tick.save();
    }
    // Asked only now, because the switches and the connection may have changed during the pushes.
    if (!isCloudAutoSyncWanted() || !ConnectivityService::shared().isConnected())
        co_return;
    const qint64 interval = cloudIntervalSeconds(autoSyncFrequencySetting().value(), m_consecutiveNoChangeCount);
    const std::optional<QDateTime> last = APISyncService::lastSyncedAt();
    if (last && double(last->msecsTo(Clock::now())) / 1000.0 < double(interval))
        co_return;
    // Another run may have begun during the waits above; the cloud sync is then left to a later
    // tick.
    if (isSyncing())
        co_return;
    ModelContext cloudContext(container);
    co_await performCloudSync(cloudContext);
}

std::optional<std::chrono::milliseconds> SyncManager::autoSyncTimeLeft() const
{
    if (!m_autoSyncTimer)
        return std::nullopt;
    return m_autoSyncTimer->remainingTimeAsDuration();
}
