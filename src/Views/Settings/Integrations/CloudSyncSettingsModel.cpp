/*
 * Stands between the cloud-sync page and the services that do the work: it keeps the switch
 * states, turns service state into display texts and passes commands on. Setters write a setting
 * at once, report the outcome through stored() and emit changed(). Signals from the sync manager,
 * queue, connectivity and session are folded into the same changed(), after which the page reads
 * everything anew. Previews and conflicts instead arrive as raised flags on the manager, announced
 * by a request signal and lowered when the page takes them. Network work runs in coroutines that
 * may outlast this object.
 */
#include "Views/Settings/Integrations/CloudSyncSettingsModel.h"

#include "Platform/LocaleFormatter.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/NetworkService.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/ConnectivityService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Services/Sync/SyncQueue.h"
#include "Services/Sync/SyncRecordName.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"
#include "Views/Shared/ConflictFieldText.h"
#include "Views/Shared/SaveFeedback.h"
#include "Views/Shared/ToastManager.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Used when the stored frequency is below one minute or too large for an int.
constexpr int kDefaultFrequencyMinutes = 15;
constexpr double kRetryBaseSeconds = 5;
constexpr qsizetype kRecentConflicts = 10;

// Translates under one fixed context, so the free functions and static methods here find the same
// entries. Literals passed in must be marked with that context through QT_TRANSLATE_NOOP to be
// collected for translation.
QString cloudSyncText(const char* text)
{
    return QCoreApplication::translate("CloudSyncSettingsModel", text);
}

}

// The page's work that outlives a press: each finishes when the page is
// gone, its toast included; only the page's own state waits for the page.
struct CloudSyncTasks {
    // Takes the services by reference and never touches the model, so the page may close during
    // the sync. The manager, the toasts and the context must live until it finishes.
    static QCoro::Task<> sync(SyncManager& manager, ToastManager& toasts, ModelContext& context)
    {
        const SyncResult result = co_await manager.performCloudSync(context);
        ProviderSyncActions::toastResult(toasts, result);
    }

    // The guarded pointer is taken by value and so lives in the coroutine's frame. It turns null
    // if the model is destroyed while the request is waiting.
    static QCoro::Task<> health(QPointer<CloudSyncSettingsModel> model, NetworkService& network)
    {
        const NetworkResult<QMap<QString, QString>> reply = co_await network.request<QMap<QString, QString>>(
            APISyncService::serverURL() + QStringLiteral("/health"), QStringLiteral("GET"), {}, std::nullopt,
            std::nullopt, std::nullopt, true);
        // Checked after the wait, since the model may have gone in the meantime; the reply is then
        // dropped. A failure shows its own description after the translated prefix.
        if (model) {
            model->finishConnectionTest(reply ? cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel",
                                                                                "OK — server is reachable"))
                                              : cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Failed: "))
                                                    + reply.failure().description());
        }
    }
};

CloudSyncSettingsModel::Services CloudSyncSettingsModel::Services::shared()
{
    // The order must match the members of Services, because the braces fill them by position.
    return {APISyncService::shared(),        SyncManager::shared(),    SyncQueue::shared(),
            SupabaseAuthService::shared(),   NetworkService::shared(), ToastManager::shared()};
}

