/*
 * Checks the cloud-sync page from switch to server: a click writes a setting or starts a run, the
 * sync manager and service work against scripted replies, and the page, its toasts and its sheets
 * show the outcome. The settings outlive a test, so one that needs a setting writes it before
 * opening the page, and the fixture removes them afterwards. Sheets are asked for by flags on the
 * manager, which the page lowers when it takes a request over. Runs are asynchronous, so the reply
 * is set first, then comes the click, then a wait on a visible effect.
 */
#include "DefaultLocale.h"
#include "GuiTestSupport.h"
#include "FakeSyncServer.h"
#include "OfflineQueueReset.h"
#include "SyncBackend.h"
#include "TempStore.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Platform/FixedClock.h"
#include "Services/Sync/ConnectivityService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Services/Sync/SyncQueue.h"
#include "Theme/AppTheme.h"
#include "Views/Settings/Integrations/CloudSyncActivitySections.h"
#include "Views/Settings/Integrations/CloudSyncSettingsView.h"
#include "Views/Settings/Integrations/SyncResultRow.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Shared/CloudSyncPreviewSheet.h"
#include "Views/Shared/ColorDot.h"
#include "Views/Shared/ConflictResolutionSheet.h"
#include "Views/Shared/DisclosureGroup.h"
#include "Views/Shared/RelativeTimeTicker.h"
#include "Views/Shared/SegmentedPicker.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

// Builds one change of a sync reply as JSON. data is inserted as it stands, so it has to be valid
// JSON itself, quotes included. The four texts go into a single arg() call, which fills the places
// in one pass; a percent sign and digit inside data are thus left alone. Time and version are the
// same for each change, which leaves the server id to tell changes apart.
QByteArray cloudChange(const char* entity, const char* action, const char* serverId, const char* data = "{}")
{
    return QStringLiteral(R"({"entity":"%1","action":"%2","server_id":"%3","data":%4,)"
                          R"("modified_at":"2025-03-01T14:05:09Z","version":4})")
        .arg(QLatin1String(entity), QLatin1String(action), QLatin1String(serverId), QLatin1String(data))
        .toUtf8();
}

// The cloud-sync page over the test's own sync service, sync manager,
// offline queue and toasts, against the fake backend on 127.0.0.1.
class CloudSyncSettingsTest : public ::testing::Test, protected SyncBackend {
protected:
    void SetUp() override
    {
        // The sleeper returns at once, so a wait between attempts costs the tests no time.
        sync.setSleeper([](std::chrono::milliseconds) -> QCoro::Task<> { co_return; });
        APISyncService::pullFixAppliedSetting().setValue(true);
        queue.configure(&store.container());
        // The manager is handed the fixture's own service, reporter and queue, the same ones the
        // page gets or the tests inspect, so that a run uses the fake backend and this test's
        // store.
        manager.setCloudSyncService(sync);
        manager.setErrorReporter(reporter);
        manager.setSyncQueue(queue);
    }
    void TearDown() override
    {
        // The timer is stopped first, so it cannot start a run while the queue and the settings
        // are being cleared.
        manager.stopAutoSync();
        resetOfflineQueue(store.container(), queue);
        // Settings under this prefix live outside the fixture; a switch left on here would spoil
        // the next test that expects a first start.
        for (const QString& key : UserDefaults::store().allKeys()) {
            if (key.startsWith(u"cloudSync."))
                UserDefaults::store().remove(key);
        }
    }

    CloudSyncSettingsModel::Services services() { return {sync, manager, queue, session, network, toasts}; }

    std::unique_ptr<CloudSyncSettingsView> openPage()
    {
        auto page = std::make_unique<CloudSyncSettingsView>(store.context(), services());
        page->resize(800, 900);
        page->show();
        return page;
    }

    // A category edited here that the server changed too.
    void editCategoryTheServerChanged()
    {
        // The row matches the server's change by the id C1 and has version 4, the same as
        // cloudChange() writes, with the status modified. Manual resolution is on, so the run
        // leaves the conflict waiting instead of choosing a side. A failed ASSERT in here ends
        // only this helper, not the test that called it.
        QBCategory* row = store.context().create<QBCategory>(u"Local"_s);
        row->setServerId(u"C1"_s);
        row->setSyncStatusRaw(u"modified"_s);
        row->setSyncVersion(4);
        ASSERT_TRUE(store.context().save().ok());
        APISyncService::manualConflictResolutionSetting().setValue(true);
        answer(u"POST"_s, QString::fromLatin1(APISyncService::kSyncPath),
               {200, syncReply("[" + cloudChange("categories", "update", "C1", R"({"name":"Server"})") + "]")});
    }

