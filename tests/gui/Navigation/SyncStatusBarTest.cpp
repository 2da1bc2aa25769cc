/*
 * Exercises the sync status bar at three depths: over recorded fake actions, inside the running
 * application, and over a real cloud sync service talking to a fake server. In the fixture tests a
 * SyncManager holds the state, FakeServices supplies the bar's sources and actions, and a fixed
 * clock makes the relative times predictable. Clicks on pills start coroutines, so those tests
 * wait on the event loop until the manager or the record of calls reaches the expected state.
 * Sources have no signal of their own here: a test that changes one calls refresh() before reading
 * the labels. Stored settings and shared objects that a test changes are put back before it ends.
 */
#include "GuiTestSupport.h"
#include "TempStore.h"

#include "FakeSyncServer.h"
#include "SyncBackend.h"

#include "App/ContentView.h"
#include "App/MainWindow.h"
#include "App/Quenbridge_AppApp.h"
#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Platform/FixedClock.h"
#include "Services/AppLanguage.h"
#include "Services/TranslationManager.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/ConnectivityService.h"
#include "Theme/AppTheme.h"
#include "Views/Navigation/SidebarView.h"
#include "Views/Navigation/SyncPill.h"
#include "Views/Navigation/SyncStatusBar.h"
#include "Views/Shared/ConflictResolutionSheet.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Shared/ImportPreviewView.h"
#include "Views/Shared/PendingConflictsSheet.h"
#include "Views/Shared/ToastManager.h"
#include "Views/Shared/RelativeTimeTicker.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QCoroTimer>

#include <chrono>

using namespace std::chrono_literals;
using GuiTestSupport::waitUntil;

namespace {

// The fixture's clock starts at this moment, so the offsets used in the tests translate directly
// into texts such as "2 hours ago".
const QDateTime kStatusBarNow(QDate(2025, 6, 5), QTime(15, 41, 0), Qt::UTC);
const QString kAll = QStringLiteral("all");

// A failed result carries one error and a successful one none. Both item counts stay zero, so
// tests that need counts set them afterwards.
SyncResult resultAt(const QString& integration, bool success, const QDateTime& time)
{
    return {integration, success, 0, 0, success ? QStringList() : QStringList{QStringLiteral("Boom")}, {}, time};
}

// Encodes a small image in memory so that the bytes really decode as a picture, in contrast to the
// plain text used for the placeholder case. The buffer writes straight into the returned array and
// has to be open before save() can use it.
QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What one call to the fake integration service saw while it ran.
struct SyncVisit {
    QString provider;
    std::optional<QString> step;
    bool pillsEnabled;
    // Minus one marks a value that was not sampled. Only a duringSync hook that reports an item
    // fills this field and the next one.
    double progressAfterItem = -1;
    int barValueAfterItem = -1;
};

// The bar's sources and actions; every call is recorded and ends a turn later.
class FakeServices {
public:
    // The source lambdas read these fields each time they are called, so a test may change them
    // after the bar is built and then refresh it.
    QStringList connected;
    bool online = true;
    bool cloudEnabled = false;
    bool signedIn = true;
    ToastManager toasts{std::chrono::minutes(1)};
    QStringList calls;
    QList<SyncVisit> visits;
    // Answers by provider key. A provider without an entry succeeds at the current clock time.
    QHash<QString, SyncResult> results;
    // Runs inside a provider sync, after its first turn.
    std::function<void(SyncVisit&, const IntegrationService::ItemProgress&)> duringSync;

    // The lambdas capture this object and the struct keeps a plain pointer to the manager and the
    // toasts, so all of them must outlive the bar and any run it has started.
    SyncStatusBarServices services(SyncManager& manager)
    {
        SyncStatusBarServices services;
        services.manager = &manager;
        // Filled by position: provider connected, online, cloud sync enabled, signed in. Swapping
        // two of the bool sources would still compile.
        services.sources = {[this](QStringView provider) { return connected.contains(provider.toString()); },
                            [this] { return online; }, [this] { return cloudEnabled; }, [this] { return signedIn; }};
        services.toasts = &toasts;
        services.actions.syncProvider = [this](QString provider, SyncDirection, IntegrationService::ItemProgress report) {
            return sync(provider, std::move(report));
        };
        // Only a push is told apart by name, so a shopify push is recorded as "run shopify push"
        // and anything else ends in "other".
        services.actions.performIntegrationSync = [this](QString provider, SyncDirection direction) {
            return record(QStringLiteral("run ") + provider + (direction == SyncDirection::Push ? u" push" : u" other"));
        };
        services.actions.performCloudSync = [this] { return record(QStringLiteral("cloud")); };
        services.actions.loadPullPreview = [this](QString provider) {
            return recordPreview(QStringLiteral("preview ") + provider);
        };
        services.actions.loadPullPreviewAll = [this] { return recordPreview(QStringLiteral("preview all")); };
        return services;
    }

