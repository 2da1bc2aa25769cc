/*
 * Checks the dashboard's search, from its index up to the record that a chosen row opens. The
 * fixture holds the store, selection and services, and its helpers create records in that store.
 * Some tests set the text on a bare model and compute at once; others type into a real view and
 * wait for the event loop, because the search there runs after a delay. Records are created and
 * saved before a model, view or index is built on them. The index tests follow later edits with a
 * save and further turns of the event loop, so that the index can take them in.
 */
#include "DefaultLocale.h"
#include "GuiTestSupport.h"
#include "TempStore.h"

#include "Models/QBBOM.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBWorkOrder.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Customers/CustomerListModel.h"
#include "Views/Customers/CustomerListView.h"
#include "Views/Dashboard/DashboardSearchIndex.h"
#include "Views/Dashboard/DashboardSearchRow.h"
#include "Views/Dashboard/DashboardSearchSection.h"
#include "Views/Dashboard/DashboardView.h"
#include "Views/Navigation/ContentRouter.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Navigation/DestinationSelection.h"
#include "Views/Shared/ToastManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using GuiTestSupport::waitUntil;

namespace {

class DashboardSearchTest : public ::testing::Test {
protected:
    // DashboardNavigation::shared() outlives the fixture, so a customer left pending by a test
    // that stopped early would still be waiting in the next one.
    void TearDown() override { DashboardNavigation::shared().takePendingCustomer(); }

    ModelContext& context() { return store.context(); }
    std::unique_ptr<DashboardModel> model()
    {
        return std::make_unique<DashboardModel>(context(), selection, DashboardServices{&sync, nullptr, &toasts});
    }
    QBInventoryItem* item(const QString& name, const QString& sku, qint64 quantity = 5)
    {
        return context().create<QBInventoryItem>(name, sku, quantity, Decimal(2), 0, 0);
    }
    QBCustomer* customer(const QString& first, const QString& last, std::optional<QString> email = {},
                         std::optional<QString> phone = {}, std::optional<QString> company = {})
    {
        auto* made = context().create<QBCustomer>(first, last);
        made->setEmail(email);
        made->setPhone(phone);
        made->setCompany(company);
        return made;
    }
    void save() { ASSERT_TRUE(context().save().ok()); }
    // What a search for `text` shows, run at once.
    static QList<DashboardSearchResult> search(DashboardModel& dashboard, const QString& text)
    {
        // computeSearchResults takes no argument, so the text must be set first. The direct call
        // spares the wait for the delay that typing goes through.
        dashboard.setGlobalSearchText(text);
        dashboard.computeSearchResults();
        return dashboard.searchResults();
    }
    static QStringList titles(const QList<DashboardSearchResult>& results)
    {
        QStringList found;
        for (const DashboardSearchResult& result : results)
            found.append(result.title);
        return found;
    }

    // Built first and destroyed last, so the locale is in force for as long as the members below
    // exist. Expected texts such as $0.00 depend on it.
    DefaultLocale locale{QStringLiteral("en_US")};
    TempStore store;
    DestinationSelection selection;
    SyncManager sync;
    ToastManager toasts;
};

}