    TempStore store;
    SyncQueue queue;
    SyncManager manager;
    ToastManager toasts;
};

}

TEST_F(CloudSyncSettingsTest, FirstStartShowsTheSwitchAloneThenTheScheduleAndEveryRecordType)
{
    std::unique_ptr<CloudSyncSettingsView> page = openPage();
    EXPECT_FALSE(page->enableSwitch()->isChecked());
    EXPECT_TRUE(page->enableHint()->isVisible());
    EXPECT_FALSE(page->enabledSections()->isVisible());

    page->enableSwitch()->click();
    EXPECT_TRUE(APISyncService::enabledSetting().value());
    EXPECT_FALSE(page->enableHint()->isVisible());
    EXPECT_TRUE(page->enabledSections()->isVisible());
    EXPECT_FALSE(page->autoSyncSwitch()->isChecked());
    EXPECT_FALSE(page->frequencyRow()->isVisible());
    EXPECT_FALSE(page->selectiveSync()->isExpanded());
    // The switches exist while the group is still folded, so they can be read without expanding
    // it. With no key stored 21 of them are on; a record type added with its switch on changes
    // this number.
    int on = 0;
    for (const CloudSyncSettingsModel::RecordType& type : CloudSyncSettingsModel::recordTypes())
        on += page->recordTypeSwitch(QString::fromLatin1(type.key))->isChecked() ? 1 : 0;
    EXPECT_EQ(on, 21);
    EXPECT_FALSE(manager.isAutoSyncRunning());

    page->autoSyncSwitch()->click();
    EXPECT_TRUE(page->frequencyRow()->isVisible());
    EXPECT_EQ(page->frequencyPicker()->currentIndex(), 1);
    EXPECT_EQ(page->frequencyPicker()->segment(1)->text(), u"15 min"_s);
    EXPECT_FALSE(SyncManager::autoSyncFrequencySetting().isSet()) << "the default is shown, not written";
    EXPECT_TRUE(manager.isAutoSyncRunning()) << "a schedule change restarts the timer";

    page->frequencyPicker()->segment(3)->click();
    EXPECT_EQ(SyncManager::autoSyncFrequencySetting().value(), 60);
    page->autoSyncSwitch()->click();
    EXPECT_FALSE(SyncManager::autoSyncEnabledSetting().value());
    EXPECT_FALSE(manager.isAutoSyncRunning());
    EXPECT_EQ(page->frequencyPicker()->currentIndex(), 3) << "the picker keeps its value while hidden";
}

TEST_F(CloudSyncSettingsTest, AStoredIntervalSelectsItsSegmentOrNone)
{
    APISyncService::enabledSetting().setValue(true);
    SyncManager::autoSyncEnabledSetting().setValue(true);
    // 0 and -3 are no usable interval and fall back to the default segment, 1. 5 and 30 have
    // segments of their own, 0 and 2. 45 is a positive number without a segment, so nothing is
    // selected, which is -1, and the value is neither rounded nor replaced.
    const struct {
        qint64 stored;
        int segment;
    } cases[] = {{0, 1}, {-3, 1}, {5, 0}, {30, 2}, {45, -1}};
    for (const auto& entry : cases) {
        SyncManager::autoSyncFrequencySetting().setValue(entry.stored);
        std::unique_ptr<CloudSyncSettingsView> page = openPage();
        EXPECT_EQ(page->frequencyPicker()->currentIndex(), entry.segment) << entry.stored;
        EXPECT_EQ(SyncManager::autoSyncFrequencySetting().value(), entry.stored) << "nothing written back";
    }
}

