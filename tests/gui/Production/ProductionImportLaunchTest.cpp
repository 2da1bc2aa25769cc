/*
 * Follows a production import from reading the worksheets to the closing toast, mostly with canned
 * coroutines in place of the service. SetUp installs them on the view's import model before any
 * load. A load fills the groups and opens the preview sheet; an import passes groups to the second
 * coroutine and turns its result into a toast. Both finish later, so the tests either poll with
 * waitUntil or block on the task with QCoro::waitFor.
 */
#include "GuiTestSupport.h"
#include "ProductionFixture.h"

#include "Services/CSV/CSVService.h"
#include "Views/Production/ProductionImportPreviewView.h"
#include "Views/Production/ProductionItemBar.h"
#include "Views/Production/ProductionView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

#include <QCoroTimer>

#include <chrono>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

using Group = IntegrationService::WorksheetImportGroup;

// worksheet("Board", 2) gives ids Board-0 and Board-1 with serials Board0 and Board1. No item is
// matched, so a test that needs a match sets it itself.
Group worksheet(const QString& name, int units)
{
    Group group;
    group.id = group.worksheetName = name;
    for (int i = 0; i < units; ++i) {
        IntegrationService::ProductionImportUnit unit;
        unit.id = name + u"-"_s + QString::number(i);
        unit.serialNumber = name + QString::number(i);
        group.units.append(unit);
    }
    return group;
}

// Canned groups and results in place of the integration service.
struct FakeImport {
    QList<Group> groups;
    std::optional<QString> error;
    // The default is a success with one unit imported; the fourth value is the count the toast
    // shows.
    SyncResult result{u"Google Sheets"_s, true, 0, 1, {}, {}, {}};
    // Holds the groups of each import call, so a test can see what was handed over.
    QList<QList<Group>> imports;
    int fetches = 0;

    // Both lambdas use this after their pause, so the fake must stay alive and in place until the
    // calls end. The captured pointer lives in the lambda object and not in the coroutine frame,
    // so the stored lambda has to last as long too.
    ProductionImportCalls calls()
    {
        return {
            [this]() -> QCoro::Task<ProductionImportCalls::Preview> {
                ++fetches;
                // Read after a pause, as a spreadsheet is.
                co_await QCoro::sleepFor(std::chrono::milliseconds(20));
                co_return ProductionImportCalls::Preview{groups, error};
            },
            [this](QList<Group> given) -> QCoro::Task<SyncResult> {
                // Recorded before the pause, so the call can be seen while it is still running.
                // The groups come by value and so survive the suspension.
                imports.append(given);
                co_await QCoro::sleepFor(std::chrono::milliseconds(5));
                co_return result;
            },
        };
    }
};

class ProductionImportLaunchTest : public ::testing::Test {
protected:
    ProductionFixture fixture;
    ToastManager toasts;
    FakeImport fake;
    // Declared last so that it is destroyed first, while the context, toasts and fake it uses
    // still exist.
    std::unique_ptr<ProductionView> view;

    void SetUp() override
    {
        fixture.item(u"Board"_s, u"B-1"_s);
        view = std::make_unique<ProductionView>(fixture.context(), IntegrationService::shared(), toasts);
        view->model().productionImport().setCalls(fake.calls());
        view->resize(1200, 700);
        view->show();
        view->tabBar()->setCurrentIndex(2);
    }
    ProductionScreenModel& screen() { return view->model(); }
    // Null when no sheet is open and also when the open sheet is of another kind.
    ProductionImportPreviewView* preview() { return qobject_cast<ProductionImportPreviewView*>(view->presentedSheet()); }
    QString toastText() { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }
    // As "Import from Sheets" does once Google Sheets is connected; the
    // connection itself is the item bar's test.
    void load()
    {
        // The call returns before the read is done, so the loading flag is polled. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        screen().productionImport().loadProductionImport();
        ASSERT_TRUE(waitUntil([&] { return !screen().isLoadingProductionImport(); }));
    }
};

}

