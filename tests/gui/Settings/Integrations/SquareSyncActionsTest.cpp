/*
 * Drives the Square settings page through button clicks and direct model calls, then checks what
 * the page shows, what the store and the user defaults hold, and which toasts appear. The tests
 * share the fixture's store, service, sync manager, toasts and fake Square catalog, so an effect
 * made through one of them is read back through another. Loads and syncs finish later on the event
 * loop, so the tests wait for a visible sheet, a toast or a cleared loading flag before checking
 * the outcome. Faults and preview rows have to be set before the click or call that uses them.
 */
#include "DefaultLocale.h"
#include "GuiTestSupport.h"
#include "IntegrationPageFixture.h"
#include "StoreFiles.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSyncConfig.h"
#include "Platform/FixedClock.h"
#include "Views/Settings/Integrations/ImportSelectionModel.h"
#include "Views/Settings/Integrations/ImportSelectionSheet.h"
#include "Views/Settings/Integrations/ImportSelectionSection.h"
#include "Views/Settings/Integrations/LastSyncSection.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"
#include "Views/Settings/Integrations/SquareSettingsModel.h"
#include "Views/Settings/Integrations/SquareSettingsView.h"
#include "Views/Settings/Integrations/SyncActionsSection.h"
#include "Views/Settings/Integrations/SyncFieldsSection.h"
#include "Views/Shared/ImportPreviewModel.h"
#include "Views/Shared/ImportPreviewView.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>

#include <qcorotimer.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

// 1 March 2026, 09:00 UTC.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'772'355'600, Qt::UTC);

// Derives every identifier from the one id, so "A" gives the SKU "A-SKU", the item "ITEM-A" and
// the variation "VAR-A", and two rows clash only if their ids do. The selected flag is the tick
// the row starts with in the preview.
ImportPreviewItem squareRow(const QString& id, const QString& name, bool selected)
{
    ImportPreviewItem row;
    row.id = id;
    row.name = name;
    row.sku = id + u"-SKU"_s;
    row.quantity = 4;
    row.source = u"square"_s;
    row.selected = selected;
    row.squareCatalogItemId = u"ITEM-"_s + id;
    row.squareVariationId = u"VAR-"_s + id;
    return row;
}

class SquareSyncActionsTest : public ::testing::Test, protected IntegrationPageFixture {
protected:
    // A failed sign-in ends the set-up at once, and gtest then skips the test body. The status
    // answer and the model container are in place before a test opens its page.
    void SetUp() override
    {
        ASSERT_TRUE(signIn());
        answerStatus(true);
        service.setModelContainer(&store.container());
    }

    // Opens the page with a preview loader that returns the fixture's rows instead of asking
    // Square. The loader reads the preview member after its delay, so rows assigned between two
    // pulls show up in the next one. It captures the fixture, which therefore has to outlive the
    // page.
    std::unique_ptr<SquareSettingsView> openPage()
    {
        auto page = std::make_unique<SquareSettingsView>(store.context(), service, syncManager, toasts);
        page->model().syncActions().setPreviewLoader([this]() -> QCoro::Task<QList<ImportPreviewItem>> {
            ++previewLoads;
            // The delay keeps the loading state up long enough for a test to check it right after
            // the click.
            co_await QCoro::sleepFor(std::chrono::milliseconds(30));
            // A copy: QCoro moves from what it is handed.
            co_return QList<ImportPreviewItem>(preview);
        });
        page->resize(900, 900);
        page->show();
        // Waits out the status refresh, so a test starts on a settled page. It has to be EXPECT,
        // because gtest's ASSERT macros return without a value and this method returns the page.
        EXPECT_TRUE(waitUntil([&] { return !page->model().isRefreshingStatus(); }));
        return page;
    }

    // Returns the preview sheet now on screen, or null if there is none. Hidden sheets can still
    // be children of the page, so visibility decides, not existence. Tests wait on non-null for
    // opening and on null for closing.
    static ImportPreviewView* previewSheet(const SquareSettingsView& page)
    {
        for (ImportPreviewView* sheet : page.findChildren<ImportPreviewView*>()) {
            if (sheet->isVisible())
                return sheet;
        }
        return nullptr;
    }

    // Works like previewSheet() for the import selection. The pointer is good for the opening it
    // was found in, so it is looked up again after the sheet is reopened.
    static ImportSelectionSheet* selectionSheet(const SquareSettingsView& page)
    {
        for (ImportSelectionSheet* sheet : page.findChildren<ImportSelectionSheet*>()) {
            if (sheet->isVisible())
                return sheet;
        }
        return nullptr;
    }