TEST_F(CloudSyncSettingsTest, RecordTypeSwitchesWriteTheirKeyAndReadItAtEachRedraw)
{
    APISyncService::enabledSetting().setValue(true);
    std::unique_ptr<CloudSyncSettingsView> page = openPage();
    page->selectiveSync()->setExpanded(true);
    QCheckBox* customers = page->recordTypeSwitch(u"customers"_s);
    ASSERT_TRUE(customers);
    EXPECT_EQ(customers->text(), u"Customers"_s);
    customers->click();
    EXPECT_EQ(UserDefaults::store().value(u"cloudSync.entity.customers.enabled"_s).toBool(), false);
    // The first click wrote false; this one writes true instead of removing the key, so a stored
    // choice remains even where it equals the default.
    customers->click();
    EXPECT_TRUE(UserDefaults::store().contains(u"cloudSync.entity.customers.enabled"_s)) << "kept when back on";
    EXPECT_TRUE(APISyncService::isEntitySyncEnabled(u"customers"_s));

    // This writes past the page's model. The next line changes another setting through the model,
    // and the boms switch is right after that redraw because it takes its state from the store.
    APISyncService::setEntitySyncEnabled(u"boms"_s, false);
    page->model().setManualConflictResolution(true);
    EXPECT_FALSE(page->recordTypeSwitch(u"boms"_s)->isChecked()) << "read from the store, not held";
    EXPECT_TRUE(APISyncService::manualConflictResolutionSetting().value());
}

TEST_F(CloudSyncSettingsTest, TheManualResolutionSwitchShowsTheStoredSettingWhenThePageOpens)
{
    APISyncService::enabledSetting().setValue(true);
    APISyncService::manualConflictResolutionSetting().setValue(true);
    std::unique_ptr<CloudSyncSettingsView> page = openPage();
    QCheckBox* manual = page->activity()->manualResolutionSwitch();
    EXPECT_TRUE(manual->isChecked());

    // The write below does not go through the model, so showing the page again has to read the
    // setting once more.
    page->hide();
    APISyncService::manualConflictResolutionSetting().setValue(false);
    page->show();
    EXPECT_FALSE(manual->isChecked()) << "written elsewhere while the page was away";
    manual->click();
    EXPECT_TRUE(APISyncService::manualConflictResolutionSetting().value());
    EXPECT_TRUE(manual->isChecked());
}

TEST_F(CloudSyncSettingsTest, TheTestReachesTheHealthCheckWithoutACredential)
{
    APISyncService::enabledSetting().setValue(true);
    // Signed in on purpose: a credential exists and could be sent, so the missing Authorization
    // header further down means that the health check leaves it out.
    ASSERT_TRUE(signIn());
    std::unique_ptr<CloudSyncSettingsView> page = openPage();
    EXPECT_EQ(page->statusLine()->text(), u"Connected"_s);
    EXPECT_EQ(page->statusDot()->color(), AppTheme::success());

    // The second reply is valid JSON without the status field, so a 200 alone does not pass. The
    // text is compared by its beginning only, which leaves room for the decoder's own detail after
    // it.
    const struct {
        QByteArray reply;
        QString shown;
    } cases[] = {
        {R"({"status":"ok"})", u"OK — server is reachable"_s},
        {R"({"n":1})", u"Failed: Decoding error: "_s},
    };
    for (const auto& entry : cases) {
        answer(u"GET"_s, u"/health"_s, {200, entry.reply});
        page->testButton()->click();
        ASSERT_TRUE(waitUntil([&] { return !page->model().isTestingConnection(); }));
        EXPECT_TRUE(page->testResult()->text().startsWith(entry.shown)) << page->testResult()->text().toStdString();
        EXPECT_TRUE(page->testButton()->isVisible());
    }
    const QList<Request> checks = requestsTo(u"GET"_s, "/health");
    ASSERT_EQ(checks.size(), 2);
    EXPECT_TRUE(checks[0].headerValues("Authorization").isEmpty());

    // Offline outranks the session: the user is still signed in, yet the line says Offline. The
    // update reaches the page at once, without a wait.
    ConnectivityService::shared().applyPathUpdate(false);
    EXPECT_EQ(page->statusLine()->text(), u"Offline"_s);
    EXPECT_EQ(page->statusDot()->color(), AppTheme::danger());
    page->testButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !page->model().isTestingConnection(); }));
    EXPECT_EQ(requestsTo(u"GET"_s, "/health").size(), 3) << "offline, the test still runs";
}