TEST_F(ProductionImportLaunchTest, LoadingShowsProgressThenOpensThePreviewOnTheGroups)
{
    fake.groups = {worksheet(u"Board"_s, 2)};
    QPushButton* button = view->itemBar()->importButton();
    screen().productionImport().loadProductionImport();
    // Checked before the event loop runs again: the flag, the progress bar and the emptied button
    // text must change within the call itself.
    EXPECT_TRUE(screen().isLoadingProductionImport());
    EXPECT_TRUE(view->itemBar()->importProgress()->isVisible());
    EXPECT_TRUE(button->text().isEmpty());
    // A second start while the first read runs is ignored.
    screen().productionImport().loadProductionImport();
    ASSERT_TRUE(waitUntil([&] { return preview() != nullptr; }));
    // Counts calls to the fake, so a second read would show even if its result were dropped.
    EXPECT_EQ(fake.fetches, 1);
    EXPECT_FALSE(view->itemBar()->importProgress()->isVisible());
    EXPECT_EQ(button->text(), u"Import from Sheets"_s);
    EXPECT_TRUE(screen().isShowing(ProductionScreenModel::Sheet::ProductionImport));
    EXPECT_EQ(preview()->countLabel()->text(), u"1 worksheet, 2 units found"_s);

    // Cancel keeps the groups, edits and all; the next load replaces them.
    preview()->model().toggleUnit(0, 0);
    preview()->cancelButton()->click();
    // The sheet goes away in a later turn of the event loop, so its closing is waited for.
    ASSERT_TRUE(waitUntil([&] { return view->presentedSheet() == nullptr; }));
    EXPECT_FALSE(screen().isShowing(ProductionScreenModel::Sheet::ProductionImport));
    EXPECT_FALSE(screen().productionImport().groups().value()[0].units[0].selected);
    fake.groups = {worksheet(u"Lamp"_s, 1), worksheet(u"Desk"_s, 1)};
    load();
    ASSERT_TRUE(preview());
    EXPECT_EQ(screen().productionImport().groups().value()[0].worksheetName, u"Lamp"_s);
}

TEST_F(ProductionImportLaunchTest, AFailedReadSaysWhyAndOpensNoSheet)
{
    fake.error = u"Production preview failed: The spreadsheet was not found"_s;
    load();
    EXPECT_EQ(view->presentedSheet(), nullptr);
    EXPECT_EQ(toastText(), u"Production preview failed: The spreadsheet was not found"_s);
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);
}

TEST_F(ProductionImportLaunchTest, TheServicesOwnFailureIsReportedRatherThanAnEmptyPreview)
{
    // Swaps the fake for the real calls. The old message is planted to show that the toast carries
    // this load's failure and not one left from before.
    view->model().productionImport().setCalls(ProductionImportCalls::shared());
    IntegrationService::shared().setErrorMessage(u"An old failure"_s);
    load();
    EXPECT_EQ(view->presentedSheet(), nullptr);
    // Without a sign-in the service has no token to read with, and says so.
    EXPECT_EQ(toastText(), u"Google requires authentication — please sign in first"_s);
    // The service is shared by the whole process, so the message is cleared for the tests that
    // follow.
    IntegrationService::shared().setErrorMessage(std::nullopt);
}

TEST_F(ProductionImportLaunchTest, ImportClosesTheSheetFirstAndReportsTheOutcome)
{
    fake.groups = {worksheet(u"Board"_s, 1)};
    load();
    ProductionImportPreviewView* sheet = preview();
    ASSERT_TRUE(sheet);
    sheet->model().setMatchedItem(0, sheet->model().allItems().first());
    // Clicking a disabled button does nothing, so the sheet is brought up to date with the match
    // before the click.
    sheet->refreshNow();
    sheet->importButton()->click();
    // No events have run since the click and the fake import takes at least 5 ms, so the sheet is
    // given up before the result is known.
    EXPECT_FALSE(screen().isShowing(ProductionScreenModel::Sheet::ProductionImport));
    ASSERT_TRUE(waitUntil([&] { return !toastText().isEmpty(); }));
    EXPECT_EQ(view->presentedSheet(), nullptr);
    ASSERT_EQ(fake.imports.size(), 1);
    EXPECT_TRUE(fake.imports[0][0].matchedItem);
    EXPECT_EQ(toastText(), u"Imported 1 unit"_s);
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Success);
    // The groups stay after the import.
    EXPECT_EQ(screen().productionImport().groups().value().size(), 1);
}

