/*
 * Answers the bar's questions from the sync manager and the sources, and starts the syncs its
 * pills ask for. Signals from the manager and from the connection, network, sign-in and conflict
 * services are all funnelled into changed(), upon which the bar reads everything anew. Only the
 * decoded item picture is cached, and it is renewed before changed() goes out. The actions return
 * tasks that do not depend on this object once started, as they work on copies, the manager and
 * the injected calls.
 */
#include "Views/Navigation/SyncStatusBarModel.h"

#include "Platform/PictureDecoder.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Integrations/Shared/ProviderDisplayName.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/ConnectivityService.h"

#include <QPointer>
#include <QScopeGuard>

#include <exception>

namespace {

// "Push All": every connected provider in turn, each awaited before the
// next. Runs over the manager and the sync call alone, never the bar, so it
// finishes when the window closes first.
QCoro::Task<> pushEveryProvider(QPointer<SyncManager> manager, QStringList providers,
                                SyncStatusActions::ProviderSync sync)
{
    // The arguments are taken by value because the coroutine outlives its caller; references would
    // dangle after the first wait. The QPointer turns null if the manager is destroyed meanwhile.
    if (providers.isEmpty() || !manager)
        co_return;
    // Announces the number of steps, and each advanceStep() below opens one of them: with Sheets
    // and Shopify connected there are two.
    manager->beginMultiSync(int(providers.size()));
    // The steps close however the run ends.
    const auto closeSteps = qScopeGuard([manager] {
        // Also reached by the early return below, after the manager has gone, hence the test.
        if (manager)
            manager->endSync();
    });
    for (const QString& provider : providers) {
        const QString name = providerDisplayName(provider);
        manager->advanceStep(SyncStatusBarModel::tr("%1 push...").arg(name));
        // Optional because it is filled either by the finished run or by the handler, and co_await
        // cannot stand inside a catch block.
        std::optional<SyncResult> result;
        try {
            result = co_await sync(provider, SyncDirection::Push, manager->itemProgressForwarder());
        } catch (const std::exception& error) {
            // A provider that fails does not keep the others from their push.
            result = SyncResult::failure(name, QString::fromUtf8(error.what()));
        }
        // The manager may have vanished during the wait, so it is checked before it is touched
        // again.
        if (!manager)
            co_return;
        manager->setLastResult(provider, *result);
    }
}

// Takes the task by value, so the run is owned by this coroutine's frame until it ends; this turns
// a task with a result into the plain one the actions return.
QCoro::Task<> discardSyncResult(QCoro::Task<SyncResult> run)
{
    // The manager keeps the result where its readers look; the bar has no use for it.
    co_await run;
}

} // namespace

const QList<SyncStatusBarModel::Provider>& SyncStatusBarModel::providers()
{
    // The keys are what the sources, the sync calls and the bar's rows are asked with, so changing
    // one affects them all.
    static const QList<Provider> table{
        {"google", "tablecells", "Sheets"},
        {"square", "square.fill", "Square"},
        {"shopify", "cart.fill", "Shopify"},
    };
    return table;
}

QString SyncStatusBarModel::cloudLabel() const
{
    switch (cloudState()) {
    case CloudState::Syncing:
        return tr("Syncing...");
    case CloudState::SignedOut:
        return tr("Sign in to sync");
    case CloudState::Offline:
        return tr("Offline");
    case CloudState::Conflicts: {
        const qsizetype count = pendingConflictCount();
        return count == 1 ? tr("1 conflict") : tr("%1 conflicts").arg(count);
    }
    case CloudState::NoResult:
        return tr("Cloud");
    case CloudState::Synced:
        return tr("Synced");
    case CloudState::Paused:
        return tr("Paused");
    case CloudState::Refused: {
        // The dereference holds because cloudState() returns Refused only when there is a last
        // result. Three errors read "3 refused".
        const qsizetype count = m_manager.lastCloudResult()->errors.size();
        return count == 1 ? tr("1 refused") : tr("%1 refused").arg(count);
    }
    case CloudState::Failed:
        break;
    }
    return tr("Error");
}

QString SyncStatusBarModel::cloudDetails() const
{
    const std::optional<SyncResult>& last = m_manager.lastCloudResult();
    QStringList lines;
    // The two tests are independent: a paused run with refused changes gives its summary first and
    // then the refusals, though the row's label says only "Paused".
    if (last && last->isPaused())
        lines.append(last->summary());
    if (last && last->hasRefusals())
        lines.append(last->errors);
    return lines.join(u'\n');
}

qsizetype SyncStatusBarModel::pendingConflictCount() const
{
    // This source may be left unset and then counts as no conflicts; the other sources are called
    // without such a test and must be set.
    const auto& pending = m_services.sources.pendingConflicts;
    return pending ? pending() : 0;
}

void SyncStatusBarModel::resolveConflicts(QWidget* parent) const
{
    m_services.actions.resolveConflicts(parent);
}

