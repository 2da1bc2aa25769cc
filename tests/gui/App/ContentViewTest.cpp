/*
 * Builds a real ContentView on a temporary store and checks how it reacts to the sync state around
 * it. The tests rarely touch the view directly: they set the pull-preview fields of the shared
 * SyncManager, post notifications or raise the conflict flag, then look at the sheet or the toast
 * that results. Pressing import leads to FakeImporter, whose record shows which rows reached which
 * provider and in what order. Imports are coroutines, so a test has to let the event loop run
 * before it reads their outcome. The singletons outlive each test, so whatever a test changes in
 * them must be put back.
 */
#include "GuiTestSupport.h"
#include "TempStore.h"

#include "App/ContentView.h"
#include "App/SplashController.h"
#include "App/SyncConflictToast.h"
#include "Platform/NotificationCenter.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Navigation/ContentRouter.h"
#include "Views/Navigation/DestinationSelection.h"
#include "Views/Navigation/SidebarView.h"
#include "Views/Shared/ImportPreviewView.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QDialog>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>

using namespace GuiTestSupport;
using namespace std::chrono_literals;

namespace {

// The id doubles as the SKU and is part of the name, so comparing ids is enough to tell which rows
// arrived.
ImportPreviewItem row(const QString& id, const QString& source, bool selected)
{
    ImportPreviewItem item;
    item.id = id;
    item.name = QStringLiteral("Item ") + id;
    item.sku = id;
    item.source = source;
    item.selected = selected;
    return item;
}

QStringList idsOf(const QList<ImportPreviewItem>& items)
{
    QStringList ids;
    for (const ImportPreviewItem& item : items)
        ids.append(item.id);
    return ids;
}

// Stands in for the integration service's import; each import takes a
// moment, so one that started before the last ended would show in `events`.
class FakeImporter {
public:
    // Keeps the ids in the order they were handed over, so a test can check grouping and row order
    // together.
    struct Call {
        QString provider;
        QStringList ids;
    };

    // Filled when an import begins, while `events` gets one entry at the start and one at the end.
    // Tests therefore wait on `events`: two finished imports make four entries, whereas two calls
    // may mean that the second is still running.
    QList<Call> calls;
    QStringList events;
    // Its import fails, as a store that cannot save does.
    QString failing;

    // The returned function holds a pointer to this fake, so it must not run once the fake is
    // gone.
    PullPreviewImport::Importer importer()
    {
        return [this](QList<ImportPreviewItem> items, QString provider) { return import(items, provider); };
    }

private:
    // The arguments are taken by value because the coroutine suspends: its frame then keeps its
    // own copies, which stay valid after the caller has moved on.
    QCoro::Task<SyncResult> import(QList<ImportPreviewItem> items, QString provider)
    {
        events.append(QStringLiteral("begin ") + provider);
        calls.append({provider, idsOf(items)});
        // Gives control back to the event loop in the middle of the import. Two imports run side
        // by side would log begin, begin, end, end instead of begin, end, begin, end.
        co_await QCoro::sleepFor(20ms);
        events.append(QStringLiteral("end ") + provider);
        // Left empty, `failing` matches none of the provider names used here, so imports succeed
        // by default.
        if (provider == failing)
            co_return SyncResult::failure(provider, QStringLiteral("Import failed: disk full"));
        // The number of rows received is reported as the pulled count; two shopify rows come out
        // as "shopify: 2 pulled" in the toast test.
        co_return SyncResult{provider, true, 0, int(items.size()), {}, {}, QDateTime::currentDateTimeUtc()};
    }
};

class ContentViewTest : public ::testing::Test {
protected:
    // Runs while the view still exists, so a sheet left open by a test can still react to the
    // flag. The flag drops first, so the items and provider are never emptied under a preview that
    // is still on offer.
    void TearDown() override
    {
        SyncManager& sync = SyncManager::shared();
        sync.setShowingPullPreview(false);
        sync.setPendingPreviewItems({});
        sync.setPendingPreviewProvider(std::nullopt);
    }

    // The fixture owns the view and the caller only borrows the pointer; a second call would
    // destroy the first view. An empty `sheet` leaves the built-in import preview in use.
    ContentView* makeView(FakeImporter& fake, PullPreviewSheetFactory sheet = {})
    {
        ContentViewServices services;
        services.importer = fake.importer();
        services.pullPreviewSheet = std::move(sheet);
        // Both presence checks are pinned to false, so the view gets the same answer wherever the
        // tests run.
        services.integrations = IntegrationPresence([] { return false; }, [] { return false; });
        m_view = std::make_unique<ContentView>(store.container(), new SplashController(0, 0), nullptr,
                                               std::move(services));
        return m_view.get();
    }