// Pairs each record type's key with a label that is only marked for translation here. The table is
// built once, so translating it here would freeze the language; recordTypeLabel() translates on
// each call instead.
const std::array<CloudSyncSettingsModel::RecordType, 21>& CloudSyncSettingsModel::recordTypes()
{
    static const std::array<RecordType, 21> types{{
        {"categories", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Categories")},
        {"subcategories", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Subcategories")},
        {"item_types", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Item Types")},
        {"progress_tags", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Progress Tags")},
        {"production_fields", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Production Fields")},
        {"label_templates", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Label Templates")},
        {"work_order_templates", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Work Order Templates")},
        {"business_settings", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Business Settings")},
        {"customers", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Customers")},
        {"inventory_items", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Inventory Items")},
        {"work_orders", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Work Orders")},
        {"boms", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "BOMs")},
        {"bom_items", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "BOM Items")},
        {"serialized_units", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Serialized Units")},
        {"label_designs", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Label Designs")},
        {"label_images", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Label Images")},
        {"printer_assignments", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Printer Assignments")},
        {"production_orders", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Production Orders")},
        {"production_field_values", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Production Field Values")},
        {"inventory_transactions", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Inventory Transactions")},
        {"production_order_items", QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Production Order Items")},
    }};
    return types;
}

QString CloudSyncSettingsModel::recordTypeLabel(const RecordType& type)
{
    return cloudSyncText(type.label);
}

const QList<int>& CloudSyncSettingsModel::frequencyOptions()
{
    static const QList<int> options{5, 15, 30, 60};
    return options;
}

CloudSyncSettingsModel::CloudSyncSettingsModel(ModelContext& context, Services services, QObject* parent)
    : QObject(parent), m_context(context), m_services(services), m_enabled(APISyncService::enabledSetting().value()),
      m_autoSyncEnabled(SyncManager::autoSyncEnabledSetting().value())
{
    // The setting is 64 bits wide, so the range is checked before narrowing: 0, -5 or a value
    // above the int range becomes 15, while 45 is kept although no option offers it.
    const qint64 frequency = SyncManager::autoSyncFrequencySetting().value();
    m_autoSyncFrequency = frequency < 1 || frequency > std::numeric_limits<int>::max() ? kDefaultFrequencyMinutes
                                                                                        : int(frequency);

    SyncManager& manager = m_services.manager;
    connect(&manager, &SyncManager::isSyncingChanged, this, &CloudSyncSettingsModel::changed);
    connect(&manager, &SyncManager::currentOperationChanged, this, &CloudSyncSettingsModel::changed);
    connect(&manager, &SyncManager::lastResultsChanged, this, &CloudSyncSettingsModel::changed);
    // Only the raising of the flag is passed on. Lowering it, as takePreviewRequest() does, must
    // not ask the page to open the preview again.
    connect(&manager, &SyncManager::showingCloudPullPreviewChanged, this, [this](bool raised) {
        if (raised)
            Q_EMIT previewRequested();
    });
    // The same rule holds for conflicts: takeConflictRequest() lowers this flag, and that change
    // is ignored here.
    connect(&manager, &SyncManager::showingConflictResolutionChanged, this, [this](bool raised) {
        if (raised)
            Q_EMIT conflictsRequested();
    });
    connect(&m_services.queue, &SyncQueue::pendingCountChanged, this, &CloudSyncSettingsModel::changed);
    connect(&ConnectivityService::shared(), &ConnectivityService::isConnectedChanged, this,
            &CloudSyncSettingsModel::changed);
    SupabaseAuthService& session = m_services.session;
    // Token changes are followed too, because isSignedIn() asks whether the session can provide a
    // token, and the status and the sync buttons depend on it.
    connect(&session, &SupabaseAuthService::accessTokenChanged, this, &CloudSyncSettingsModel::changed);
    connect(&session, &SupabaseAuthService::refreshTokenChanged, this, &CloudSyncSettingsModel::changed);
    connect(&session, &SupabaseAuthService::authenticationChanged, this, &CloudSyncSettingsModel::changed);
}

// Turns the plain outcome of a write into a result that the shared feedback can report. The
// returned value lets a caller continue only after a successful write.
bool CloudSyncSettingsModel::stored(bool written)
{
    return SaveFeedback::report(
        written ? Result<void>::success()
                : Result<void>(Error{cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel",
                                                                     "The settings file could not be written."))}),
        m_services.toasts);
}

// Nothing else follows the master switch: the timer's tick reads it itself.
void CloudSyncSettingsModel::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    stored(APISyncService::enabledSetting().setValueNow(enabled));
    Q_EMIT changed();
}

void CloudSyncSettingsModel::restartAutoSync()
{
    m_services.manager.restartAutoSyncIfNeeded(m_context);
}

void CloudSyncSettingsModel::setAutoSyncEnabled(bool enabled)
{
    if (m_autoSyncEnabled == enabled)
        return;
    m_autoSyncEnabled = enabled;
    // The timer is restarted only once the new value is stored; after a failed write it keeps
    // running as it was.
    if (stored(SyncManager::autoSyncEnabledSetting().setValueNow(enabled)))
        restartAutoSync();
    Q_EMIT changed();
}

void CloudSyncSettingsModel::setAutoSyncFrequency(int minutes)
{
    const Setting<qint64>& setting = SyncManager::autoSyncFrequencySetting();
    // Compares with the stored setting and not with m_autoSyncFrequency, which may hold the
    // fallback. With 0 stored the page shows 15, and picking 15 must still be written. An unset
    // setting is written for the same reason, even if its default equals the choice.
    if (setting.isSet() && setting.value() == minutes)
        return;
    m_autoSyncFrequency = minutes;
    if (stored(SyncManager::autoSyncFrequencySetting().setValueNow(minutes)))
        restartAutoSync();
    Q_EMIT changed();
}

// Gives -1 when the current frequency is none of the options, such as 45.
int CloudSyncSettingsModel::frequencyIndex() const
{
    return int(frequencyOptions().indexOf(m_autoSyncFrequency));
}

bool CloudSyncSettingsModel::isEntitySyncEnabled(const QString& key) const
{
    return APISyncService::isEntitySyncEnabled(key);
}

void CloudSyncSettingsModel::setEntitySyncEnabled(const QString& key, bool enabled)
{
    stored(APISyncService::setEntitySyncEnabled(key, enabled));
    Q_EMIT changed();
}

// Read from the setting on each call with no copy kept here, so a change made elsewhere shows at
// the next refresh.
bool CloudSyncSettingsModel::manualConflictResolution() const
{
    return APISyncService::manualConflictResolutionSetting().value();
}

void CloudSyncSettingsModel::setManualConflictResolution(bool enabled)
{
    if (manualConflictResolution() == enabled)
        return;
    stored(APISyncService::manualConflictResolutionSetting().setValueNow(enabled));
    Q_EMIT changed();
}

bool CloudSyncSettingsModel::isSignedIn() const
{
    return m_services.session.canProvideToken();
}

// Being offline takes precedence: without a connection the page says so, whether or not a session
// exists.
CloudSyncSettingsModel::Status CloudSyncSettingsModel::status() const
{
    if (!ConnectivityService::shared().isConnected())
        return Status::Offline;
    return isSignedIn() ? Status::Connected : Status::NotSignedIn;
}

QString CloudSyncSettingsModel::statusText() const
{
    switch (status()) {
    case Status::Offline:
        return cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Offline"));
    case Status::NotSignedIn:
        return cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Not signed in"));
    case Status::Connected:
        break;
    }
    return cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Connected"));
}

void CloudSyncSettingsModel::testConnection()
{
    // A second press while a test is running is ignored, so there is at most one request at a
    // time.
    if (m_testingConnection)
        return;
    m_testingConnection = true;
    m_connectionTestResult.reset();
    // Announced before the request starts, so the page can show the running test with the previous
    // result already gone.
    Q_EMIT changed();
    CloudSyncTasks::health(this, m_services.network);
}

// Called by the health coroutine. Both fields are set before the single signal, so a listener
// never sees a finished test without its result.
void CloudSyncSettingsModel::finishConnectionTest(const QString& result)
{
    m_connectionTestResult = result;
    m_testingConnection = false;
    Q_EMIT changed();
}

bool CloudSyncSettingsModel::isSyncing() const
{
    return m_services.manager.isSyncing();
}

std::optional<QString> CloudSyncSettingsModel::currentOperation() const
{
    return m_services.manager.currentOperation();
}

bool CloudSyncSettingsModel::canStartSync() const
{
    return !isSyncing() && isSignedIn();
}

// The work is handed to a coroutine outside this object, which needs only the services and the
// context. Callers may drop the returned task.
QCoro::Task<> CloudSyncSettingsModel::performSync()
{
    return CloudSyncTasks::sync(m_services.manager, m_services.toasts, m_context);
}

QCoro::Task<> CloudSyncSettingsModel::loadPreview()
{
    return m_services.manager.loadCloudPullPreview(m_context);
}

std::optional<SyncResult> CloudSyncSettingsModel::lastResult() const
{
    return m_services.manager.lastCloudResult();
}

// Empty until a sync time has been recorded. The text is relative to now, so it ages and has to be
// asked for again.
std::optional<QString> CloudSyncSettingsModel::lastSyncLine() const
{
    const std::optional<QDateTime> time = APISyncService::lastSyncedAt();
    if (!time)
        return std::nullopt;
    return cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Last sync: "))
           + LocaleFormatter::shared().relativeTime(*time);
}

std::optional<QString> CloudSyncSettingsModel::retryLine() const
{
    return retryLine(m_services.cloud.consecutiveFailures(), m_services.cloud.maxRetryInterval());
}

// Works from its arguments alone, without the service. No failures means no line.
std::optional<QString> CloudSyncSettingsModel::retryLine(int failures, std::chrono::seconds cap)
{
    if (failures < 1)
        return std::nullopt;
    // The wait doubles with each failure: 5, 10, 20, 40 seconds, until the cap holds it. With a
    // cap of 30, the fourth failure gives min(40, 30) = 30. Computing in doubles keeps a long run
    // of failures from overflowing before the cap applies.
    const double delay = std::min(kRetryBaseSeconds * std::pow(2.0, failures - 1), double(cap.count()));
    return cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "Retry in %1s (%2 consecutive failures)"))
        .arg(qint64(delay))
        .arg(failures);
}

// One change has its own sentence, since the counted form would read wrongly; zero gives no line.
std::optional<QString> CloudSyncSettingsModel::queueLine() const
{
    const int count = m_services.queue.pendingCount();
    if (count < 1)
        return std::nullopt;
    return count == 1 ? cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "1 pending change queued"))
                      : cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "%1 pending changes queued"))
                            .arg(count);
}

QList<SyncConflict> CloudSyncSettingsModel::conflictLog() const
{
    return APISyncService::loadConflictLog();
}

QList<SyncConflict> CloudSyncSettingsModel::recentConflicts(const QList<SyncConflict>& log)
{
    // Takes the tail of the log, which has its newest entries at the end. With 13 entries mid(3)
    // keeps indices 3 to 12, and the reversal puts 12 first. The lower bound of 0 keeps a shorter
    // log whole.
    QList<SyncConflict> recent = log.mid(std::max<qsizetype>(0, log.size() - kRecentConflicts));
    std::reverse(recent.begin(), recent.end());
    return recent;
}

QString CloudSyncSettingsModel::conflictLine(const SyncConflict& entry) const
{
    // The conflict stores only an entity and a server id, so the record's name is looked up
    // through the context.
    const QString record = SyncRecordName::ofStored(entry.entity, entry.serverId, m_context);
    if (entry.winner == u"server")
        return cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "%1 — server wins")).arg(record);
    if (entry.winner == u"local")
        return cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "%1 — this machine wins")).arg(record);
    if (entry.winner == u"merge")
        return cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "%1 — merged")).arg(record);
    if (entry.winner == u"pending")
        return cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "%1 — waiting for your choice")).arg(record);
    // Any other winner is shown by its stored name. Both values go into a single arg() call, so a
    // record name that contains %2 is not taken for a placeholder.
    return cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "%1 — %2 wins")).arg(record, entry.winner);
}