// Every backend call renews a token about to expire, so such a session is
// signed in; only a session that cannot renew is not.
TEST_F(CloudSyncSettingsTest, ASessionThatCanRenewCountsAsSignedIn)
{
    APISyncService::enabledSetting().setValue(true);
    // The page is opened signed out and stays open, so the later checks also show that signing in
    // updates line and buttons without reopening it.
    std::unique_ptr<CloudSyncSettingsView> page = openPage();
    EXPECT_EQ(page->statusLine()->text(), u"Not signed in"_s);
    EXPECT_FALSE(page->activity()->syncButton()->isEnabled());
    EXPECT_FALSE(page->activity()->previewButton()->isEnabled());

    // The session made here already counts as expired, yet Connected is shown and both buttons are
    // enabled, so the page must not go by isTokenExpired() alone.
    ASSERT_TRUE(signIn(30));
    EXPECT_TRUE(session.isTokenExpired());
    EXPECT_EQ(page->statusLine()->text(), u"Connected"_s);
    EXPECT_TRUE(page->activity()->syncButton()->isEnabled());
    EXPECT_TRUE(page->activity()->previewButton()->isEnabled());
}

TEST_F(CloudSyncSettingsTest, SyncNowToastsTheSummaryTheLastResultRowShows)
{
    APISyncService::enabledSetting().setValue(true);
    ASSERT_TRUE(signIn());
    answer(u"POST"_s, QString::fromLatin1(APISyncService::kSyncPath),
           {200, syncReply("[" + cloudChange("categories", "create", "N1", R"({"name":"A"})") + ","
                           + cloudChange("categories", "create", "N2", R"({"name":"B"})") + ","
                           + cloudChange("categories", "create", "N3", R"({"name":"C"})") + "]")});
    std::unique_ptr<CloudSyncSettingsView> page = openPage();
    CloudSyncActivitySections* activity = page->activity();
    EXPECT_FALSE(activity->lastResultRow()->isVisible());
    EXPECT_FALSE(activity->progressRow()->isVisible());

    activity->syncButton()->click();
    // click() returns before the reply has been handled, so the running state can be checked here
    // without a wait.
    EXPECT_FALSE(activity->syncButton()->isEnabled()) << "disabled while the run goes";
    EXPECT_TRUE(activity->progressRow()->isVisible());
    EXPECT_EQ(activity->operationLine()->text(), u"Cloud sync..."_s);
    // The toast marks the end of the run. Row, symbol, last-sync line and button are checked right
    // after it with no further wait, so they have to be up to date by the time it appears.
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));
    EXPECT_EQ(toasts.currentToast()->message, u"Cloud: 3 pulled"_s);
    EXPECT_EQ(activity->lastResultRow()->summary()->text(), u"Cloud: 3 pulled"_s);
    EXPECT_EQ(activity->lastResultRow()->symbol(), u"checkmark.circle.fill"_s);
    EXPECT_TRUE(activity->lastSyncLine()->isVisible());
    EXPECT_TRUE(activity->lastSyncLine()->text().startsWith(u"Last sync: "_s));
    EXPECT_FALSE(activity->progressRow()->isVisible());
    EXPECT_TRUE(activity->syncButton()->isEnabled());
}