// The records are made so that each text in the table hits one live record through a particular
// field: ann reaches Tune guitar through its customer name, and varnish reaches PO-0001 through
// notes that its row does not show.
TEST_F(DashboardSearchTest, EachKindIsFoundThroughItsFieldsAndSaysWhatItIs)
{
    item(QStringLiteral("Hammer"), QStringLiteral("HAM-001"));
    item(QStringLiteral("Hamster cage"), QStringLiteral("CAGE"))->markDeleted();
    auto* fix = context().create<QBWorkOrder>(QStringLiteral("Fix amp"));
    fix->setStatusRaw(QStringLiteral("in_progress"));
    fix->setCreatedAt(QDateTime(QDate(2025, 3, 2), QTime(9, 0)));
    auto* tune = context().create<QBWorkOrder>(QStringLiteral("Tune guitar"));
    // A work order with a customer name has that name as its subtitle. Fix amp has none and shows
    // its status, with in_progress written as In Progress.
    tune->setCustomerName(QStringLiteral("Ann Lee"));
    tune->setCreatedAt(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    customer(QStringLiteral("Bea"), QStringLiteral("Cole"), QStringLiteral("a@b.co"), {}, QStringLiteral("Acme"));
    customer(QStringLiteral("Cy"), QStringLiteral("Dunn"), {}, QStringLiteral("555-0199"));
    customer(QStringLiteral("Dee"), QStringLiteral("Eve"));
    context().create<QBBOM>(QStringLiteral("Stool kit"), 1);
    auto* order = context().create<QBProductionOrder>(QStringLiteral("PO-0001"));
    order->setStatusRaw(QStringLiteral("Open"));
    order->setNotes(QStringLiteral("Varnish twice"));
    save();
    auto dashboard = model();

    struct Case {
        QString text;
        QString title;
        QString subtitle;
        QString category;
    };
    const QList<Case> cases = {
        {QStringLiteral("Ham"), QStringLiteral("Hammer"), QStringLiteral("SKU: HAM-001 \u2014 Qty: 5"),
         QStringLiteral("Inventory")},
        {QStringLiteral("fix"), QStringLiteral("Fix amp"), QStringLiteral("In Progress"),
         QStringLiteral("Work Orders")},
        {QStringLiteral("ann"), QStringLiteral("Tune guitar"), QStringLiteral("Ann Lee"),
         QStringLiteral("Work Orders")},
        {QStringLiteral("B.CO"), QStringLiteral("Bea Cole"), QStringLiteral("a@b.co \u00B7 Acme"),
         QStringLiteral("Customers")},
        {QStringLiteral("0199"), QStringLiteral("Cy Dunn"), QStringLiteral("555-0199"), QStringLiteral("Customers")},
        {QStringLiteral("dee"), QStringLiteral("Dee Eve"), QString(), QStringLiteral("Customers")},
        {QStringLiteral("stool"), QStringLiteral("Stool kit"), QStringLiteral("Output: None \u2014 Cost: $0.00"),
         QStringLiteral("BOMs")},
        {QStringLiteral("varnish"), QStringLiteral("PO-0001"), QStringLiteral("Open \u2014 Stock Order"),
         QStringLiteral("Production")},
    };
    for (const Case& expected : cases) {
        const QList<DashboardSearchResult> results = search(*dashboard, expected.text);
        // This has to end the test on a mismatch, since first() may not be called on an empty
        // list.
        ASSERT_EQ(results.size(), 1) << expected.text.toStdString();
        EXPECT_EQ(results.first().title, expected.title);
        EXPECT_EQ(results.first().subtitle, expected.subtitle);
        EXPECT_EQ(results.first().category, expected.category);
    }
    EXPECT_TRUE(search(*dashboard, QStringLiteral("acme")).isEmpty()) << "a company is shown, not searched";
    EXPECT_TRUE(search(*dashboard, QStringLiteral("cage")).isEmpty()) << "soft-deleted records are never found";
    // Hammer is missing because neither its name nor its SKU holds a space, while Dee Eve matches
    // through the space between the two names. PO-0001 gets in through its notes, Varnish twice.
    EXPECT_EQ(titles(search(*dashboard, QStringLiteral(" "))),
              (QStringList{QStringLiteral("Fix amp"), QStringLiteral("Tune guitar"), QStringLiteral("Bea Cole"),
                           QStringLiteral("Cy Dunn"), QStringLiteral("Dee Eve"), QStringLiteral("Stool kit"),
                           QStringLiteral("PO-0001")}))
        << "a space is searched as typed; kinds in order";
}

TEST_F(DashboardSearchTest, TwentyRowsAtMostAndItemsComeFirst)
{
    // With the customers below, 28 records match. The items alone exceed the limit, so they use it
    // up and no customer gets a row.
    for (int i = 0; i < 25; ++i)
        item(QStringLiteral("Widget %1").arg(i), QStringLiteral("W-%1").arg(i));
    for (int i = 0; i < 3; ++i)
        customer(QStringLiteral("Widget"), QStringLiteral("Fan %1").arg(i));
    save();
    auto dashboard = model();
    const QList<DashboardSearchResult> results = search(*dashboard, QStringLiteral("widget"));
    ASSERT_EQ(results.size(), DashboardSearchResult::kLimit);
    EXPECT_TRUE(std::all_of(results.cbegin(), results.cend(),
                            [](const DashboardSearchResult& row) { return row.category == u"Inventory"; }));
    EXPECT_EQ(results.first().title, u"Widget 0") << "items in the store's order";
}

TEST_F(DashboardSearchTest, TheIndexFollowsRenamesDeletionsAndLinkedCustomers)
{
    QBInventoryItem* lamp = item(QStringLiteral("Lamp"), QStringLiteral("L-1"));
    QBCustomer* bea = customer(QStringLiteral("Bea"), QStringLiteral("Cole"));
    auto* order = context().create<QBProductionOrder>(QStringLiteral("PO-0007"));
    order->setCustomer(bea);
    save();
    auto dashboard = model();
    dashboard->searchIndex().finishBuilding();
    ASSERT_TRUE(waitUntil([&] { return dashboard->searchIndex().isJoined(); }));
    ASSERT_EQ(titles(search(*dashboard, QStringLiteral("cole"))),
              (QStringList{QStringLiteral("Bea Cole"), QStringLiteral("PO-0007")}));

    lamp->setName(QStringLiteral("Desk light"));
    // The order itself is not edited. It has to be found under hart through its link to this
    // customer.
    bea->setLastName(QStringLiteral("Hart"));
    save();
    // One turn of the event loop lets the index take in the saved changes. The next two searches
    // do not wait for isJoined, so the new name must be found and the old one lost even if the
    // texts are not joined yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(search(*dashboard, QStringLiteral("light"))), QStringList{QStringLiteral("Desk light")});
    EXPECT_TRUE(search(*dashboard, QStringLiteral("lamp")).isEmpty());
    ASSERT_TRUE(waitUntil([&] { return dashboard->searchIndex().isJoined(); }));
    EXPECT_EQ(titles(search(*dashboard, QStringLiteral("light"))), QStringList{QStringLiteral("Desk light")})
        << "the same once the texts are joined again";
    EXPECT_TRUE(search(*dashboard, QStringLiteral("lamp")).isEmpty());
    EXPECT_EQ(titles(search(*dashboard, QStringLiteral("hart"))),
              (QStringList{QStringLiteral("Bea Hart"), QStringLiteral("PO-0007")}))
        << "the order's customer text follows its customer";

    // Two ways for a record to go: markDeleted keeps the customer as an object that the order
    // still links to, while remove takes the lamp out of the store. The lamp pointer is not used
    // after this.
    bea->markDeleted();
    context().remove(lamp);
    save();
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(search(*dashboard, QStringLiteral("hart"))), QStringList{QStringLiteral("PO-0007")})
        << "a soft-deleted customer leaves; the order still shows it";
    EXPECT_TRUE(search(*dashboard, QStringLiteral("light")).isEmpty());
}