    // Plain pointers set by makeBar(). sync() dereferences both before it first suspends, so a
    // provider sync must not start while either is null.
    SyncStatusBar* bar = nullptr;
    SyncManager* manager = nullptr;

private:
    // The provider and the callback are taken by value because a coroutine keeps its parameters
    // across a suspension, where a reference could dangle. The step and the pill state are sampled
    // on entry; the hook runs after the pause, and the visit is appended last so that the list
    // holds what the hook wrote into it.
    QCoro::Task<SyncResult> sync(QString provider, IntegrationService::ItemProgress report)
    {
        calls.append(QStringLiteral("sync ") + provider);
        SyncVisit visit{provider, manager->currentOperation(), bar->pill(kAll, QStringLiteral("Push All"))->isEnabled()};
        co_await QCoro::sleepFor(1ms);
        if (duringSync)
            duringSync(visit, report);
        visits.append(visit);
        co_return results.value(provider, resultAt(provider, true, Clock::now()));
    }

    // Appends after the pause, so these entries appear in the order the actions finish, whereas
    // sync() logs its call on entry.
    QCoro::Task<SyncResult> record(QString call)
    {
        co_await QCoro::sleepFor(1ms);
        calls.append(call);
        co_return resultAt(call, true, Clock::now());
    }

    QCoro::Task<> recordPreview(QString call)
    {
        co_await QCoro::sleepFor(1ms);
        calls.append(call);
    }
};

class SyncStatusBarTest : public ::testing::Test {
protected:
    SyncStatusBarTest()
        : clock(kStatusBarNow)
    {
        // The relative times are worded in the default locale, so the English texts expected below
        // depend on this and not on the machine.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    ~SyncStatusBarTest() override { QLocale::setDefault(previousLocale); }

    // Builds and shows the bar, then hands it and the manager to the fake. Call it after setting
    // up the fake's fields, or call refresh() after changing them. Showing the bar matters because
    // isVisible() is false for children of a hidden widget.
    SyncStatusBar& makeBar()
    {
        bar = std::make_unique<SyncStatusBar>(fake.services(manager));
        fake.bar = bar.get();
        fake.manager = &manager;
        bar->resize(220, bar->sizeHint().height());
        bar->show();
        return *bar;
    }

    // Asks in the fixed order google, square, shopify, so the answer tells which rows are shown
    // but not how they are stacked on screen.
    QList<QString> visibleProviderRows() const
    {
        QList<QString> rows;
        for (const char* key : {"google", "square", "shopify"}) {
            if (bar->providerRow(QLatin1String(key))->isVisible())
                rows.append(QLatin1String(key));
        }
        return rows;
    }

    // A default-constructed QLocale copies the current default, and members are built before the
    // constructor body replaces that default. The destructor can therefore restore what was there
    // before.
    QLocale previousLocale;
    FixedClock clock;
    SyncManager manager;
    FakeServices fake;
    // Declared last so that it is destroyed first, while the manager and the fake it points to
    // still exist.
    std::unique_ptr<SyncStatusBar> bar;
};

} // namespace

TEST_F(SyncStatusBarTest, TimeLineAndCloudWordFollowTheResultsAndTheNetwork)
{
    fake.cloudEnabled = true;
    SyncStatusBar& view = makeBar();
    EXPECT_TRUE(view.timeLine()->isVisible());
    EXPECT_FALSE(view.progressLine()->isVisible());
    EXPECT_EQ(view.timeLabel()->text(), u"Not synced");
    EXPECT_EQ(view.cloudLabel()->text(), u"Cloud");
    EXPECT_EQ(view.cloudDotColor(), AppTheme::textTertiary().resolved(view));

    // A failed attempt counts for the time line.
    manager.setLastCloudResult(resultAt(QStringLiteral("Cloud"), false, kStatusBarNow.addSecs(-2 * 3600)));
    // 7200 seconds before 15:41 is 13:41.
    EXPECT_EQ(view.timeLabel()->text(), u"2 hours ago");
    EXPECT_EQ(view.cloudLabel()->text(), u"Error");
    EXPECT_EQ(view.cloudDotColor(), AppTheme::danger());

    // The latest of every kind, whichever it is.
    manager.setLastSquareResult(resultAt(QStringLiteral("Square"), true, kStatusBarNow.addDays(-1)));
    // The Square result is a day old and the cloud attempt two hours old, so the newer, failed one
    // still decides the text.
    EXPECT_EQ(view.timeLabel()->text(), u"2 hours ago");
    // This replaces the cloud result with an older one, three days back, which leaves yesterday's
    // Square result as the latest. The line is worked out from the stored results and can
    // therefore move back in time.
    manager.setLastCloudResult(resultAt(QStringLiteral("Cloud"), true, kStatusBarNow.addDays(-3)));
    EXPECT_EQ(view.timeLabel()->text(), u"yesterday");
    EXPECT_EQ(view.cloudLabel()->text(), u"Synced");
    EXPECT_EQ(view.cloudDotColor(), AppTheme::success());

    // Changing the default locale does not tell the bar anything, so the refresh is needed to word
    // the time again.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    view.refresh();
    EXPECT_EQ(view.timeLabel()->text(), u"gestern");

    fake.online = false;
    view.refresh();
    EXPECT_EQ(view.cloudLabel()->text(), u"Offline") << "offline outranks a successful result";
    EXPECT_EQ(view.cloudDotColor(), AppTheme::danger());
}

TEST_F(SyncStatusBarTest, TheTimeLineMovesOnWhileTheBarIsLeftOpen)
{
    fake.cloudEnabled = true;
    SyncStatusBar& view = makeBar();
    // Shortens the shared ticker so that a tick arrives within milliseconds. The test never calls
    // refresh(): the new text has to come from the tick.
    RelativeTimeTicker::shared().setInterval(std::chrono::milliseconds(20));
    manager.setLastCloudResult(resultAt(QStringLiteral("Cloud"), true, kStatusBarNow));
    const QString before = view.timeLabel()->text();

    // Moves the fixed clock 61 seconds on, just past the full minute; the ticker itself runs in
    // real time.
    clock.advance(61 * 1000);
    EXPECT_TRUE(GuiTestSupport::waitUntil([&] { return view.timeLabel()->text() != before; }));
    EXPECT_EQ(view.timeLabel()->text(), u"1 minute ago") << before.toStdString();
    // The ticker is shared by the whole process, so its usual interval is put back. The checks
    // above use EXPECT, so this line is reached even when they fail.
    RelativeTimeTicker::shared().setInterval(RelativeTimeTicker::kDefaultInterval);
}

TEST_F(SyncStatusBarTest, ACloudRunItsBudgetPausedIsAWarningThatSaysHowFarItGotInEitherLanguage)
{
    fake.cloudEnabled = true;
    SyncResult paused = resultAt(QStringLiteral("Cloud"), true, kStatusBarNow);
    paused.itemsPushed = 214500;
    // The result is marked successful, has an error and a backlog. The pause must win over both
    // "Synced" and "Error", while the error still goes into the tooltip's second line.
    paused.paused = SyncResult::Backlog{214500, 1100600};
    paused.errors = {QStringLiteral("Customer “Anna Berg”: phone: invalid format")};
    // Stored before the bar exists, so the bar must pick up results it was never notified about.
    manager.setLastCloudResult(paused);
    SyncStatusBar& view = makeBar();
    EXPECT_EQ(view.cloudLabel()->text(), u"Paused");
    EXPECT_EQ(view.cloudDotColor(), AppTheme::warning());
    EXPECT_EQ(view.cloudRow()->toolTip(), u"Cloud sync paused: 214500 of 1100600 changes sent\n"
                                          u"Customer “Anna Berg”: phone: invalid format");

    TranslationManager translations;
    translations.setLanguage(AppLanguage::German);
    EXPECT_TRUE(waitUntil([&] { return view.cloudLabel()->text() == u"Pausiert"; }));
    EXPECT_EQ(view.cloudDotColor(), AppTheme::warning());
    EXPECT_TRUE(view.cloudRow()->toolTip().startsWith(u"Cloud-Synchronisierung pausiert: 214500 von 1100600"));
    // Once the bar has laid itself out again for the longer word.
    EXPECT_TRUE(waitUntil([&] { return view.cloudLabel()->width() >= view.cloudLabel()->sizeHint().width(); }))
        << "the word shows whole";
    // setLanguage() leaves a stored choice behind. Removing it and installing again brings back
    // the English words that the next checks expect.
    AppLanguages::setting().remove();
    translations.install();

    // The next run under way shows as such, not as the pause before it.
    SyncHold next = manager.takeHold();
    EXPECT_EQ(view.cloudLabel()->text(), u"Syncing...");
    // No new result was stored during the hold, so the label falls back to the paused one.
    next.release();
    EXPECT_EQ(view.cloudLabel()->text(), u"Paused");
}

TEST_F(SyncStatusBarTest, FollowsTheConnectivityMonitorWithoutBeingAsked)
{
    fake.cloudEnabled = true;
    SyncStatusBarServices services = fake.services(manager);
    // Only the online source is the live one; the rest stay faked. The bar is built directly
    // instead of through makeBar(), which is enough because no provider sync is started here.
    services.sources.isOnline = SyncStatusSources::live().isOnline;
    SyncStatusBar view(std::move(services));
    ConnectivityService& connectivity = ConnectivityService::shared();
    ASSERT_TRUE(connectivity.isConnected());
    // There is no refresh() after this call, so the label can change only if the bar listens to
    // the service.
    connectivity.applyPathUpdate(false);
    EXPECT_EQ(view.cloudLabel()->text(), u"Offline");
    // Also returns the shared service to the connected state in which the test found it.
    connectivity.applyPathUpdate(true);
    EXPECT_EQ(view.cloudLabel()->text(), u"Cloud");
}

TEST_F(SyncStatusBarTest, CloudSyncWithoutProvidersOffersAllAndCloudRowsOnly)
{
    fake.cloudEnabled = true;
    SyncStatusBar& view = makeBar();
    EXPECT_TRUE(view.pill(kAll, QStringLiteral("Push All"))->isVisible());
    EXPECT_TRUE(visibleProviderRows().isEmpty());
    EXPECT_TRUE(view.cloudRow()->isVisible());

    // The spies are attached before the clicks so that even a brief start and stop of a run would
    // be counted.
    QSignalSpy syncing(&manager, &SyncManager::isSyncingChanged);
    QSignalSpy operation(&manager, &SyncManager::currentOperationChanged);
    QSignalSpy progress(&manager, &SyncManager::syncProgressChanged);
    const QString noProvider = QStringLiteral(
        "No provider is connected: connect Shopify, Square or Google Sheets in Settings.");
    for (const QString& caption : {QStringLiteral("Push All"), QStringLiteral("Pull All")}) {
        // Puts a different toast up first, so that the warning found after the click cannot be
        // left over from the previous caption.
        fake.toasts.show(QString(), QString(), ToastStyle::Info);
        QTest::mouseClick(view.pill(kAll, caption), Qt::LeftButton);
        ASSERT_TRUE(fake.toasts.currentToast()) << qPrintable(caption);
        EXPECT_EQ(fake.toasts.currentToast()->message, noProvider) << qPrintable(caption);
        EXPECT_EQ(fake.toasts.currentToast()->style, ToastStyle::Warning);
    }
    // Longer than the fake's one-millisecond pause, so a preview started by mistake would have
    // reached the record by now.
    QTest::qWait(20);
    EXPECT_TRUE(fake.calls.isEmpty()) << "no empty preview is offered";
    EXPECT_TRUE(syncing.isEmpty() && operation.isEmpty() && progress.isEmpty()) << "the manager is not touched";

    fake.cloudEnabled = false;
    fake.connected = {QStringLiteral("square")};
    view.refresh();
    EXPECT_EQ(visibleProviderRows(), QList<QString>{QStringLiteral("square")});
    EXPECT_FALSE(view.cloudRow()->isVisible()) << "the switch is read again at each recompute";
}

TEST_F(SyncStatusBarTest, PushAllStepsThroughTheConnectedProvidersInOrder)
{
    // Listed with square first on purpose: the run is expected to go google, then square, so the
    // order comes from the bar and not from this list.
    fake.connected = {QStringLiteral("square"), QStringLiteral("google")};
    fake.results.insert(QStringLiteral("google"), resultAt(QStringLiteral("Google"), false, kStatusBarNow));
    fake.duringSync = [this](SyncVisit& visit, const IntegrationService::ItemProgress& report) {
        if (visit.provider != u"square")
            return;
        // Item 1 of 10 in the second of two steps gives (1 + 1/10) / 2 = 0.55, which the progress
        // bar shows as 550 on its scale up to 1000.
        report(QStringLiteral("Walnut shelf bracket"), pngBytes(), 1, 10);
        visit.progressAfterItem = manager.syncProgress();
        visit.barValueAfterItem = bar->progressBar()->value();
    };
    SyncStatusBar& view = makeBar();
    EXPECT_EQ(visibleProviderRows(), (QList<QString>{QStringLiteral("google"), QStringLiteral("square")}));
    QSignalSpy syncing(&manager, &SyncManager::isSyncingChanged);

    QTest::mouseClick(view.pill(kAll, QStringLiteral("Push All")), Qt::LeftButton);
    // Checked before the event loop gets a turn, so the run has to be marked as started within the
    // click itself.
    EXPECT_TRUE(view.progressLine()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return !manager.isSyncing(); }));

    EXPECT_EQ(fake.calls, (QStringList{QStringLiteral("sync google"), QStringLiteral("sync square")}));
    ASSERT_EQ(fake.visits.size(), 2);
    EXPECT_EQ(fake.visits[0].step, u"Google push...");
    EXPECT_EQ(fake.visits[1].step, u"Square push...");
    EXPECT_FALSE(fake.visits[0].pillsEnabled || fake.visits[1].pillsEnabled) << "pills stay off for the whole run";
    EXPECT_DOUBLE_EQ(fake.visits[1].progressAfterItem, 0.55);
    EXPECT_EQ(fake.visits[1].barValueAfterItem, 550);

    ASSERT_TRUE(manager.lastGoogleResult());
    EXPECT_FALSE(manager.lastGoogleResult()->success) << "a failed provider is stored and the next still runs";
    ASSERT_TRUE(manager.lastSquareResult());
    EXPECT_TRUE(manager.lastSquareResult()->success);
    // One change to busy and one back. More would mean that the manager went idle between the two
    // providers.
    EXPECT_EQ(syncing.count(), 2);
    EXPECT_EQ(manager.syncProgress(), 1.0);
    EXPECT_EQ(manager.syncCurrentItemName(), std::nullopt);
    EXPECT_TRUE(view.pill(kAll, QStringLiteral("Push All"))->isEnabled());
    EXPECT_TRUE(view.timeLine()->isVisible());
}