TEST_F(CloudSyncSettingsTest, TheLastSyncLineMovesOnWhileThePageIsLeftOpen)
{
    const QDateTime synced(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    FixedClock clock(synced);
    DefaultLocale english(u"en_US"_s);
    APISyncService::enabledSetting().setValue(true);
    ASSERT_TRUE(APISyncService::setLastSyncedAt(synced));
    // The ticker is shared by the whole process, so its interval is put back at the end. Only
    // EXPECT checks follow, since a failed ASSERT would leave the test before that.
    RelativeTimeTicker::shared().setInterval(std::chrono::milliseconds(20));
    std::unique_ptr<CloudSyncSettingsView> page = openPage();
    const QString before = page->activity()->lastSyncLine()->text();

    // Only the clock moves here; the next beat of the ticker makes the page work out the line
    // again. 61 * 1000 ms is one second past a minute, which gives 1 minute ago.
    clock.advance(61 * 1000);
    EXPECT_TRUE(waitUntil([&] { return page->activity()->lastSyncLine()->text() != before; }));
    EXPECT_EQ(page->activity()->lastSyncLine()->text(), u"Last sync: 1 minute ago"_s) << before.toStdString();
    page.reset();
    EXPECT_TRUE(waitUntil([] { return !RelativeTimeTicker::shared().isBeating(); })) << "nothing listens any more";
    RelativeTimeTicker::shared().setInterval(RelativeTimeTicker::kDefaultInterval);
}

TEST_F(CloudSyncSettingsTest, ARunWithRefusedChangesWarnsAndListsThemUnderItsSummary)
{
    APISyncService::enabledSetting().setValue(true);
    ASSERT_TRUE(signIn());
    FakeSyncServer server(*this);
    // Returning std::nullopt accepts a change. Names that start with X are refused with one
    // reason, so of the 13 categories 12 are refused and Fasteners goes through.
    server.refuseWhen([](const QJsonObject& change) -> std::optional<FakeSyncServer::Refusal> {
        if (!change[u"data"_s][u"name"_s].toString().startsWith(u"X"))
            return std::nullopt;
        return FakeSyncServer::Refusal{u"rejected"_s, {u"name: too short"_s}};
    });
    for (int i = 0; i < 12; ++i)
        store.context().create<QBCategory>(u"X%1"_s.arg(i));
    store.context().create<QBCategory>(u"Fasteners"_s);
    ASSERT_TRUE(store.context().save().ok());
    std::unique_ptr<CloudSyncSettingsView> page = openPage();
    CloudSyncActivitySections* activity = page->activity();

    activity->syncButton()->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));

    EXPECT_EQ(toasts.currentToast()->message, u"Cloud sync completed with 12 refused changes"_s);
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Warning);
    EXPECT_EQ(toasts.currentToast()->icon, u"exclamationmark.triangle.fill"_s);
    SyncResultRow* row = activity->lastResultRow();
    EXPECT_EQ(row->symbol(), u"exclamationmark.triangle.fill"_s);
    EXPECT_EQ(row->summary()->text(), toasts.currentToast()->message);
    ASSERT_TRUE(row->refusals()->isVisible());
    // The text holds one line per refusal up to kRefusalsShown and one more for the rest: 12
    // refusals with 10 shown give 11 lines, the last of them counting 2 more.
    const QStringList lines = row->refusals()->text().split(u'\n');
    ASSERT_EQ(lines.size(), SyncResultRow::kRefusalsShown + 1);
    EXPECT_TRUE(lines.first().startsWith(u"Category “X"_s)) << lines.first().toStdString();
    EXPECT_TRUE(lines.first().endsWith(u"”: name: too short"_s)) << lines.first().toStdString();
    EXPECT_EQ(lines.last(), u"…and 2 more"_s);
}

TEST_F(CloudSyncSettingsTest, RetryAndQueueLinesCountFailuresAndWaitingWork)
{
    EXPECT_EQ(CloudSyncSettingsModel::retryLine(0, std::chrono::seconds(300)), std::nullopt);
    // The wait doubles from 5 seconds with each failure and stops at the limit passed in: 6
    // failures give 5 * 32 = 160, while 7 would give 320 and are held at 300. 40 would need 5 *
    // 2^39, far beyond 32 bits, and still has to show the limit. No failure gives no line at all.
    const struct {
        int failures;
        const char* line;
    } cases[] = {{1, "Retry in 5s (1 consecutive failures)"},
                 {6, "Retry in 160s (6 consecutive failures)"},
                 {7, "Retry in 300s (7 consecutive failures)"},
                 {40, "Retry in 300s (40 consecutive failures)"}};
    for (const auto& entry : cases)
        EXPECT_EQ(CloudSyncSettingsModel::retryLine(entry.failures, std::chrono::seconds(300)),
                  QString::fromUtf8(entry.line));

    APISyncService::enabledSetting().setValue(true);
    ASSERT_TRUE(signIn());
    FakeHttpPeer::Answer boom{500, "boom"};
    boom.contentType = "text/plain";
    answer(u"POST"_s, QString::fromLatin1(APISyncService::kSyncPath), boom);
    std::unique_ptr<CloudSyncSettingsView> page = openPage();
    CloudSyncActivitySections* activity = page->activity();
    EXPECT_FALSE(activity->retryLine()->isVisible());
    QCoro::waitFor(page->model().performSync());
    EXPECT_EQ(activity->retryLine()->text(), u"Retry in 5s (1 consecutive failures)"_s);
    EXPECT_EQ(toasts.currentToast()->icon, u"xmark.circle.fill"_s);
    EXPECT_EQ(activity->lastResultRow()->symbol(), u"xmark.circle.fill"_s);

    EXPECT_FALSE(activity->queueRow()->isVisible());
    ConnectivityService::shared().applyPathUpdate(false);
    activity->syncButton()->click();
    ASSERT_TRUE(waitUntil([&] { return activity->queueRow()->isVisible(); }));
    EXPECT_EQ(activity->queueLine()->text(), u"1 pending change queued"_s);
    EXPECT_EQ(toasts.currentToast()->message, u"Cloud sync failed: Offline — queued for later"_s);
    // The line counts the whole queue, not just the cloud entry: one from the run above plus two
    // for other services make 3, and the wording turns plural.
    ASSERT_TRUE(queue.enqueue(u"square"_s, SyncDirection::Push));
    ASSERT_TRUE(queue.enqueue(u"google"_s, SyncDirection::Push));
    EXPECT_EQ(activity->queueLine()->text(), u"3 pending changes queued"_s);
}