    // Presents the preview as the sync manager does after loading it.
    void offerPreview(const std::optional<QString>& provider, const QList<ImportPreviewItem>& items)
    {
        SyncManager& sync = SyncManager::shared();
        sync.setPendingPreviewProvider(provider);
        sync.setPendingPreviewItems(items);
        // Raised last, because the sheet is built during this call from the provider and items
        // already set. That is also why tests can look at the sheet on the next line without
        // waiting.
        sync.setShowingPullPreview(true);
    }

    // Declared before the view because members are destroyed in reverse order: the view has to go
    // before the store it was built on.
    TempStore store;
    std::unique_ptr<ContentView> m_view;
};

}

TEST_F(ContentViewTest, OpensOnTheDashboardBesideTheSidebar)
{
    FakeImporter fake;
    ContentView* view = makeView(fake);
    view->resize(1200, 800);
    view->show();
    EXPECT_EQ(view->selectedDestination(), SidebarDestination::Dashboard);
    EXPECT_EQ(view->router()->destination(), SidebarDestination::Dashboard);

    auto* splitter = qobject_cast<QSplitter*>(view->mainLayout());
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->widget(0), view->sidebar());
    EXPECT_EQ(view->sidebar()->width(), SidebarView::kIdealWidth);
    // The window cannot be narrowed below the two columns' minimums.
    EXPECT_GE(view->minimumSizeHint().width(), SidebarView::kMinimumWidth + ContentView::kDetailMinimumWidth);
    EXPECT_GE(view->minimumSizeHint().height(), ContentView::kDetailMinimumHeight);

    // Changing the selection is enough to move the router, and it follows at once, without a turn
    // of the event loop.
    view->selection().setDestination(SidebarDestination::Settings);
    EXPECT_EQ(view->router()->destination(), SidebarDestination::Settings);
}

TEST_F(ContentViewTest, WarnsWhenCloudSyncOverwroteEdits)
{
    FakeImporter fake;
    // The view only has to exist here; the test speaks to it through the notification center.
    makeView(fake);
    ToastManager& toasts = ToastManager::shared();
    const QString conflict = QLatin1String(APISyncService::kSyncConflictDetected);

    NotificationCenter::shared().post(conflict, {{QStringLiteral("count"), 3}});
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_EQ(toasts.currentToast()->message, u"3 edit(s) overwritten by newer changes from another device");
    EXPECT_EQ(toasts.currentToast()->icon, u"exclamationmark.triangle.fill");
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Warning);

    // Created after the valid post, so it counts only what the next four cause: a count held as
    // text, a fraction, no count at all, and a notification of another name. None of them may
    // touch the current toast.
    QSignalSpy shown(&toasts, &ToastManager::currentToastChanged);
    NotificationCenter::shared().post(conflict, {{QStringLiteral("count"), QStringLiteral("3")}});
    NotificationCenter::shared().post(conflict, {{QStringLiteral("count"), 2.5}});
    NotificationCenter::shared().post(conflict);
    NotificationCenter::shared().post(QStringLiteral("somethingElse"), {{QStringLiteral("count"), 4}});
    EXPECT_EQ(shown.count(), 0);
}

TEST_F(ContentViewTest, ARunThatLeftConflictsSaysSoByAToastWithoutOpeningASheet)
{
    FakeImporter fake;
    makeView(fake);
    ToastManager& toasts = ToastManager::shared();
    SyncManager& manager = SyncManager::shared();
    // A reference to the service's own list, not a copy, so filling it here changes what the view
    // sees.
    QList<SyncConflictDetail>& pending = APISyncService::shared().pendingConflicts();
    // The details can stay blank, since the message depends only on how many there are: two
    // entries give "2 sync conflicts wait".
    pending = {SyncConflictDetail{}, SyncConflictDetail{}};

    manager.setShowingConflictResolution(true);

    ASSERT_TRUE(toasts.currentToast());
    EXPECT_EQ(toasts.currentToast()->message, u"2 sync conflicts wait for your decision");
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Warning);
    EXPECT_TRUE(manager.showingConflictResolution()) << "left for the cloud-sync page to take over";
    // TearDown resets only the preview fields, so this test lowers the flag and empties the list
    // itself.
    manager.setShowingConflictResolution(false);
    pending.clear();
    EXPECT_EQ(SyncConflictToast::waitingMessage(1), u"1 sync conflict waits for your decision");
    // No conflicts means no message at all, not a message with a zero in it.
    EXPECT_EQ(SyncConflictToast::waitingMessage(0), std::nullopt);
}