TEST_F(SyncStatusBarTest, PushAllFinishesAfterTheBarIsGone)
{
    fake.connected = {QStringLiteral("google")};
    makeBar();
    QTest::mouseClick(bar->pill(kAll, QStringLiteral("Push All")), Qt::LeftButton);
    bar.reset();
    // The run is already under way and past the point where sync() reads the bar, so the pointer
    // can be cleared. The hook is emptied too, since it is the one place where a resumed sync
    // could still reach the bar.
    fake.bar = nullptr;
    fake.duringSync = {};
    ASSERT_TRUE(waitUntil([&] { return !manager.isSyncing(); }));
    EXPECT_TRUE(manager.lastGoogleResult());
}

TEST_F(SyncStatusBarTest, ProgressLineShowsTheItemAndTheClampedShare)
{
    SyncStatusBar& view = makeBar();
    // Announces four steps but starts none, which is the state behind both the "Starting sync..."
    // text and the negative share below.
    manager.beginMultiSync(4);
    EXPECT_TRUE(view.progressLine()->isVisible());
    EXPECT_FALSE(view.pictureLabel()->isVisible()) << "no item, no picture";
    EXPECT_FALSE(view.itemNameLabel()->isVisible());
    EXPECT_EQ(view.stepLabel()->text(), u"Starting sync...");

    manager.updateItemProgress(QStringLiteral("Hinge"), std::nullopt, 1, 2);
    // With no step started, the finished steps count as minus one: (-1 + 1/2) / 4 = -0.125. The
    // model keeps that raw value and only the drawn bar is held at 0.
    EXPECT_DOUBLE_EQ(view.model().progress(), -0.125);
    EXPECT_EQ(view.progressBar()->value(), 0) << "drawn clamped";
    EXPECT_TRUE(view.pictureLabel()->isVisible()) << "the placeholder symbol";
    EXPECT_TRUE(view.model().showsPlaceholderPicture());

    // Bytes that do not decode must lead to the placeholder, just like having no picture at all.
    manager.updateItemProgress(QStringLiteral("Hinge"), QByteArray("not a picture"), 1, 2);
    EXPECT_TRUE(view.model().showsPlaceholderPicture());
    manager.updateItemProgress(QStringLiteral("Hinge"), pngBytes(), 1, 2);
    EXPECT_TRUE(view.model().itemPicture());
    EXPECT_FALSE(view.pictureLabel()->pixmap().isNull());

    // The upper end is clamped as well: 1.7 would be 1700 on a scale that ends at 1000.
    manager.setSyncProgress(1.7);
    EXPECT_EQ(view.progressBar()->value(), 1000);

    // A second run comes and goes while the steps go on.
    SyncHold push = manager.takeHold();
    // Releasing this hold must not end the activity, because the multi-step run begun above is
    // still open until endSync().
    push.release();
    EXPECT_TRUE(view.progressLine()->isVisible());
    fake.cloudEnabled = true;
    view.refresh();
    EXPECT_EQ(view.cloudLabel()->text(), u"Syncing...");
    EXPECT_EQ(view.cloudDotColor(), AppTheme::accent());

    manager.endSync();
    EXPECT_FALSE(view.progressLine()->isVisible());
    EXPECT_EQ(view.cloudLabel()->text(), u"Cloud");

    SyncHold bare = manager.takeHold();
    // A hold without an operation name falls back to the general text, and without an item the
    // picture stays hidden.
    manager.setCurrentOperation(std::nullopt);
    EXPECT_EQ(view.stepLabel()->text(), u"Syncing...");
    EXPECT_FALSE(view.pictureLabel()->isVisible());
}