TEST_F(CloudSyncSettingsTest, TheHistoryShowsTheTenNewestOfTheLogAndClearRemovesIt)
{
    APISyncService::enabledSetting().setValue(true);
    // Only S-3 gets a local record, so its history line can show a name; S-12 has none and shows
    // its id.
    auto* bolt = store.context().create<QBInventoryItem>(u"Bolt M6"_s, u"B6"_s, 1, Decimal(0), 0, 0);
    bolt->setServerId(u"S-3"_s);
    ASSERT_TRUE(store.context().save().ok());
    // Entries go in from S-1 to S-12, so the newest ten are S-12 down to S-3, and S-1 and S-2 drop
    // out. S-3 is thus the last line shown, while the header still counts all 12.
    for (int record = 1; record <= 12; ++record) {
        sync.logConflict(record == 12 ? u"customers"_s : u"inventory_items"_s, u"S-%1"_s.arg(record),
                         record == 12 ? u"pending"_s : u"server"_s, std::nullopt, std::nullopt);
    }
    std::unique_ptr<CloudSyncSettingsView> page = openPage();
    CloudSyncActivitySections* activity = page->activity();
    ASSERT_TRUE(activity->conflictHistory()->isVisible());
    EXPECT_EQ(activity->conflictHistory()->header()->text(), u"Conflict History (12)"_s);
    EXPECT_FALSE(activity->conflictHistory()->isExpanded());
    activity->conflictHistory()->setExpanded(true);
    const QStringList lines = activity->historyLines();
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.first(), u"Customer “S-12” — waiting for your choice"_s) << "not held here: its id";
    EXPECT_EQ(lines.last(), u"Item “Bolt M6” — server wins"_s);

    QList<SyncConflict> log = APISyncService::loadConflictLog();
    EXPECT_EQ(CloudSyncSettingsModel::recentConflicts(log).last().serverId, u"S-3"_s);
    // log is a local list, so changing winner here leaves the stored log alone. A server win gives
    // the cloud; pending and local both give the computer symbol.
    for (SyncConflict& entry : log) {
        EXPECT_EQ(CloudSyncSettingsModel::conflictSymbol(entry),
                  entry.winner == u"server" ? u"cloud.fill"_s : u"desktopcomputer"_s);
        entry.winner = u"local"_s;
        EXPECT_EQ(CloudSyncSettingsModel::conflictSymbol(entry), u"desktopcomputer"_s);
    }

    activity->clearHistoryButton()->click();
    // Clearing removes the key itself instead of storing an empty list. The history and its button
    // vanish, while the manual switch stays.
    EXPECT_FALSE(UserDefaults::store().contains(APISyncService::conflictLogSetting().key()));
    EXPECT_FALSE(activity->conflictHistory()->isVisible());
    EXPECT_FALSE(activity->clearHistoryButton()->isVisible());
    EXPECT_TRUE(activity->manualResolutionSwitch()->isVisible());
}