    // Starts empty, so a pull made before a test fills it opens the sheet on no rows.
    QList<ImportPreviewItem> preview;
    int previewLoads = 0;
};

}

TEST_F(SquareSyncActionsTest, ASyncElsewhereDisablesBothButtonsAndAPushThatStillGetsThroughIsToasted)
{
    std::unique_ptr<SquareSettingsView> page = openPage();
    SyncActionsSection* actions = page->sections().syncActions;
    EXPECT_TRUE(actions->pushButton()->isEnabled());
    EXPECT_FALSE(actions->activity()->isVisibleTo(page.get()));

    // Holding the manager puts it in the syncing state without running a sync, and the state lasts
    // until release() is called below.
    SyncHold elsewhere = syncManager.takeHold();
    EXPECT_FALSE(actions->pushButton()->isEnabled());
    EXPECT_FALSE(actions->pullButton()->isEnabled());
    EXPECT_TRUE(actions->activity()->isVisibleTo(page.get()));
    // The activity row serves both a running sync and a loading preview; the separate label
    // belongs to the preview alone.
    EXPECT_FALSE(actions->loadingPreviewLabel()->isVisibleTo(page.get()));

    // Goes through the model because click() does nothing on a disabled button. This is the path
    // of a push that starts although the manager is already held.
    page->model().syncActions().push();
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));
    EXPECT_EQ(*toasts.currentToast(), (ToastMessage{u"Square sync failed: Sync already in progress"_s,
                                                    u"xmark.circle.fill"_s, ToastStyle::Error}));
    const QBSyncConfig* row = IntegrationService::syncConfigRow(u"square"_s, store.context());
    ASSERT_TRUE(row) << "the settings are stored before the sync";
    EXPECT_TRUE(row->isConnected());

    elsewhere.release();
    EXPECT_TRUE(actions->pushButton()->isEnabled());
    EXPECT_FALSE(actions->activity()->isVisibleTo(page.get()));
}

TEST_F(SquareSyncActionsTest, PushAndPullReachTheSquareCatalogThroughTheSyncManager)
{
    for (const QString& sku : {u"W-1"_s, u"W-2"_s}) {
        QBInventoryItem* item = store.context().create<QBInventoryItem>(u"Widget "_s + sku, sku, 3, Decimal(1), 0, 0);
        item->setSyncToSquare(true);
        item->setSalePrice(Decimal(12));
    }
    ASSERT_TRUE(store.context().save().ok());
    // Built by hand and not through openPage(), which would replace the preview loader. The pull
    // at the end has to read the catalog that the push filled.
    auto page = std::make_unique<SquareSettingsView>(store.context(), service, syncManager, toasts);
    page->show();
    ASSERT_TRUE(waitUntil([&] { return !page->model().isRefreshingStatus(); }));
    QList<bool> syncing;
    // Records each change of the busy state, so two complete runs give true, false, true, false. A
    // run that never let go would leave out a false.
    QObject::connect(&syncManager, &SyncManager::isSyncingChanged, [&](bool busy) { syncing.append(busy); });
    QList<ToastMessage> shown;
    QObject::connect(&toasts, &ToastManager::currentToastChanged, [&] {
        // The signal can also come when no toast is current. Skipping that case keeps the optional
        // from being read empty and makes shown.size() a count of real messages.
        if (toasts.currentToast())
            shown.append(*toasts.currentToast());
    });

    // The refusal is spent by the first push: the second one succeeds with nothing reset in
    // between.
    square.fail(FakeSquare::Endpoint::CatalogUpsert,
                {FakeSquare::Fault::Kind::Refused, {}, 400,
                 R"({"errors":[{"category":"INVALID_REQUEST_ERROR","code":"INVALID_VALUE","detail":"bad"}]})"});
    page->model().syncActions().push();
    ASSERT_TRUE(waitUntil([&] { return shown.size() == 1; }));
    EXPECT_EQ(shown[0].style, ToastStyle::Error);
    EXPECT_EQ(shown[0].icon, u"xmark.circle.fill"_s);
    // Only the start is compared, since the message carries further detail after the status code.
    EXPECT_TRUE(shown[0].message.startsWith(u"Square sync failed: Push failed: Create catalog item failed: HTTP 400"_s))
        << shown[0].message.toStdString();
    EXPECT_EQ(page->sections().lastSync->resultSymbol(), u"xmark.circle.fill"_s);

    page->model().syncActions().push();
    ASSERT_TRUE(waitUntil([&] { return shown.size() == 2; }));
    // No location is chosen, so the items went without their counts, and the run says so.
    EXPECT_EQ(shown[1].message, u"Square: 2 pushed (1 warning)"_s);
    EXPECT_EQ(shown[1].style, ToastStyle::Success);
    EXPECT_EQ(syncing, (QList<bool>{true, false, true, false})) << "each run holds the manager for its length";
    EXPECT_EQ(page->sections().lastSync->resultSymbol(), u"checkmark.circle.fill"_s);

    page->sections().syncActions->pullButton()->click();
    ASSERT_TRUE(waitUntil([&] { return previewSheet(*page) != nullptr; }));
    QStringList skus;
    for (const ImportPreviewItem& row : previewSheet(*page)->model().items())
        skus.append(row.sku);
    EXPECT_EQ(skus, (QStringList{u"W-1"_s, u"W-2"_s})) << "the catalog the push made, read back";
}