TEST_F(SyncStatusBarTest, ProviderAndCloudPillsCallTheManagerAndRestWhileBusy)
{
    fake.connected = {QStringLiteral("shopify")};
    fake.cloudEnabled = true;
    SyncStatusBar& view = makeBar();
    // The three clicks follow each other without waiting. The fake actions take no hold on the
    // manager, so nothing they do blocks the next pill.
    QTest::mouseClick(view.pill(QStringLiteral("shopify"), QStringLiteral("Push")), Qt::LeftButton);
    QTest::mouseClick(view.pill(QStringLiteral("shopify"), QStringLiteral("Pull")), Qt::LeftButton);
    QTest::mouseClick(view.pill(QStringLiteral("cloud"), QStringLiteral("Sync")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return fake.calls.size() == 3; }));
    EXPECT_EQ(fake.calls, (QStringList{QStringLiteral("run shopify push"), QStringLiteral("preview shopify"),
                                       QStringLiteral("cloud")}));

    // Makes the manager busy without starting any action, so the loop checks the disabled pills
    // alone.
    SyncHold hold = manager.takeHold();
    for (const auto& [row, caption] : {std::pair{"all", "Push All"}, {"all", "Pull All"}, {"shopify", "Push"},
                                       {"shopify", "Pull"}, {"cloud", "Sync"}})
        EXPECT_FALSE(view.pill(QLatin1String(row), QLatin1String(caption))->isEnabled()) << row << " " << caption;
    EXPECT_EQ(view.pill(kAll, QStringLiteral("Pull All"))->kind(), SyncPill::Kind::Pull);
}