TEST_F(ProductionImportLaunchTest, OutcomesReadAsCountsOrJoinedErrors)
{
    // The number counts only on success; on failure the errors are joined with a comma, and an
    // empty list leaves nothing after the colon.
    const QList<std::pair<SyncResult, QString>> cases{
        {{u"Google Sheets"_s, true, 0, 3, {}, {}, {}}, u"Imported 3 units"_s},
        {{u"Google Sheets"_s, true, 0, 0, {}, {}, {}}, u"Imported 0 units"_s},
        {{u"Google Sheets"_s, false, 0, 0, {u"a"_s, u"b"_s}, {}, {}}, u"Import failed: a, b"_s},
        {{u"Google Sheets"_s, false, 0, 0, {}, {}, {}}, u"Import failed: "_s},
    };
    for (const auto& [result, text] : cases) {
        fake.result = result;
        // Groups from any reader go the same way.
        QCoro::waitFor(screen().productionImport().performProductionImport({worksheet(u"CSV"_s, 1)}));
        EXPECT_EQ(toastText(), text);
        EXPECT_EQ(toasts.currentToast()->style, result.success ? ToastStyle::Success : ToastStyle::Error);
    }
}

TEST_F(ProductionImportLaunchTest, AnImportOutlivesTheScreenThatStartedIt)
{
    fake.result = {u"Google Sheets"_s, true, 0, 2, {}, {}, {}};
    // A QCoro task starts at once and runs to its first pause, so the view is destroyed in the
    // middle of the import. The outcome can still be shown because the toasts belong to the test.
    QCoro::Task<> running = screen().productionImport().performProductionImport({worksheet(u"Board"_s, 2)});
    view.reset();
    QCoro::waitFor(std::move(running));
    EXPECT_EQ(toastText(), u"Imported 2 units"_s);
}

TEST_F(ProductionImportLaunchTest, ValuesTheImportCannotReadAreReportedByTheirFileRows)
{
    // Gives the L-1 rows an item to match, next to the B-1 item from SetUp.
    fixture.item(u"Lamp"_s, u"L-1"_s);
    // Rows 2 to 7 of the file; the units group by item, so the rows come
    // back out of file order.
    const QString file = u"Item SKU,Serial Number,Status,Manufactured Date\n"
                         u"B-1,S1,Sold,2025-03-01\n"
                         u"L-1,S2,broken-ish,03/01/2025\n"
                         u"B-1,S3,In Repair,yesterday\n"
                         u"L-1,S4,,\n"
                         u"B-1,S5,lost,1st of May\n"
                         u"NOPE,S6,lost,never\n"_s;
    auto items = fixture.context().fetch<QBInventoryItem>();
    ASSERT_TRUE(items);
    auto match = CSVService::matchProductionCSV(CSVService::parseCSV(file), std::nullopt,
                                                CSVService::productionItemKeys(items.value()));
    ASSERT_TRUE(match);
    QList<Group> groups = CSVService::productionGroups(std::move(match).value(), items.value());
    // One group for each of the two items and one for the unmatched NOPE row.
    ASSERT_EQ(groups.size(), 3);
    fake.result = {u"Google Sheets"_s, true, 0, 5, {}, {}, {}};
    // Rows 3 and 4 have one unreadable value each and row 6 has two, which makes four values in
    // three rows. By group the rows come as 2, 4, 6 and 3, 5, yet the message lists them in file
    // order and names row 6 once. The 5 is the fake's own count, not taken from the groups.
    QCoro::waitFor(screen().productionImport().performProductionImport(groups));
    // Row 7's item matched nothing, so it is not imported and not reported;
    // an empty status is none given.
    EXPECT_EQ(toastText(), u"Imported 5 units. 4 values could not be read and were not imported "
                           u"(rows 3, 4, 6)."_s);
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Success);

    // A unit the user left out is not imported, so its values go unreported.
    for (Group& group : groups) {
        // S5 is row 6, so leaving it out drops two of the four values. S6 stays selected but still
        // goes unreported, as its group has no item.
        for (IntegrationService::ProductionImportUnit& unit : group.units)
            unit.selected = unit.serialNumber != u"S5"_s;
    }
    fake.result = {u"Google Sheets"_s, true, 0, 4, {}, {}, {}};
    QCoro::waitFor(screen().productionImport().performProductionImport(groups));
    EXPECT_EQ(toastText(), u"Imported 4 units. 2 values could not be read and were not imported "
                           u"(rows 3, 4)."_s);
}