// Joins the fields with semicolons, for example “A” here and “B” on the server for each. A side
// without a value shows a dash, and a conflict without fields gives an empty string, which the
// history takes as no line.
QString CloudSyncSettingsModel::conflictFieldsLine(const SyncConflict& entry)
{
    const QString none = QStringLiteral("—");
    QStringList fields;
    for (const ConflictField& field : entry.fields) {
        fields.append(cloudSyncText(QT_TRANSLATE_NOOP("CloudSyncSettingsModel", "%1: “%2” here, “%3” on the server"))
                          .arg(ConflictFieldText::title(entry.entity, field.field), field.local.value_or(none),
                               field.server.value_or(none)));
    }
    return fields.join(QStringLiteral("; "));
}

QString CloudSyncSettingsModel::conflictSymbol(const SyncConflict& entry)
{
    // Only a server win gets the cloud; merged and pending conflicts share the computer symbol
    // with local wins.
    const bool serverWon = entry.winner == u"server";
    return serverWon ? QStringLiteral("cloud.fill") : QStringLiteral("desktopcomputer");
}

// The change is announced whether or not the removal worked, so the page always reloads the log;
// the return value tells the two apart.
bool CloudSyncSettingsModel::clearConflictHistory()
{
    const bool cleared = stored(APISyncService::conflictLogSetting().removeNow());
    Q_EMIT changed();
    return cleared;
}