TEST(SyncStatusBarApp, RunningApplicationWithCloudSyncShowsTheBar)
{
    // Set before the application is opened, so the sidebar finds cloud sync in use when it is
    // first shown.
    APISyncService::enabledSetting().setValue(true);
    // Declared outside the inner scope so that the folder outlives the application that keeps its
    // store in it.
    QTemporaryDir dir;
    {
        Quenbridge_AppApp entry(dir.filePath(QStringLiteral("default.store")));
        MainWindow* window = entry.openWindow();
        auto* content = qobject_cast<ContentView*>(window->centralWidget());
        ASSERT_TRUE(content);
        window->show();
        SidebarView* sidebar = content->sidebar();
        ASSERT_TRUE(sidebar->syncStatusBarPlace()->isVisible());
        SyncStatusBar* view = sidebar->syncStatusBar();
        EXPECT_EQ(view->timeLabel()->text(), u"Not synced");
        EXPECT_TRUE(view->pill(kAll, QStringLiteral("Push All"))->isVisible());
        EXPECT_TRUE(view->cloudRow()->isVisible());
        EXPECT_EQ(view->cloudLabel()->text(), u"Sign in to sync") << "nobody is signed in";
        EXPECT_FALSE(view->pill(QStringLiteral("cloud"), QStringLiteral("Sync"))->isVisible());
    }
    // Reached after the inner scope has closed the application, so the setting does not change
    // under a running window.
    APISyncService::enabledSetting().remove();
}