TEST_F(DashboardSearchTest, OneSearchAfterTheLastKeyAndTheFieldShowsItsState)
{
    item(QStringLiteral("Ham"), QStringLiteral("H-1"));
    save();
    DashboardView view(context(), selection, {&sync, nullptr, &toasts});
    view.resize(1200, 800);
    view.show();
    DashboardSearchSection* section = view.searchSection();
    EXPECT_FALSE(section->clearButton()->isVisibleTo(&view));
    EXPECT_EQ(section->clearButton()->size(), QSize(44, 44));
    QSignalSpy searched(&view.model(), &DashboardModel::searchResultsChanged);

    QElapsedTimer sinceLastKey;
    // Sends three separate key presses, so the text changes three times. One search results
    // because the delay counts from the last change.
    QTest::keyClicks(section->field(), QStringLiteral("ham"));
    sinceLastKey.start();
    EXPECT_TRUE(view.model().isSearchPending());
    EXPECT_TRUE(section->clearButton()->isVisibleTo(&view));
    ASSERT_TRUE(searched.wait(2000));
    // The delay runs from the last key but the clock starts just after it, so the measured time
    // can come out a little short. The 5 ms of slack absorb that.
    EXPECT_GE(sinceLastKey.elapsed(), DashboardModel::kSearchDelay.count() - 5);
    EXPECT_EQ(searched.count(), 1);
    ASSERT_EQ(section->rows().size(), 1);
    EXPECT_TRUE(section->resultsCard()->isVisibleTo(&view));

    // The checks below run without a turn of the event loop, so clearing must take effect within
    // the click and not after the search delay.
    QTest::mouseClick(section->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(section->field()->text().isEmpty());
    EXPECT_FALSE(section->resultsCard()->isVisibleTo(&view));
    EXPECT_FALSE(section->noResultsLabel()->isVisibleTo(&view));

    // The store holds just Ham with SKU H-1, so abc matches nothing. Right after typing that is
    // not known yet, and the label may not claim it.
    QTest::keyClicks(section->field(), QStringLiteral("abc"));
    EXPECT_FALSE(section->noResultsLabel()->isVisibleTo(&view)) << "not before the quiet period";
    ASSERT_TRUE(waitUntil([&] { return section->noResultsLabel()->isVisibleTo(&view); }));
    EXPECT_EQ(section->noResultsLabel()->text(), u"No results for \"abc\"");
}

TEST_F(DashboardSearchTest, ChoosingOpensTheRecordInItsAreaOrNothingWhenItIsGone)
{
    QBCustomer* bea = customer(QStringLiteral("Bea"), QStringLiteral("Cole"));
    customer(QStringLiteral("Bo"), QStringLiteral("Gone"));
    save();
    ContentRouter router(selection, context());
    router.resize(1200, 800);
    router.show();
    auto* dashboard = qobject_cast<DashboardView*>(router.currentScreen());
    ASSERT_TRUE(dashboard);
    dashboard->model().setSearchDelay(std::chrono::milliseconds(0));

    DashboardSearchSection* section = dashboard->searchSection();
    QTest::keyClicks(section->field(), QStringLiteral("gone"));
    ASSERT_TRUE(waitUntil([&] { return section->rows().size() == 1; }));
    const DashboardSearchResult gone = section->rows().first()->result();
    context().remove(context().object(gone.record));
    save();
    QTest::mouseClick(section->rows().first(), Qt::LeftButton, {}, QPoint(section->rows().first()->width() / 2, 4));
    EXPECT_EQ(router.currentScreen(), dashboard) << "a record removed since the search opens nothing";

    section->field()->setText(QStringLiteral("bea"));
    // The previous search also left one row, so the count alone could be met by Bo Gone. The title
    // proves that the new results have arrived.
    ASSERT_TRUE(waitUntil([&] {
        return section->rows().size() == 1 && section->rows().first()->result().title == u"Bea Cole";
    }));
    DashboardSearchRow* row = section->rows().first();
    EXPECT_EQ(row->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
    auto* customers = qobject_cast<CustomerListView*>(router.currentScreen());
    ASSERT_TRUE(customers);
    // The screen changes within the click, while the detail sheet may open later and is waited
    // for.
    ASSERT_TRUE(waitUntil([&] { return customers->detailSheet(); }));
    EXPECT_EQ(customers->model().selectedCustomer(), bea);
    // The customer list must have taken the pending customer; one left behind could open again on
    // a later visit.
    EXPECT_EQ(DashboardNavigation::shared().pendingCustomer(), nullptr);
    customers->detailSheet()->close();

    selection.setDestination(SidebarDestination::Dashboard);
    dashboard = qobject_cast<DashboardView*>(router.currentScreen());
    ASSERT_TRUE(dashboard);
    EXPECT_TRUE(dashboard->searchSection()->field()->text().isEmpty());
}

TEST_F(DashboardSearchTest, ChangesWhileTheIndexIsReadAreKeptOnce)
{
    // Newer work orders come first: the list's order is not the store's.
    QList<QBWorkOrder*> jobs;
    // Dates rise with the number, an hour apart, so Job 0 is the oldest and Job 1999 the newest.
    // There must be more jobs than the first page reads, or the index would be complete before the
    // edits.
    for (int i = 0; i < 2000; ++i) {
        jobs.append(context().create<QBWorkOrder>(QStringLiteral("Job %1").arg(i)));
        jobs.last()->setCreatedAt(QDateTime(QDate(2020, 1, 1), QTime(9, 0)).addSecs(qint64(i) * 3600));
    }
    save();
    DashboardSearchIndex index(context());
    index.startBuilding();
    // One turn of the event loop at a time: one page each.
    while (index.size(DashboardSearchIndex::Kind::WorkOrder) == 0)
        QCoreApplication::processEvents();
    ASSERT_FALSE(index.isBuilt()) << "the first page leaves work orders to read";
    // The changes touch both ends of the date order while reading is under way: Job 0 and Job 1999
    // are renamed and Job 1 is removed. Whether a record is read before or after its change, it
    // must end up in the index once, under its new title.
    jobs.first()->setTitle(QStringLiteral("Flange"));
    context().remove(jobs.at(1));
    jobs.last()->setTitle(QStringLiteral("Gasket"));
    save();
    ASSERT_TRUE(waitUntil([&] { return index.isBuilt(); }));
    EXPECT_EQ(index.size(DashboardSearchIndex::Kind::WorkOrder), 1999);
    EXPECT_EQ(index.matches(QStringLiteral("flange"), 20).size(), 1);
    EXPECT_EQ(index.matches(QStringLiteral("gasket"), 20).size(), 1);
    // Of 2000 jobs one is removed and two lose the word Job, which leaves 1997. The limit of 2000
    // is above that, so it cuts nothing off.
    const QList<PersistentIdentifier> found = index.matches(QStringLiteral("job "), 2000);
    ASSERT_EQ(found.size(), 1997);
    // Job 1999 is now Gasket, so Job 1998 leads. At the other end Job 0 is Flange and Job 1 is
    // gone, so Job 2 comes last.
    EXPECT_EQ(found.first().id, jobs.at(1998)->persistentModelID().id) << "newest first";
    EXPECT_EQ(found.last().id, jobs.at(2)->persistentModelID().id);
}