TEST(SyncConflictToast, TakesOnlyAWholePositiveCount)
{
    // The type of the value decides, not whether it could be converted: "3", 3.0 and true would
    // all turn into an integer, yet they are refused. Signed, unsigned and 64-bit integers pass,
    // and of those only values above zero.
    const std::vector<std::pair<QVariant, std::optional<QString>>> cases{
        {1, QStringLiteral("1 edit(s) overwritten by newer changes from another device")},
        {qlonglong(12), QStringLiteral("12 edit(s) overwritten by newer changes from another device")},
        {1000u, QStringLiteral("1000 edit(s) overwritten by newer changes from another device")},
        {QStringLiteral("3"), std::nullopt},
        {2.5, std::nullopt},
        {3.0, std::nullopt},
        {true, std::nullopt},
        {0, std::nullopt},
        {-2, std::nullopt},
        {QVariant(), std::nullopt},
    };
    for (const auto& [count, expected] : cases)
        EXPECT_EQ(SyncConflictToast::message({{QStringLiteral("count"), count}}), expected) << count.typeName();
    // Here the key itself is absent, unlike the last case above, where it is present with an
    // invalid value.
    EXPECT_EQ(SyncConflictToast::message({}), std::nullopt);
}

TEST_F(ContentViewTest, AnAllPreviewImportsEachProvidersSelectedRowsOneAfterTheOther)
{
    FakeImporter fake;
    ContentView* view = makeView(fake);

    // The providers are interleaved on purpose. Shopify comes first because its first row does,
    // and it gets s1 and s3, since s2 is not selected; square follows with q1.
    const QList<ImportPreviewItem> items{
        row(QStringLiteral("s1"), QStringLiteral("shopify"), true),
        row(QStringLiteral("q1"), QStringLiteral("square"), true),
        row(QStringLiteral("s2"), QStringLiteral("shopify"), false),
        row(QStringLiteral("s3"), QStringLiteral("shopify"), true),
    };
    offerPreview(QStringLiteral("all"), items);
    auto* sheet = qobject_cast<ImportPreviewView*>(view->pullPreviewSheet());
    ASSERT_NE(sheet, nullptr) << "the import preview sheet";
    EXPECT_EQ(sheet->windowTitle(), u"Import from All");
    EXPECT_EQ(idsOf(sheet->model().items()), idsOf(items));

    sheet->importButton()->click();
    EXPECT_FALSE(SyncManager::shared().showingPullPreview()) << "the sheet closes at once";
    EXPECT_EQ(view->pullPreviewSheet(), nullptr);
    // Two providers with a begin and an end each make four events.
    ASSERT_TRUE(waitUntil([&] { return fake.events.size() == 4; }));
    ASSERT_EQ(fake.calls.size(), 2);
    EXPECT_EQ(fake.calls[0].provider, u"shopify");
    EXPECT_EQ(fake.calls[0].ids, (QStringList{QStringLiteral("s1"), QStringLiteral("s3")}));
    EXPECT_EQ(fake.calls[1].provider, u"square");
    EXPECT_EQ(fake.calls[1].ids, QStringList{QStringLiteral("q1")});
    EXPECT_EQ(fake.events, (QStringList{QStringLiteral("begin shopify"), QStringLiteral("end shopify"),
                                        QStringLiteral("begin square"), QStringLiteral("end square")}));
}

TEST_F(ContentViewTest, AnotherSheetCanStandInForTheBuiltInOne)
{
    FakeImporter fake;
    std::optional<PullPreviewSheetRequest> request;
    // Keeps the request for inspection and returns a bare dialog, which shows that the view needs
    // nothing of ImportPreviewView from a replacement sheet.
    ContentView* view = makeView(fake, [&](PullPreviewSheetRequest made, QWidget* parent) {
        request = std::move(made);
        return new QDialog(parent);
    });
    const QList<ImportPreviewItem> items{row(QStringLiteral("g1"), QStringLiteral("google"), true)};
    offerPreview(QStringLiteral("google"), items);
    ASSERT_TRUE(request);
    ASSERT_NE(view->pullPreviewSheet(), nullptr);
    EXPECT_EQ(request->provider, u"google");
    EXPECT_EQ(idsOf(request->items), idsOf(items));
    // Calls the callback by hand, as a replacement sheet would on its own import button.
    request->onImport(items);
    ASSERT_TRUE(waitUntil([&] { return fake.events.size() == 2; }));
    EXPECT_EQ(fake.calls[0].provider, u"google");
}

