/*
 * Checks how the sync log model pages, filters, reloads and reports errors against a backend that
 * answers by query string and records the queries it got. Loads are asynchronous: a test scripts
 * the answers first, starts a load and reads the model once isLoading() is false again. The list
 * of entries and the row model, which adds a footer while entries are missing, are checked side by
 * side. The signed-out case stands outside the fixture, whose set-up signs in.
 */
#include "SyncLogPages.h"
#include "WaitUntil.h"

#include "Views/SyncLog/SyncLogModel.h"
#include "Views/SyncLog/SyncLogRows.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using TestWaiting::waitUntil;

namespace {

class SyncLogModelTest : public ::testing::Test {
protected:
    // When signing in fails, the assertion keeps the test body from running; signed out, the model
    // would ask the backend nothing.
    void SetUp() override { ASSERT_TRUE(backend.signIn()); }

    // Starts a load and waits for its reply.
    bool settle(const std::function<void()>& start)
    {
        // The load must count as loading by the time this returns, or the wait below would end at
        // once on the old state.
        start();
        return waitUntil([this] { return !model.isLoading(); });
    }

    // Declared before the model, which is built on its sync member and must be destroyed before
    // it.
    SyncLogPages backend;
    SyncLogModel model{backend.sync};
};

TEST_F(SyncLogModelTest, ReadsFiftyAtATimeAndAFailedPageIsAskedForAgain)
{
    backend.scriptLogOf120();
    // Set after the script, so that it takes the place of the scripted second page until the good
    // answer is put back below.
    backend.answerPage(u"page=2&per_page=50"_s, {500, "down for maintenance"});
    QSignalSpy resets(&model.rows(), &QAbstractItemModel::modelReset);

    ASSERT_TRUE(settle([&] { model.refresh(); }));
    EXPECT_EQ(model.logs().size(), 50);
    EXPECT_EQ(model.remainingCount(), 70);
    EXPECT_TRUE(model.rows().footerShown());
    // Fifty entries and the footer row.
    EXPECT_EQ(model.rows().rowCount(), 51);

    // The failed page leaves the rows and the list; its text waits unseen.
    ASSERT_TRUE(settle([&] { model.loadMore(); }));
    EXPECT_EQ(model.logs().size(), 50);
    EXPECT_EQ(model.content(), SyncLogModel::Content::List);
    EXPECT_EQ(model.errorMessage(), u"HTTP 500: down for maintenance"_s);
    // The page number moves on only with a page that arrived, which is why the next loadMore()
    // asks for page 2 again.
    EXPECT_EQ(model.currentPage(), 1);
    EXPECT_TRUE(model.rows().footerShown());

    backend.answerPage(u"page=2&per_page=50"_s, {200, SyncLogPages::pageJson(51, 100, 120)});
    ASSERT_TRUE(settle([&] { model.loadMore(); }));
    EXPECT_EQ(model.logs().size(), 100);
    EXPECT_EQ(model.remainingCount(), 20);
    EXPECT_FALSE(model.errorMessage().has_value());
    ASSERT_TRUE(settle([&] { model.loadMore(); }));
    EXPECT_EQ(model.logs().size(), 120);
    EXPECT_EQ(model.remainingCount(), 0);
    EXPECT_FALSE(model.rows().footerShown());
    EXPECT_EQ(model.rows().rowCount(), 120);
    EXPECT_EQ(model.logs().at(119).id, QUuid(SyncLogPages::entryId(120)));

    EXPECT_EQ(backend.logQueries(), (QStringList{u"page=1&per_page=50"_s, u"page=2&per_page=50"_s,
                                                 u"page=2&per_page=50"_s, u"page=3&per_page=50"_s}));
    EXPECT_EQ(resets.count(), 0) << "pages go in as inserted rows";
}

TEST_F(SyncLogModelTest, AnEntryListedAlreadyIsNotListedAgainNorCountedAsMissing)
{
    // The log grew by one between the pages: entry 50 comes again on page 2.
    backend.answerPage(u"page=1&per_page=50"_s, {200, SyncLogPages::pageJson(1, 50, 100)});
    backend.answerPage(u"page=2&per_page=50"_s, {200, SyncLogPages::pageJson(50, 99, 100)});
    ASSERT_TRUE(settle([&] { model.refresh(); }));
    ASSERT_TRUE(settle([&] { model.loadMore(); }));
    // Two pages of 50 with one entry in common make 99. Entry 50 keeps its row from page 1 and
    // entry 51 follows directly.
    EXPECT_EQ(model.logs().size(), 99);
    EXPECT_EQ(model.rows().rowOf(QUuid(SyncLogPages::entryId(50))), 49);
    EXPECT_EQ(model.rows().rowOf(QUuid(SyncLogPages::entryId(51))), 50);
    // The repeated entry still counts as received. Otherwise 99 of 100 would keep the footer up
    // for an entry that never comes.
    EXPECT_FALSE(model.rows().footerShown()) << "all 100 entries of the server arrived";
}

TEST_F(SyncLogModelTest, OnlyTheNewestLoadIsApplied)
{
    FakeHttpPeer::Answer held{200, SyncLogPages::pageJson(1, 50, 50)};
    // The backend keeps this reply back until release(), so the later load can finish first.
    held.held = true;
    backend.answerPage(u"page=1&per_page=50"_s, held);
    backend.answerPage(u"page=1&per_page=50&integration=google"_s,
                       {200, SyncLogPages::pageJson(201, 203, 3, u"google"_s)});
    model.refresh();
    // The first request must have reached the backend before the filter changes, or no overtaken
    // reply would exist to be dropped.
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    ASSERT_TRUE(settle([&] { model.toggleIntegration(u"google"_s); }));
    ASSERT_EQ(model.logs().size(), 3);

    backend.release();
    // Waits half a second for a change that must not come, so running out of time is the good
    // result.
    EXPECT_FALSE(waitUntil([&] { return model.logs().size() != 3; }, 500)) << "the overtaken reply is dropped";
    EXPECT_EQ(model.logs().first().integration, u"google"_s);
    EXPECT_EQ(model.totalCount(), 3);
    EXPECT_FALSE(model.isLoading());
}

TEST_F(SyncLogModelTest, AFailedFirstPageShowsItsTextUntilTheNextLoad)
{
    backend.answerPage(u"page=1&per_page=50"_s, {503, "busy"});
    ASSERT_TRUE(settle([&] { model.refresh(); }));
    EXPECT_EQ(model.content(), SyncLogModel::Content::Error);
    EXPECT_EQ(model.errorMessage(), u"HTTP 503: busy"_s);

    // Entries 1 to 0 of 0 make an empty page.
    backend.answerPage(u"page=1&per_page=50"_s, {200, SyncLogPages::pageJson(1, 0, 0)});
    // Called without settle(), because the state between start and reply is what the next check
    // looks at.
    model.refresh();
    EXPECT_EQ(model.content(), SyncLogModel::Content::Loading) << "the text goes as the next load starts";
    ASSERT_TRUE(waitUntil([&] { return !model.isLoading(); }));
    EXPECT_EQ(model.content(), SyncLogModel::Content::Empty);
    EXPECT_EQ(backend.logQueries().size(), 2);
}

TEST_F(SyncLogModelTest, OneEntryIsOpenAtATimeAndStaysOpenAcrossAReload)
{
    backend.scriptLogOf120();
    ASSERT_TRUE(settle([&] { model.refresh(); }));
    const QUuid first = model.logs().at(0).id;
    const QUuid second = model.logs().at(1).id;
    QSignalSpy changes(&model, &SyncLogModel::expandedChanged);
    model.toggleExpanded(first);
    model.toggleExpanded(second);
    EXPECT_EQ(model.expandedId(), second);
    // The signal carries the entry that was open before, so a listener learns which one has just
    // closed.
    EXPECT_EQ(changes.last().at(0).value<std::optional<QUuid>>(), first);
    ASSERT_TRUE(settle([&] { model.refresh(); }));
    // The open entry is remembered by its id and not by its row, so reading the list anew does not
    // close it.
    EXPECT_EQ(model.expandedId(), second);
    model.toggleExpanded(second);
    EXPECT_FALSE(model.expandedId().has_value());
}

TEST(SyncLogModelSignedOut, AsksNothingAndSaysToSignIn)
{
    SyncLogPages backend;
    SyncLogModel model(backend.sync);
    model.refresh();
    ASSERT_TRUE(waitUntil([&] { return !model.isLoading(); }));
    EXPECT_EQ(model.content(), SyncLogModel::Content::Error);
    EXPECT_EQ(model.errorMessage(), u"Sign in to see the sync log"_s);
    // The message comes from the model itself: not one request went out.
    EXPECT_TRUE(backend.logQueries().isEmpty());
}

}