TEST_F(SquareSyncActionsTest, AFailedSaveSaysWhyKeepsTheChoiceAndStartsNoPush)
{
    std::unique_ptr<SquareSettingsView> page = openPage();
    QCheckBox* price = page->sections().syncFields->priceSwitch();
    // Writes are blocked after the page has opened, so the first save to fail is the one the
    // switch triggers.
    StoreFiles::failWrites(store.path(), u"QBSyncConfig"_s);
    // The click saves at once, which is why the toast is checked with no wait.
    price->click();
    ASSERT_TRUE(toasts.currentToast().has_value());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);
    EXPECT_FALSE(price->isChecked()) << "the user's choice stays on the page";
    EXPECT_FALSE(IntegrationService::syncConfigRow(u"square"_s, store.context())) << "the new row is taken back";

    page->model().syncActions().push();
    // That nothing happens can't be waited for with a condition, so a fixed pause gives a wrongly
    // started push time to replace the toast.
    QTest::qWait(50);
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s)) << "no sync ran";

    StoreFiles::allowWrites(store.path(), u"QBSyncConfig"_s);
    // One click on another switch stores the whole set of choices. The price choice that failed to
    // save earlier goes in with it, so both fields read false.
    page->sections().syncFields->quantitySwitch()->click();
    const QBSyncConfig* row = IntegrationService::syncConfigRow(u"square"_s, store.context());
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->syncPrice());
    EXPECT_FALSE(row->syncQuantity());
}

TEST_F(SquareSyncActionsTest, TheLastResultShowsItsSummaryAndEachWarningInOrder)
{
    std::unique_ptr<SquareSettingsView> page = openPage();
    LastSyncSection* last = page->sections().lastSync;
    EXPECT_TRUE(last->resultSymbol().isEmpty());
    EXPECT_FALSE(last->summaryLabel()->isVisibleTo(page.get()));

    // Setting the result directly updates the section with no sync run, and the section follows
    // the change immediately.
    syncManager.setLastSquareResult(SyncResult::failure(u"Square"_s, u"Invalid location"_s));
    EXPECT_EQ(last->resultSymbol(), u"xmark.circle.fill"_s);
    EXPECT_EQ(last->summaryLabel()->text(), u"Square sync failed: Invalid location"_s);
    EXPECT_TRUE(last->warningTexts().isEmpty()) << "errors get no rows of their own";

    // A success with warnings keeps the check mark; the warnings only add a count to the summary.
    // Three give "(3 warnings)", while a single one reads "(1 warning)".
    SyncResult warned{u"Square"_s, true, 2, 0, {}, {u"first"_s, u"second"_s, u"third"_s}, kNow};
    syncManager.setLastSquareResult(warned);
    EXPECT_EQ(last->resultSymbol(), u"checkmark.circle.fill"_s);
    EXPECT_EQ(last->summaryLabel()->text(), u"Square: 2 pushed (3 warnings)"_s);
    EXPECT_EQ(last->warningTexts(), (QStringList{u"first"_s, u"second"_s, u"third"_s}));
}