TEST_F(ContentViewTest, AOneProviderPreviewPassesEveryRowToItsImport)
{
    FakeImporter fake;
    ContentView* view = makeView(fake);
    // With a single provider the view does not filter: q3 starts unselected and q2 is unticked
    // below, yet all three ids must reach the importer. Only the "all" preview drops unselected
    // rows.
    offerPreview(QStringLiteral("square"), {row(QStringLiteral("q1"), QStringLiteral("square"), true),
                                            row(QStringLiteral("q2"), QStringLiteral("square"), true),
                                            row(QStringLiteral("q3"), QStringLiteral("square"), false)});
    auto* sheet = qobject_cast<ImportPreviewView*>(view->pullPreviewSheet());
    ASSERT_NE(sheet, nullptr);
    QListView* rows = sheet->rowList();
    ASSERT_EQ(rows->model()->rowCount(), 3);
    // The click needs real geometry; before the list has been laid out the row's rectangle is
    // empty and its centre would miss the row.
    ASSERT_TRUE(waitUntil([&] { return rows->isVisible() && rows->visualRect(rows->model()->index(1, 0)).isValid(); }));

    // Unticking a row edits the sync manager's list in place.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier,
                      rows->visualRect(rows->model()->index(1, 0)).center());
    EXPECT_FALSE(SyncManager::shared().pendingPreviewItems().at(1).selected);

    sheet->importButton()->click();
    EXPECT_FALSE(SyncManager::shared().showingPullPreview());
    ASSERT_TRUE(waitUntil([&] { return fake.events.size() == 2; }));
    ASSERT_EQ(fake.calls.size(), 1);
    EXPECT_EQ(fake.calls[0].provider, u"square");
    EXPECT_EQ(fake.calls[0].ids,
              (QStringList{QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("q3")}));
}

TEST_F(ContentViewTest, ClosingTheSheetAnyWayEndsTheRequestWithoutImporting)
{
    FakeImporter fake;
    ContentView* view = makeView(fake);
    const QList<ImportPreviewItem> items{row(QStringLiteral("g1"), QStringLiteral("google"), true)};

    // A preview without a provider must still open a sheet.
    offerPreview(std::nullopt, items);
    ASSERT_NE(view->pullPreviewSheet(), nullptr);
    qobject_cast<ImportPreviewView*>(view->pullPreviewSheet())->cancelButton()->click();
    EXPECT_FALSE(SyncManager::shared().showingPullPreview());

    // Offering again also shows that a cancelled request does not block the next one.
    offerPreview(std::nullopt, items);
    ASSERT_NE(view->pullPreviewSheet(), nullptr);
    // The path a dialog takes when it is dismissed without its buttons, for example with Escape.
    view->pullPreviewSheet()->reject();
    EXPECT_FALSE(SyncManager::shared().showingPullPreview());
    EXPECT_EQ(view->pullPreviewSheet(), nullptr);

    // Lets the event loop run, so that an import started by mistake would have time to show up;
    // the fake records a call as soon as it begins.
    QTest::qWait(50);
    EXPECT_TRUE(fake.calls.isEmpty());
}

TEST_F(ContentViewTest, EachProvidersImportResultIsToastedInItsSuccessOrErrorLook)
{
    FakeImporter fake;
    fake.failing = QStringLiteral("square");
    ContentView* view = makeView(fake);
    QList<ToastMessage> shown;
    ToastManager& toasts = ToastManager::shared();
    // The signal may also report that the toast has gone, so only changes that leave a current
    // toast are kept.
    QObject::connect(&toasts, &ToastManager::currentToastChanged, view, [&] {
        if (toasts.currentToast())
            shown.append(*toasts.currentToast());
    });
    offerPreview(QStringLiteral("all"), {row(QStringLiteral("s1"), QStringLiteral("shopify"), true),
                                         row(QStringLiteral("s2"), QStringLiteral("shopify"), true),
                                         row(QStringLiteral("q1"), QStringLiteral("square"), true)});
    auto* sheet = qobject_cast<ImportPreviewView*>(view->pullPreviewSheet());
    ASSERT_NE(sheet, nullptr);
    sheet->importButton()->click();

    // One toast per provider, not per row: shopify's two rows give a single message. The failure
    // of square comes second because the imports run in turn.
    ASSERT_TRUE(waitUntil([&] { return shown.size() == 2; }));
    EXPECT_EQ(shown[0].message, u"shopify: 2 pulled");
    EXPECT_EQ(shown[0].style, ToastStyle::Success);
    EXPECT_EQ(shown[0].icon, u"checkmark.circle.fill");
    EXPECT_EQ(shown[1].message, u"square sync failed: Import failed: disk full");
    EXPECT_EQ(shown[1].style, ToastStyle::Error);
    EXPECT_EQ(shown[1].icon, u"xmark.circle.fill");
}