// `services.manager` must not be null. It is read before `services` is moved from, because members
// are initialised in the order of their declaration and m_manager stands before m_services. The
// formatter is held by reference and must outlive the model.
SyncStatusBarModel::SyncStatusBarModel(SyncStatusBarServices services, const LocaleFormatter& formatter,
                                       QObject* parent)
    : QObject(parent)
    , m_manager(*services.manager)
    , m_services(std::move(services))
    , m_formatter(formatter)
{
    // Replaces the actions by a completed copy, so the methods below can call each of them without
    // testing for an empty one.
    m_services.actions = m_services.actions.withDefaults(m_manager, m_services.modelContext);
    // A sync may already be running when the bar is created, and its picture was announced before
    // these connections existed.
    decodeItemPicture();

    connect(&m_manager, &SyncManager::currentOperationChanged, this, &SyncStatusBarModel::changed);
    connect(&m_manager, &SyncManager::syncCurrentItemNameChanged, this, &SyncStatusBarModel::changed);
    connect(&m_manager, &SyncManager::lastResultsChanged, this, &SyncStatusBarModel::changed);
    connect(&m_manager, &SyncManager::isSyncingChanged, this, &SyncStatusBarModel::changed);
    connect(&m_manager, &SyncManager::syncProgressChanged, this, &SyncStatusBarModel::changed);
    connect(&m_manager, &SyncManager::syncCurrentItemImageDataChanged, this, [this] {
        // Decoding comes first, so that the bar, which reads itemPicture() during changed(), does
        // not get the previous item's picture.
        decodeItemPicture();
        Q_EMIT changed();
    });
    connect(&IntegrationService::shared(), &IntegrationService::connectionsChanged, this,
            &SyncStatusBarModel::changed);
    connect(&ConnectivityService::shared(), &ConnectivityService::isConnectedChanged, this,
            &SyncStatusBarModel::changed);
    connect(&SupabaseAuthService::shared(), &SupabaseAuthService::authenticationChanged, this,
            &SyncStatusBarModel::changed);
    connect(&SupabaseAuthService::shared(), &SupabaseAuthService::refreshTokenChanged, this,
            &SyncStatusBarModel::changed);
    connect(&APISyncService::shared(), &APISyncService::pendingConflictsChanged, this, &SyncStatusBarModel::changed);
}

void SyncStatusBarModel::refresh()
{
    Q_EMIT changed();
}

void SyncStatusBarModel::decodeItemPicture()
{
    // Decoded once per picture: the item reports repeat it for every item step.
    // An item's picture may be HEIC, which only the shared decoder reads.
    const std::optional<QByteArray>& data = m_manager.syncCurrentItemImageData();
    // Missing data clears the old picture; an item that still has a name then gets the
    // placeholder.
    m_itemPicture = data ? PictureDecoder::decode(*data) : std::nullopt;
}

QString SyncStatusBarModel::stepText() const
{
    return m_manager.currentOperation().value_or(tr("Syncing..."));
}

std::optional<QDateTime> SyncStatusBarModel::mostRecentSyncTime() const
{
    std::optional<QDateTime> latest;
    // Loops over pointers to the manager's optionals, so no result is copied. Absent results are
    // skipped: with Square at 10:00, cloud at 10:05 and no others, the answer is 10:05, and with
    // none at all it is empty.
    for (const auto* result : {&m_manager.lastGoogleResult(), &m_manager.lastSquareResult(),
                               &m_manager.lastShopifyResult(), &m_manager.lastCloudResult()}) {
        if (*result && (!latest || (*result)->timestamp > *latest))
            latest = (*result)->timestamp;
    }
    return latest;
}

QString SyncStatusBarModel::timeText() const
{
    const std::optional<QDateTime> time = mostRecentSyncTime();
    return time ? m_formatter.relativeTime(*time) : tr("Not synced");
}

QStringList SyncStatusBarModel::connectedProviders() const
{
    QStringList keys;
    for (const Provider& provider : providers()) {
        const QString key = QString::fromLatin1(provider.key);
        if (m_services.sources.providerConnected(key))
            keys.append(key);
    }
    return keys;
}

// The order of the tests is the priority: someone signed out and offline sees SignedOut, and
// waiting conflicts hide the outcome of the last run.
SyncStatusBarModel::CloudState SyncStatusBarModel::cloudState() const
{
    if (isSyncing())
        return CloudState::Syncing;
    if (!m_services.sources.isSignedIn())
        return CloudState::SignedOut;
    if (!m_services.sources.isOnline())
        return CloudState::Offline;
    if (pendingConflictCount() > 0)
        return CloudState::Conflicts;
    const std::optional<SyncResult>& last = m_manager.lastCloudResult();
    if (!last)
        return CloudState::NoResult;
    // Tested before the pause and the refusals, so an unsuccessful run is Failed whatever else it
    // reports.
    if (!last->success)
        return CloudState::Failed;
    if (last->isPaused())
        return CloudState::Paused;
    // Reached only by a successful run that was not paused.
    return last->hasRefusals() ? CloudState::Refused : CloudState::Synced;
}

bool SyncStatusBarModel::anyProviderConnected() const
{
    if (!connectedProviders().isEmpty())
        return true;
    m_services.toasts->show(tr("No provider is connected: connect Shopify, Square or Google Sheets in Settings."),
                            QStringLiteral("exclamationmark.triangle.fill"), ToastStyle::Warning);
    return false;
}

QCoro::Task<> SyncStatusBarModel::pushAll()
{
    // With nothing connected an empty coroutine gives the caller a finished task, so waiting for
    // it returns at once.
    if (!anyProviderConnected())
        return []() -> QCoro::Task<> { co_return; }();
    // The list of providers is fixed here; one connected during the run waits for the next "Push
    // All".
    return pushEveryProvider(&m_manager, connectedProviders(), m_services.actions.syncProvider);
}

QCoro::Task<> SyncStatusBarModel::pullAll()
{
    if (!anyProviderConnected())
        return []() -> QCoro::Task<> { co_return; }();
    return m_services.actions.loadPullPreviewAll();
}

QCoro::Task<> SyncStatusBarModel::triggerSync(SyncDirection direction, const QString& provider)
{
    // A pull goes to the preview call, while a push starts the integration sync directly.
    if (direction == SyncDirection::Pull)
        return m_services.actions.loadPullPreview(provider);
    return discardSyncResult(m_services.actions.performIntegrationSync(provider, direction));
}

QCoro::Task<> SyncStatusBarModel::syncCloud()
{
    return discardSyncResult(m_services.actions.performCloudSync());
}