TEST_F(SquareSyncActionsTest, PullOpensTheSheetEvenEmptyCancelKeepsTheRowsAndImportTakesTheTickedOnes)
{
    std::unique_ptr<SquareSettingsView> page = openPage();
    SyncActionsSection* actions = page->sections().syncActions;
    actions->pullButton()->click();
    // Checked straight after the click, while the loader is still in its 30 ms delay.
    EXPECT_TRUE(actions->loadingPreviewLabel()->isVisibleTo(page.get()));
    EXPECT_FALSE(actions->pullButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return previewSheet(*page) != nullptr; })) << "opened on no rows";
    EXPECT_FALSE(actions->loadingPreviewLabel()->isVisibleTo(page.get()));
    previewSheet(*page)->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return previewSheet(*page) == nullptr; }));

    // Just Anvil is ticked, so the import further down must create one item and leave Bellows out.
    preview = {squareRow(u"A"_s, u"Anvil"_s, true), squareRow(u"B"_s, u"Bellows"_s, false)};
    actions->pullButton()->click();
    ASSERT_TRUE(waitUntil([&] { return previewSheet(*page) != nullptr; }));
    previewSheet(*page)->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return previewSheet(*page) == nullptr; }));
    EXPECT_EQ(page->model().syncActions().previewItems().size(), 2) << "cancel keeps the rows";

    actions->pullButton()->click();
    ASSERT_TRUE(waitUntil([&] { return previewSheet(*page) != nullptr; }));
    previewSheet(*page)->importButton()->click();
    ASSERT_TRUE(waitUntil([&] { return previewSheet(*page) == nullptr; }));
    // The toast gets its own wait, because the closed sheet alone does not show that the import
    // has finished.
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Success) << toasts.currentToast()->message.toStdString();
    EXPECT_EQ(toasts.currentToast()->message, u"Square: 1 pulled"_s);
    const QList<QBInventoryItem*> items = store.context().fetch(FetchDescriptor<QBInventoryItem>()).value();
    ASSERT_EQ(items.size(), 1) << "only the ticked row";
    EXPECT_EQ(items[0]->name(), u"Anvil"_s);
    // One load per pull: the rows kept after a cancel do not spare the next pull its own load.
    EXPECT_EQ(previewLoads, 3);
}

TEST_F(SquareSyncActionsTest, TheLastPushAndPullReadAsTheStatusBarWordsThem)
{
    // Both objects have to live as long as the pages, since the wording depends on the locale and
    // on the current time. With the clock at 09:00 on 1 March, a push at 06:00 reads "3 hours ago"
    // and a pull at 09:00 on 28 February reads "yesterday".
    const DefaultLocale english(u"en_US"_s);
    const FixedClock clock(kNow);
    {
        // The inner scope destroys this page before the row is stored, so the second page reads
        // the times as it opens.
        std::unique_ptr<SquareSettingsView> page = openPage();
        LastSyncSection* last = page->sections().lastSync;
        EXPECT_FALSE(last->lastPushLabel()->isVisibleTo(page.get()));
        EXPECT_FALSE(last->lastPullLabel()->isVisibleTo(page.get()));
        EXPECT_TRUE(last->resultSymbol().isEmpty()) << "the section is empty";
    }
    auto* row = store.context().create<QBSyncConfig>(u"square"_s);
    row->setLastPushAt(kNow.addSecs(-3 * 3600));
    row->setLastPullAt(kNow.addDays(-1));
    ASSERT_TRUE(store.context().save());
    std::unique_ptr<SquareSettingsView> page = openPage();
    EXPECT_EQ(page->sections().lastSync->lastPushLabel()->text(), u"Last push: 3 hours ago"_s);
    EXPECT_EQ(page->sections().lastSync->lastPullLabel()->text(), u"Last pull: yesterday"_s);
}