TEST(SyncStatusBarApp, PullAllWithNoProviderConnectedSaysSoInsteadOfAnEmptyPreview)
{
    APISyncService::enabledSetting().setValue(true);
    QTemporaryDir dir;
    {
        Quenbridge_AppApp entry(dir.filePath(QStringLiteral("default.store")));
        MainWindow* window = entry.openWindow();
        auto* content = qobject_cast<ContentView*>(window->centralWidget());
        ASSERT_TRUE(content);
        window->show();
        SyncStatusBar* view = content->sidebar()->syncStatusBar();
        // Here the bar is wired by the application itself, so the message is looked up in the
        // shared ToastManager and not in a fake.
        QTest::mouseClick(view->pill(kAll, QStringLiteral("Pull All")), Qt::LeftButton);
        ASSERT_TRUE(ToastManager::shared().currentToast());
        EXPECT_EQ(ToastManager::shared().currentToast()->message,
                  u"No provider is connected: connect Shopify, Square or Google Sheets in Settings.");
        // Gives queued work a chance to run; a sheet or preview flag that came up late would be
        // seen by the next two checks.
        QTest::qWait(20);
        EXPECT_EQ(content->pullPreviewSheet(), nullptr);
        EXPECT_FALSE(SyncManager::shared().showingPullPreview());
    }
    APISyncService::enabledSetting().remove();
}

TEST_F(SyncStatusBarTest, SignedOutTheCloudRowAsksForASignInInPlaceOfItsPill)
{
    fake.cloudEnabled = true;
    fake.signedIn = false;
    fake.connected = {QStringLiteral("square")};
    // A failed result is stored on purpose. While signed out it must stay behind the sign-in text,
    // and once signedIn turns true the same result appears as "Error".
    manager.setLastCloudResult(resultAt(QStringLiteral("Cloud"), false, kStatusBarNow));
    SyncStatusBar& view = makeBar();
    EXPECT_EQ(view.cloudLabel()->text(), u"Sign in to sync") << "no red Error without a reason";
    EXPECT_EQ(view.cloudDotColor(), AppTheme::textTertiary().resolved(view));
    EXPECT_FALSE(view.pill(QStringLiteral("cloud"), QStringLiteral("Sync"))->isVisible());
    // Being signed out affects the cloud row only; a connected provider can still be pushed.
    EXPECT_TRUE(view.pill(QStringLiteral("square"), QStringLiteral("Push"))->isEnabled());
    EXPECT_GE(view.cloudLabel()->width(), view.cloudLabel()->sizeHint().width()) << "the words show whole";

    fake.signedIn = true;
    view.refresh();
    EXPECT_EQ(view.cloudLabel()->text(), u"Error");
    EXPECT_TRUE(view.pill(QStringLiteral("cloud"), QStringLiteral("Sync"))->isVisible());
}