// Takes the request at most once: the first call lowers the flag, and a second finds nothing until
// the manager raises it again.
std::optional<CloudPullPreview> CloudSyncSettingsModel::takePreviewRequest()
{
    SyncManager& manager = m_services.manager;
    if (!manager.showingCloudPullPreview())
        return std::nullopt;
    manager.setShowingCloudPullPreview(false);
    return manager.pendingCloudPreview();
}

// Lowers the flag without reading the preview, so a request left from earlier does not open a
// sheet later.
void CloudSyncSettingsModel::dropStalePreviewRequest()
{
    m_services.manager.setShowingCloudPullPreview(false);
}

// A request raised while no page was shown (a timer run, the sidebar's)
// counts too: otherwise the flag stays raised, every later run raises it
// again without a change, and no sheet would ever open.
bool CloudSyncSettingsModel::takeConflictRequest()
{
    SyncManager& manager = m_services.manager;
    if (!manager.showingConflictResolution())
        return false;
    // Lowered even when no conflict is left to resolve, so that the next run can raise the flag as
    // a real change. The return value then says whether a sheet is worth opening.
    manager.setShowingConflictResolution(false);
    return !m_services.cloud.pendingConflicts().isEmpty();
}

void CloudSyncSettingsModel::confirmPreview(const CloudPullPreview& preview)
{
    // A preview without items starts nothing. Otherwise a regular sync runs; it is not given the
    // preview, so it works from the state it finds at that moment.
    if (!preview.items.isEmpty())
        performSync();
}