TEST_F(SquareSyncActionsTest, TheImportSelectionCountsSearchesAndStoresTheExcludedItems)
{
    const QString widget = square.addItem({{}, u"Widget"_s, {}, {{{}, u"Regular"_s, u"W-100"_s, {}, 500}}});
    const QString gadget = square.addItem({{}, u"Gadget"_s, {}, {{{}, u"Regular"_s, u"G-1"_s, {}, 700}}});
    square.addItem({{}, u"Sprocket"_s, {}, {}});
    // One exclusion matches a listed item and the other, "GONE", matches none. The count goes by
    // listed items: three less Gadget gives "2 included", not one.
    service.updateExclusions(u"square"_s, {{gadget, u"Gadget (G-1)"_s}, {u"GONE"_s, u"Gone"_s}});
    std::unique_ptr<SquareSettingsView> page = openPage();

    page->sections().importSelection->manageButton()->click();
    ASSERT_TRUE(waitUntil([&] { return selectionSheet(*page) != nullptr; }));
    ImportSelectionSheet* sheet = selectionSheet(*page);
    EXPECT_GE(sheet->minimumWidth(), 450);
    EXPECT_GE(sheet->minimumHeight(), 500);
    EXPECT_EQ(sheet->windowTitle(), u"Square Import Selection"_s);
    EXPECT_EQ(sheet->searchField()->placeholderText(), u"Search items..."_s);
    // The sheet opens before its items arrive, so the counts and rows are checked only once the
    // rows page is up.
    ASSERT_TRUE(waitUntil([&] { return sheet->currentContent() == sheet->rowsPage(); }));
    EXPECT_EQ(sheet->itemCountLabel()->text(), u"3 items on Square"_s);
    EXPECT_EQ(sheet->includedLabel()->text(), u"2 included"_s);
    EXPECT_TRUE(sheet->includedIsAccented());
    // The same model pointer serves before and after the search, so its row count follows the
    // filter. Rows come in the order the items were added, which puts Gadget at index 1.
    QAbstractItemModel* rows = sheet->rowList()->model();
    ASSERT_EQ(rows->rowCount(), 3);
    EXPECT_EQ(rows->index(1, 0).data().toString(), u"Gadget (G-1)\nNot imported"_s);
    EXPECT_EQ(rows->index(1, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    EXPECT_EQ(rows->index(0, 0).data().toString(), u"Widget (W-100)"_s);

    sheet->selectAllButton()->click();
    EXPECT_EQ(sheet->includedLabel()->text(), u"3 included"_s);
    // The accent marks a partial selection here: it is on at 2 of 3 and off once all 3 are
    // included.
    EXPECT_FALSE(sheet->includedIsAccented());

    // Lower-case text finds "W-100", so the search ignores case and covers the SKU as well as the
    // name.
    sheet->searchField()->setText(u"w-100"_s);
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(rows->index(0, 0).data(Qt::AccessibleTextRole).toString(), u"Widget (W-100)"_s);
    sheet->deselectAllButton()->click();
    EXPECT_EQ(sheet->includedLabel()->text(), u"0 included"_s) << "hidden rows change too";
    sheet->selectAllButton()->click();

    sheet->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return selectionSheet(*page) == nullptr; }));
    // An empty list means nothing is excluded. Gadget was ticked again, and the "GONE" entry,
    // which no listed item matches, does not survive the save.
    EXPECT_EQ(UserDefaults::store().value(u"direct.square.exclusions"_s).toByteArray(), "[]");
    EXPECT_EQ(*toasts.currentToast(),
              (ToastMessage{u"Import selection updated"_s, u"checkmark.circle.fill"_s, ToastStyle::Success}));
    EXPECT_EQ(page->model().importSelection().search(), u"w-100"_s) << "the search stays for the next opening";
    Q_UNUSED(widget);
}

TEST_F(SquareSyncActionsTest, AFailedListingIsSaidAndCannotReplaceTheStoredSelection)
{
    square.addItem({{}, u"Widget"_s, {}, {}});
    service.updateExclusions(u"square"_s, {{u"KEPT"_s, u"Kept"_s}});
    // Kept as raw bytes, so the later comparison shows that the stored value was not rewritten in
    // any form.
    const QByteArray stored = UserDefaults::store().value(u"direct.square.exclusions"_s).toByteArray();
    // Refuses the first listing only; the reopened sheet further down loads its rows without the
    // fault being cleared.
    square.fail(FakeSquare::Endpoint::CatalogList,
                {FakeSquare::Fault::Kind::Refused, {}, 403, R"({"errors":[{"category":"AUTHENTICATION_ERROR","code":"FORBIDDEN"}]})"});
    std::unique_ptr<SquareSettingsView> page = openPage();

    page->sections().importSelection->manageButton()->click();
    ASSERT_TRUE(waitUntil([&] { return selectionSheet(*page) != nullptr; }));
    ImportSelectionSheet* sheet = selectionSheet(*page);
    EXPECT_FALSE(sheet->saveButton()->isEnabled()) << "not while the items load";
    // Waits on the loading flag, because a failed listing never reaches the rows page.
    ASSERT_TRUE(waitUntil([&] { return !page->model().importSelection().isLoading(); }));
    EXPECT_EQ(sheet->emptyLabel()->text(), u"Could not load items from Square"_s);
    EXPECT_TRUE(sheet->emptyLabel()->isVisibleTo(sheet));
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    // Calls the model past the disabled button, so the model itself has to refuse. Saving with no
    // items loaded would otherwise lose the "KEPT" exclusion.
    page->model().importSelection().save();
    EXPECT_EQ(UserDefaults::store().value(u"direct.square.exclusions"_s).toByteArray(), stored);

    sheet->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return selectionSheet(*page) == nullptr; }));
    page->sections().importSelection->manageButton()->click();
    ASSERT_TRUE(waitUntil([&] { return selectionSheet(*page) != nullptr; }));
    sheet = selectionSheet(*page);
    ASSERT_TRUE(waitUntil([&] { return !page->model().importSelection().isLoading(); }));
    EXPECT_EQ(sheet->currentContent(), sheet->rowsPage()) << "the next listing works";
    EXPECT_TRUE(sheet->saveButton()->isEnabled());
}