TEST(SyncStatusBarCloud, TheCloudPillSendsTheStoreThroughTheManagerWithTheBarMoving)
{
    constexpr int kUnsynced = 10'000;
    APISyncService::enabledSetting().setValue(true);
    APISyncService::pullFixAppliedSetting().setValue(true);
    {
        SyncBackend backend;
        FakeSyncServer server(backend);
        ASSERT_TRUE(backend.signIn());
        // Dated 2 January, one day after the last sync time set below, so it falls inside the span
        // to be pulled and accounts for the "1 pulled" in the summary.
        server.addServerChange(QStringLiteral("categories"), QStringLiteral("create"), QStringLiteral("S-1"),
                               {{QStringLiteral("name"), QStringLiteral("From the other machine")}},
                               QDateTime(QDate(2025, 1, 2), QTime(8, 0), Qt::UTC));
        // Synced before: the pull brings the other machine's change alone.
        APISyncService::setLastSyncedAt(QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC));
        TempStore store;
        for (int i = 0; i < kUnsynced; ++i)
            store.context().create<QBCategory>(QStringLiteral("Category %1").arg(i));
        ASSERT_TRUE(store.context().save().ok());
        SyncManager manager;
        manager.setCloudSyncService(backend.sync);
        manager.setErrorReporter(backend.reporter);
        SyncStatusBarServices services;
        services.manager = &manager;
        // The signed-in and conflict sources are left unset, and the row must still offer its Sync
        // pill.
        services.sources = {[](QStringView) { return false; }, [] { return true; }, [] { return true; }};
        // No action is replaced in this test, so the click goes through the manager to the
        // backend's sync service with this context as the store.
        services.modelContext = &store.context();
        SyncStatusBar bar(services);
        bar.show();
        QList<int> shown;
        // Records each distinct value the bar passes through, since QProgressBar signals only when
        // its value changes.
        QObject::connect(bar.progressBar(), &QProgressBar::valueChanged, [&](int value) { shown.append(value); });

        QTest::mouseClick(bar.pill(QStringLiteral("cloud"), QStringLiteral("Sync")), Qt::LeftButton);
        // The wait may last up to two minutes because ten thousand records really pass through the
        // store and the fake server.
        ASSERT_TRUE(waitUntil([&] { return manager.lastCloudResult().has_value(); }, 120'000));

        EXPECT_EQ(manager.lastCloudResult()->summary(), u"Cloud: 10000 pushed, 1 pulled");
        // Keeps the values up to and including the first maximum, so a later reset does not break
        // the sorted check: 0, 300, 1000, 0 becomes 0, 300, 1000. If the maximum never appears,
        // indexOf() gives -1, the list is empty and the size check fails.
        const QList<int> rising = shown.mid(0, shown.indexOf(bar.progressBar()->maximum()) + 1);
        EXPECT_GE(rising.size(), 10) << "the bar moved with the replies";
        EXPECT_TRUE(std::is_sorted(rising.cbegin(), rising.cend()));
        EXPECT_EQ(server.records(QStringLiteral("categories")).size(), kUnsynced);
        // A second context on the same container, so the rows come from what was saved and not
        // from the objects the first context still holds.
        ModelContext fresh(store.container());
        const QList<QBCategory*> rows = fresh.fetch<QBCategory>().value();
        EXPECT_EQ(rows.size(), kUnsynced + 1) << "the server's record is in the store";
        EXPECT_TRUE(std::all_of(rows.cbegin(), rows.cend(),
                                [](const QBCategory* row) { return row->syncStatusRaw() == u"synced"; }));
    }
    // These settings outlive the inner scope. The in-progress one is cleared as well, although the
    // test never sets it directly.
    APISyncService::enabledSetting().remove();
    APISyncService::pullFixAppliedSetting().remove();
    APISyncService::syncInProgressSetting().remove();
}

TEST(SyncStatusBarCloud, RefusedChangesShowAWarningAndWaitingConflictsOpenTheirSheetFromTheBar)
{
    APISyncService::enabledSetting().setValue(true);
    APISyncService::pullFixAppliedSetting().setValue(true);
    // With this on, a conflict is kept waiting for the user, which is the state that makes the
    // resolve pill appear.
    APISyncService::manualConflictResolutionSetting().setValue(true);
    {
        SyncBackend backend;
        FakeSyncServer server(backend);
        ASSERT_TRUE(backend.signIn());
        APISyncService::setLastSyncedAt(QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC));
        server.shareBetweenDevices();
        TempStore store;
        store.context().create<QBCustomer>(QStringLiteral("Anna"), QStringLiteral("Berg"))->setPhone(QStringLiteral("12"));
        auto* category = store.context().create<QBCategory>(QStringLiteral("Here"));
        ASSERT_TRUE(store.context().save().ok());
        // Refuses any change whose data has a phone field. The customer is turned down with that
        // reason, while the category goes through and receives the server id needed later.
        server.refuseWhen([](const QJsonObject& change) -> std::optional<FakeSyncServer::Refusal> {
            if (!change[QStringLiteral("data")].toObject().contains(QStringLiteral("phone")))
                return std::nullopt;
            return FakeSyncServer::Refusal{QStringLiteral("rejected"), {QStringLiteral("phone: invalid format")}};
        });
        SyncManager manager;
        manager.setCloudSyncService(backend.sync);
        manager.setErrorReporter(backend.reporter);
        SyncStatusBarServices services;
        services.manager = &manager;
        // The fifth source counts the waiting conflicts anew on each call. It refers to the
        // backend, which is declared earlier and so outlives the bar.
        services.sources = {[](QStringView) { return false; }, [] { return true; }, [] { return true; },
                            [] { return true; }, [&backend] { return backend.sync.pendingConflicts().size(); }};
        services.modelContext = &store.context();
        services.actions.resolveConflicts = [&](QWidget* parent) {
            PendingConflictsSheet::present(parent, store.context(), backend.sync, manager);
        };
        QWidget window;
        // Owned by the window through its parent. The window is declared after the backend, store
        // and manager, so the bar is destroyed before the objects it uses.
        auto* bar = new SyncStatusBar(services, &window);
        window.resize(220, 400);
        window.show();
        EXPECT_FALSE(bar->resolvePill()->isVisible());

        QTest::mouseClick(bar->pill(QStringLiteral("cloud"), QStringLiteral("Sync")), Qt::LeftButton);
        // Waits for the manager to be idle as well as for the result, because the same pill is
        // clicked again below and pills are disabled while a run is busy.
        ASSERT_TRUE(waitUntil([&] { return manager.lastCloudResult().has_value() && !manager.isSyncing(); }));
        EXPECT_EQ(manager.lastCloudResult()->summary(), u"Cloud sync completed with 1 refused change");
        EXPECT_EQ(bar->cloudLabel()->text(), u"1 refused");
        EXPECT_EQ(bar->cloudDotColor(), AppTheme::warning());
        EXPECT_EQ(bar->cloudRow()->toolTip(), u"Customer “Anna Berg”: phone: invalid format");

        // Another machine renames the category while this one does.
        ASSERT_TRUE(category->serverId().has_value());
        // Addresses the category by the id the first sync gave it, so this edit and the local one
        // below meet on the same record.
        server.applyFromDevice(QStringLiteral("another-device"),
                               {{QStringLiteral("entity"), QStringLiteral("categories")},
                                {QStringLiteral("action"), QStringLiteral("update")},
                                {QStringLiteral("server_id"), *category->serverId()},
                                {QStringLiteral("data"), QJsonObject{{QStringLiteral("name"), QStringLiteral("There")}}}});
        // The name is now "There" on the server and "Here too" in the store, both changed since
        // the first sync, which makes it a conflict and not a plain push or pull.
        category->setName(QStringLiteral("Here too"));
        category->markModified();
        ASSERT_TRUE(store.context().save().ok());
        QTest::mouseClick(bar->pill(QStringLiteral("cloud"), QStringLiteral("Sync")), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return backend.sync.pendingConflicts().size() == 1 && !manager.isSyncing(); }));
        EXPECT_EQ(bar->cloudLabel()->text(), u"1 conflict");
        ASSERT_TRUE(bar->resolvePill()->isVisible());
        EXPECT_EQ(bar->resolvePill()->kind(), SyncPill::Kind::Attention);

        QTest::mouseClick(bar->resolvePill(), Qt::LeftButton);
        // Filled by the lambda below, which looks the sheet up by object name and repeats until it
        // is visible, so the code after the wait can use the pointer.
        QDialog* dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            dialog = window.findChild<QDialog*>(QStringLiteral("conflictResolutionSheet"));
            return dialog && dialog->isVisible();
        }));
        auto* sheet = dialog->findChild<ConflictResolutionSheet*>();
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->chips().size(), 1);
        EXPECT_EQ(sheet->chips()[0]->text(), u"Here too");
        EXPECT_FALSE(bar->resolvePill()->isEnabled()) << "the open sheet holds the manager";
        // Choosing the server's version only marks the decision; the click on apply after it
        // carries it out and closes the sheet.
        sheet->keepServerButton()->click();
        sheet->applyButton()->click();
        // Waits until the dialog is no longer a child of the window, which means destroyed and not
        // merely hidden.
        ASSERT_TRUE(waitUntil([&] { return !window.findChild<QDialog*>(QStringLiteral("conflictResolutionSheet")); }));
        EXPECT_TRUE(backend.sync.pendingConflicts().isEmpty());
        EXPECT_FALSE(bar->resolvePill()->isVisible());
        // The refused customer is still unsolved, so the label returns from "1 conflict" to "1
        // refused": a waiting conflict takes precedence over a refusal.
        EXPECT_EQ(bar->cloudLabel()->text(), u"1 refused");
    }
    APISyncService::enabledSetting().remove();
    APISyncService::pullFixAppliedSetting().remove();
    APISyncService::syncInProgressSetting().remove();
    APISyncService::manualConflictResolutionSetting().remove();
    // The conflict log and the in-progress flag are not set by the test itself, but they are
    // cleared with the rest so that the next test starts without them.
    APISyncService::conflictLogSetting().remove();
}