TEST_F(CloudSyncSettingsTest, ThePreviewSheetOpensOnTheRequestAndAConfirmWithItemsRuns)
{
    APISyncService::enabledSetting().setValue(true);
    ASSERT_TRUE(signIn());
    answer(u"POST"_s, QString::fromLatin1(APISyncService::kSyncPath),
           {200, syncReply("[" + cloudChange("categories", "create", "N1", R"({"name":"A"})") + "]")});
    std::unique_ptr<CloudSyncSettingsView> page = openPage();

    page->activity()->previewButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->previewSheet() != nullptr; }));
    EXPECT_FALSE(manager.showingCloudPullPreview()) << "the request is lowered once taken over";
    auto* sheet = page->previewSheet()->findChild<CloudSyncPreviewSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->confirmButton()->text(), u"Sync 1 Change"_s);
    // Counted once the preview is on screen, so the one request added below is the confirmed run
    // alone.
    const qsizetype syncsBefore = requestsTo(u"POST"_s, APISyncService::kSyncPath).size();
    sheet->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !page->previewSheet(); }));
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));
    EXPECT_EQ(toasts.currentToast()->message, u"Cloud: 1 pulled"_s);
    EXPECT_EQ(requestsTo(u"POST"_s, APISyncService::kSyncPath).size(), syncsBefore + 1);

    // Replaces the earlier reply before the next click, so the second preview finds no changes and
    // its button only closes.
    answer(u"POST"_s, QString::fromLatin1(APISyncService::kSyncPath), {200, syncReply("[]")});
    page->activity()->previewButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->previewSheet() != nullptr; }));
    sheet = page->previewSheet()->findChild<CloudSyncPreviewSheet*>();
    EXPECT_EQ(sheet->confirmButton()->text(), u"Close"_s);
    const qsizetype afterEmpty = requestsTo(u"POST"_s, APISyncService::kSyncPath).size();
    sheet->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !page->previewSheet(); }));
    EXPECT_EQ(requestsTo(u"POST"_s, APISyncService::kSyncPath).size(), afterEmpty) << "an empty preview runs nothing";
}

TEST_F(CloudSyncSettingsTest, ARunThatLeavesConflictsOpensTheSheetOnceAndCancelLeavesThemWaiting)
{
    APISyncService::enabledSetting().setValue(true);
    ASSERT_TRUE(signIn());
    editCategoryTheServerChanged();
    std::unique_ptr<CloudSyncSettingsView> page = openPage();

    page->activity()->syncButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->conflictSheet() != nullptr; }));
    // The page lowers the manager's flag as it opens the sheet; a flag left up could open it a
    // second time.
    EXPECT_FALSE(manager.showingConflictResolution());
    ASSERT_EQ(sync.pendingConflicts().size(), 1);
    auto* sheet = page->conflictSheet()->findChild<ConflictResolutionSheet*>();
    ASSERT_TRUE(sheet);
    sheet->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !page->conflictSheet(); }));
    EXPECT_EQ(sync.pendingConflicts().size(), 1);

    // A later run keeps the conflict and the record, and asks for no sheet.
    page->activity()->syncButton()->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value() && !manager.isSyncing(); }));
    EXPECT_EQ(sync.pendingConflicts().size(), 1);
    EXPECT_FALSE(page->conflictSheet());
}

// A run with no page shown (the timer's, the sidebar's) leaves the request
// raised; the page takes it over when it opens.
TEST_F(CloudSyncSettingsTest, OpeningThePageAfterARunThatLeftConflictsOpensTheSheet)
{
    APISyncService::enabledSetting().setValue(true);
    ASSERT_TRUE(signIn());
    editCategoryTheServerChanged();
    QCoro::waitFor(manager.performCloudSync(store.context()));
    ASSERT_TRUE(manager.showingConflictResolution());
    ASSERT_EQ(sync.pendingConflicts().size(), 1);

    std::unique_ptr<CloudSyncSettingsView> page = openPage();
    // There is no wait here: the sheet has to be there as soon as openPage() returns.
    ASSERT_TRUE(page->conflictSheet());
    EXPECT_FALSE(manager.showingConflictResolution());
    // reject() is what the Escape key calls on a dialog; like the cancel button it decides
    // nothing.
    page->conflictSheet()->reject();
    EXPECT_TRUE(waitUntil([&] { return !page->conflictSheet(); }));
    EXPECT_EQ(sync.pendingConflicts().size(), 1);
}

TEST_F(CloudSyncSettingsTest, TheHubListsCloudSyncUnderIntegrations)
{
    SettingsView hub(store.context());
    hub.show();
    hub.selectSection(u"cloudSync"_s);
    // The cast gives null for a screen of another type, so this checks which page the key opens,
    // not just that one opened.
    EXPECT_TRUE(qobject_cast<CloudSyncSettingsView*>(hub.currentScreen()));
}

