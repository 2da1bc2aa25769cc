/*
 * Checks the sheet where a user settles sync conflicts, at two depths. The ConflictResolutionSheet
 * tests bind it to a plain list through BoundConflictSheet: the sheet reads the list by one
 * callback, writes choices back by another, and hands over the result on Apply. The
 * PendingConflictsSheetTest fixture instead makes a real conflict in a store and opens the sheet
 * in its dialog, where choices go to the sync service's queue and the sync manager is held while
 * the dialog is open. Its tests follow a conflict through cancelling, a failed save and a
 * successful retry.
 */
#include "CategoryLog.h"
#include "DefaultLocale.h"
#include "DeviceKeychain.h"
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCategory.h"
#include "Platform/FixedClock.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Sync/Wire/CloudServerChange.h"
#include "Views/Shared/ConflictResolutionSheet.h"
#include "Views/Shared/PendingConflictsSheet.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <QCoroTask>

using namespace GuiTestSupport;
using namespace Qt::StringLiterals;

namespace {

// Makes an unresolved conflict whose server side is one minute newer. The server id is the same
// for each call, so conflicts in one list are told apart by their fresh id. baseData and
// linkedNames stay unset; a test that needs a three-way merge or readable links fills them in
// itself.
SyncConflictDetail sheetConflict(const char* entity, QMap<QString, QString> local, QMap<QString, QString> server,
                                 const char* name = "Widget")
{
    SyncConflictDetail detail;
    detail.id = QUuid::createUuid();
    detail.entity = QString::fromLatin1(entity);
    detail.serverId = u"SRV-1"_s;
    detail.displayName = QString::fromLatin1(name);
    detail.localData = std::move(local);
    detail.serverData = std::move(server);
    // Local time keeps the expected "3:42 PM" true in whatever time zone the test runs.
    detail.localModified = QDateTime(QDate(2025, 3, 5), QTime(15, 42), Qt::LocalTime);
    detail.serverModified = detail.localModified.addSecs(60);
    return detail;
}

// The sheet over a plain list, as a presenter binds it.
struct BoundConflictSheet {
    // The four callbacks are, in order: read the list, write the changed list, take the resolved
    // list on Apply, and cancel. They capture this, so the struct must not move while the sheet
    // lives.
    explicit BoundConflictSheet(QList<SyncConflictDetail> initial)
        : list(std::move(initial))
        , sheet([this] { return list; },
                [this](const QList<SyncConflictDetail>& written) {
                    // The sheet passes back the full list and not one conflict, so it replaces the
                    // old one. The counter tells how often that happened.
                    list = written;
                    ++writes;
                },
                [this](const QList<SyncConflictDetail>& resolved) { handedBack.append(resolved); },
                [this] { ++cancels; })
    {
    }

    // Every cell of the field table, header included, by row.
    QList<QStringList> table() const
    {
        const QAbstractItemModel* model = sheet.fieldTable()->model();
        // Starts with one empty row for the headers, so a table without differing fields has size
        // 1, not 0.
        QList<QStringList> cells{QStringList()};
        for (int column = 0; column < model->columnCount(); ++column)
            cells[0].append(model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < model->rowCount(); ++row) {
            cells.append(QStringList());
            for (int column = 0; column < model->columnCount(); ++column)
                cells.last().append(model->index(row, column).data().toString());
        }
        return cells;
    }

    // The list and counters come before the sheet, because its callbacks use them: they are ready
    // when it is built and still there when it is destroyed.
    QList<SyncConflictDetail> list;
    int writes = 0;
    QList<QList<SyncConflictDetail>> handedBack;
    int cancels = 0;
    ConflictResolutionSheet sheet;
};

// Reduces conflicts to their choices, so that a full list can be compared in one line, in list
// order.
QList<ConflictResolution::Kind> resolutionKinds(const QList<SyncConflictDetail>& conflicts)
{
    QList<ConflictResolution::Kind> found;
    for (const SyncConflictDetail& conflict : conflicts)
        found.append(conflict.resolution.kind());
    return found;
}

}

TEST(ConflictResolutionSheet, AnEmptyListHasNothingToResolveAndAppliesAtOnce)
{
    BoundConflictSheet bound({});
    bound.sheet.show();

    EXPECT_EQ(bound.sheet.countLine()->text(), u"0 conflicts detected"_s);
    EXPECT_TRUE(bound.sheet.emptyState()->isVisible());
    const QList<QLabel*> labels = bound.sheet.emptyState()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(),
                            [](const QLabel* label) { return label->text() == u"No conflicts to resolve"_s; }));
    EXPECT_EQ(bound.sheet.resolvedLine()->text(), u"0/0 resolved"_s);
    // The bulk actions go conflict by conflict, so with none in the list they write nothing.
    bound.sheet.keepAllLocalAction()->trigger();
    bound.sheet.keepAllServerAction()->trigger();
    EXPECT_EQ(bound.writes, 0);
    // Zero of zero counts as fully resolved: Apply is enabled and hands back an empty list.
    ASSERT_TRUE(bound.sheet.applyButton()->isEnabled());
    bound.sheet.applyButton()->click();
    ASSERT_EQ(bound.handedBack.size(), 1);
    EXPECT_TRUE(bound.handedBack[0].isEmpty());
    EXPECT_GE(bound.sheet.minimumWidth(), 600);
    EXPECT_GE(bound.sheet.minimumHeight(), 500);
}

TEST(ConflictResolutionSheet, ShowsTheDifferingFieldsOfTheChosenConflict)
{
    // Month name, AM/PM and the dollar format depend on the locale, so it is fixed for this test.
    DefaultLocale english(u"en_US"_s);
    // Sixty characters is the longest value shown whole. The 61-character one is cut to é, 56 y's
    // and three dots: 1 + 56 + 3 = 60.
    const QString sixty(60, u'x');
    const QString sixtyOne = u"é"_s + QString(60, u'y');
    // The sku and name agree on both sides and must drop out of the table. The location exists
    // here alone and unit_cost on the server alone, so each shows a dash on the other side. The
    // second conflict has no difference at all.
    BoundConflictSheet bound({sheetConflict("inventory_items",
                                    {{u"item_description"_s, sixty}, {u"location"_s, u"A1"_s}, {u"sku"_s, u"S"_s},
                                     {u"name"_s, u"Same"_s}},
                                    {{u"item_description"_s, sixtyOne}, {u"unit_cost"_s, u"2.5"_s},
                                     {u"sku"_s, u"S"_s}, {u"name"_s, u"Same"_s}}),
                      sheetConflict("work_orders", {{u"title"_s, u"Fix"_s}}, {{u"title"_s, u"Fix"_s}}, "Fix")});
    bound.sheet.show();

    EXPECT_EQ(bound.sheet.countLine()->text(), u"2 conflicts detected"_s);
    ASSERT_EQ(bound.sheet.chips().size(), 2);
    EXPECT_EQ(bound.sheet.chips()[1]->text(), u"Fix"_s);
    EXPECT_EQ(bound.sheet.entityTitle()->text(), u"Item"_s);
    // Newer locale data puts a narrow no-break space (U+202F) before AM and PM. Turning it into a
    // plain space lets the test pass with old and new data alike.
    EXPECT_EQ(bound.sheet.modifiedLine()->text().replace(QChar(0x202F), u' '), u"Modified: Mar 5, 3:42 PM"_s);
    EXPECT_EQ(bound.table(),
              (QList<QStringList>{{u"Field"_s, u"Local"_s, u"Server"_s},
                                  {u"Description"_s, sixty, u"é"_s + QString(56, u'y') + u"..."_s},
                                  {u"Location"_s, u"A1"_s, u"—"_s},
                                  {u"Unit Cost"_s, u"—"_s, u"$2.50"_s}}));

    // A choice goes to the conflict whose chip is selected. Choosing local, switching chip and
    // choosing server must leave the first choice alone.
    bound.sheet.keepLocalButton()->click();
    bound.sheet.chips()[1]->click();
    EXPECT_EQ(bound.sheet.entityTitle()->text(), u"Work order"_s);
    EXPECT_EQ(bound.table().size(), 1) << "the header alone when both sides agree";
    bound.sheet.keepServerButton()->click();
    EXPECT_EQ(resolutionKinds(bound.list), (QList{ConflictResolution::Kind::KeepLocal, ConflictResolution::Kind::KeepServer}));
}

TEST(ConflictResolutionSheet, ShowsValuesAsTheUserReadsThemAndMergesOnlyWhatTheServerChanged)
{
    DefaultLocale english(u"en_US"_s);
    // The common ancestor of both sides. Below, the local copy changes reorder_point and
    // is_serialized, and the server changes sale_price and category_id, so no field is changed by
    // both.
    const QMap<QString, QString> base{{u"name"_s, u"Bolt"_s}, {u"reorder_point"_s, u"0"_s},
                                      {u"sale_price"_s, u""_s}, {u"category_id"_s, u"cat-1"_s},
                                      {u"is_serialized"_s, u"false"_s}};
    QMap<QString, QString> local = base;
    local[u"reorder_point"_s] = u"4"_s;
    local[u"is_serialized"_s] = u"true"_s;
    QMap<QString, QString> server = base;
    server[u"sale_price"_s] = u"12.5"_s;
    server[u"category_id"_s] = u"cat-2"_s;
    SyncConflictDetail conflict = sheetConflict("inventory_items", local, server, "Bolt");
    // Having a base makes the merge three-way: it can tell a field the server changed from one it
    // merely still holds.
    conflict.baseData = base;
    // Links are stored as ids and shown by name: the table reads Hardware where the merged data
    // keeps cat-2.
    conflict.linkedNames = {{u"cat-1"_s, u"Fasteners"_s}, {u"cat-2"_s, u"Hardware"_s}};
    BoundConflictSheet bound({conflict});
    bound.sheet.show();

    // Rows follow the stored keys, not the labels: is_serialized comes before reorder_point, so
    // Serialized stands above Reorder Point. The name is equal on both sides and gets no row.
    EXPECT_EQ(bound.table(), (QList<QStringList>{{u"Field"_s, u"Local"_s, u"Server"_s},
                                                 {u"Category"_s, u"Fasteners"_s, u"Hardware"_s},
                                                 {u"Serialized"_s, u"Yes"_s, u"No"_s},
                                                 {u"Reorder Point"_s, u"4"_s, u"0"_s},
                                                 {u"Sale Price"_s, u"—"_s, u"$12.50"_s}}));

    bound.sheet.mergeButton()->click();
    ASSERT_EQ(bound.list[0].resolution.kind(), ConflictResolution::Kind::Merge);
    const QMap<QString, QString> merged = bound.list[0].resolution.mergedData();
    // The base has 0, this side 4 and the server 0. As the server left the field alone, 4 stays;
    // simply laying the server's values over the local ones would have put 0 back.
    EXPECT_EQ(merged.value(u"reorder_point"_s), u"4"_s) << "changed here alone";
    EXPECT_EQ(merged.value(u"is_serialized"_s), u"true"_s);
    EXPECT_EQ(merged.value(u"sale_price"_s), u"12.5"_s) << "changed on the server";
    EXPECT_EQ(merged.value(u"category_id"_s), u"cat-2"_s);
    EXPECT_EQ(merged.value(u"name"_s), u"Bolt"_s);
}

TEST(ConflictResolutionSheet, MergeOverlaysTheServerAndALaterChoiceReplacesIt)
{
    // No base is set here, so the merge lays the server's values over the local ones: name goes
    // from A to B, sku is kept from this side, and qty comes in from the server.
    BoundConflictSheet bound({sheetConflict("inventory_items", {{u"name"_s, u"A"_s}, {u"sku"_s, u"1"_s}},
                                    {{u"name"_s, u"B"_s}, {u"qty"_s, u"2"_s}})});
    bound.sheet.show();
    EXPECT_EQ(bound.sheet.countLine()->text(), u"1 conflict detected"_s);
    // Apply stays off until the last conflict has a choice.
    EXPECT_FALSE(bound.sheet.applyButton()->isEnabled());

    bound.sheet.mergeButton()->click();
    ASSERT_EQ(bound.list[0].resolution.kind(), ConflictResolution::Kind::Merge);
    EXPECT_EQ(bound.list[0].resolution.mergedData(),
              (QMap<QString, QString>{{u"name"_s, u"B"_s}, {u"sku"_s, u"1"_s}, {u"qty"_s, u"2"_s}}));
    EXPECT_TRUE(bound.sheet.model().isMerge(0));
    EXPECT_EQ(bound.sheet.resolvedLine()->text(), u"1/1 resolved"_s);

    // A new choice replaces the whole resolution, merged data included, so no stale merge result
    // stays behind.
    bound.sheet.keepServerButton()->click();
    EXPECT_EQ(bound.list[0].resolution.kind(), ConflictResolution::Kind::KeepServer);
    EXPECT_TRUE(bound.list[0].resolution.mergedData().isEmpty());
    EXPECT_TRUE(bound.sheet.applyButton()->isEnabled());
}

TEST(ConflictResolutionSheet, BulkChoicesWriteOncePerConflict)
{
    BoundConflictSheet bound({sheetConflict("categories", {{u"name"_s, u"A"_s}}, {{u"name"_s, u"B"_s}}),
                      sheetConflict("categories", {{u"name"_s, u"C"_s}}, {{u"name"_s, u"D"_s}}),
                      sheetConflict("categories", {{u"name"_s, u"E"_s}}, {{u"name"_s, u"F"_s}})});
    bound.sheet.show();
    // Resolves the first conflict by hand, so that the bulk action meets one settled and two open
    // conflicts.
    bound.sheet.mergeButton()->click();
    EXPECT_EQ(bound.sheet.resolvedLine()->text(), u"1/3 resolved"_s);
    EXPECT_FALSE(bound.sheet.applyButton()->isEnabled());
    // The merge click has already written the list, so the count starts again before the bulk
    // action.
    bound.writes = 0;

    // Overwrites the earlier merge too. Three conflicts give three writes, not one write for the
    // lot.
    bound.sheet.keepAllServerAction()->trigger();

    EXPECT_EQ(bound.writes, 3);
    EXPECT_EQ(resolutionKinds(bound.list), QList<ConflictResolution::Kind>(3, ConflictResolution::Kind::KeepServer));
    EXPECT_EQ(bound.sheet.resolvedLine()->text(), u"3/3 resolved"_s);
    ASSERT_TRUE(bound.sheet.applyButton()->isEnabled());
    bound.sheet.keepAllLocalAction()->trigger();
    EXPECT_EQ(resolutionKinds(bound.list), QList<ConflictResolution::Kind>(3, ConflictResolution::Kind::KeepLocal));
    bound.sheet.applyButton()->click();
    ASSERT_EQ(bound.handedBack.size(), 1);
    EXPECT_EQ(resolutionKinds(bound.handedBack[0]), resolutionKinds(bound.list));
    // Apply did not shut the sheet down: Cancel still reaches its callback afterwards.
    bound.sheet.cancelButton()->click();
    EXPECT_EQ(bound.cancels, 1);
}

TEST(ConflictResolutionSheet, NeverShowsTheEmailKeyOfAProfile)
{
    BoundConflictSheet bound({sheetConflict("business_settings", {{u"business_name"_s, u"Mine"_s}},
                                    {{u"business_name"_s, u"Acme <b>"_s}, {u"resend_api_key"_s, u"re_secret"_s}},
                                    "<i>SRV-1</i>")});
    bound.sheet.show();

    // Gathers what a user could read from labels, buttons and table cells, so that the key is
    // found wherever it might turn up.
    QStringList shown;
    for (const QLabel* label : bound.sheet.findChildren<QLabel*>()) {
        shown.append(label->text());
        if (!label->text().isEmpty()) {
            // Names and values come from the server and may hold markup. Plain text shows it
            // letter by letter, where Qt's automatic format could render it as rich text. Labels
            // without text are passed over.
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        }
    }
    for (const QAbstractButton* button : bound.sheet.findChildren<QAbstractButton*>())
        shown.append(button->text());
    for (const QStringList& row : bound.table())
        shown.append(row);
    EXPECT_FALSE(shown.join(u'\n').contains(u"re_secret"_s));
    // The masked cell still tells that the server has a key and this side has none, shown by the
    // dash.
    EXPECT_TRUE(bound.table().contains(QStringList{u"resend api key"_s, u"—"_s, u"••••••"_s}));
    EXPECT_TRUE(shown.contains(u"<i>SRV-1</i>"_s));

    bound.sheet.mergeButton()->click();
    EXPECT_EQ(bound.list[0].resolution.mergedData().value(u"resend_api_key"_s), u"re_secret"_s)
        << "the merge keeps the real value for the token store";
}

namespace {

// The sheet as the cloud-sync settings present it, over a sync service
// and a sync manager of the test's own and a real store.
class PendingConflictsSheetTest : public ::testing::Test {
protected:
    // Makes one real conflict: a saved local category with server id C1 and status modified, then
    // a server update that renames the same C1. With manual resolution on, the conflict is queued
    // for the user instead of being settled on the spot. The closing size check is fatal, so a
    // test body does not run without its conflict.
    void SetUp() override
    {
        row = store.context().create<QBCategory>(u"Local"_s);
        row->setServerId(u"C1"_s);
        row->setSyncStatusRaw(u"modified"_s);
        row->setSyncVersion(4);
        ASSERT_TRUE(store.context().save().ok());
        APISyncService::manualConflictResolutionSetting().setValue(true);
        sync.applyServerChanges({CloudServerChange{u"categories"_s, u"update"_s, u"C1"_s, {{u"name"_s, u"Server"_s}},
                                                   QDateTime(QDate(2025, 3, 1), QTime(11, 0), Qt::UTC), 4}},
                                store.context());
        ASSERT_EQ(sync.pendingConflicts().size(), 1);
        window.resize(800, 600);
        window.show();
    }
    // Both settings outlast the fixture object. Left in place, the log's entries would show up in
    // the next test's winners().
    void TearDown() override
    {
        APISyncService::manualConflictResolutionSetting().remove();
        APISyncService::conflictLogSetting().remove();
    }

    // Opens the dialog as the application does and returns the sheet inside it, or null if there
    // is none, which is why callers assert on it. The dialog itself is kept for the closing
    // checks.
    ConflictResolutionSheet* present()
    {
        dialog = PendingConflictsSheet::present(&window, store.context(), sync, manager, toasts);
        return dialog->findChild<ConflictResolutionSheet*>();
    }
    // Lists who won each logged conflict. An undecided one reads "pending", and one settled for
    // the server reads "server".
    QStringList winners() const
    {
        QStringList found;
        for (const SyncConflict& entry : APISyncService::loadConflictLog())
            found.append(entry.winner);
        return found;
    }

    // Noon, one hour after the server change's own time of 11:00.
    FixedClock clock{QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC)};
    TempStore store;
    DeviceKeychain device;
    // A loopback address, so the session does not point at an outside server.
    SupabaseAuthService session{SupabaseAuthService::Configuration{u"http://127.0.0.1:9"_s, u"anon"_s},
                                device.network, device.keychain};
    // Takes the session and parts of the device by reference, so both are declared above it.
    // Members are built in order of declaration and destroyed in reverse.
    APISyncService sync{device.network, session, device.reporter, device.keychain};
    SyncManager manager;
    ToastManager toasts;
    QWidget window;
    QBCategory* row = nullptr;
    // Turns null by itself when the dialog is destroyed, which is how the tests see that it has
    // closed.
    QPointer<QDialog> dialog;
};

}

TEST_F(PendingConflictsSheetTest, HoldsTheSyncManagerSoNoRunChangesTheConflictsAndCancelLeavesThemWaiting)
{
    // Plays the part of a sync run that found conflicts and asked for the sheet. Presenting it
    // must clear this request.
    manager.setShowingConflictResolution(true);
    ConflictResolutionSheet* sheet = present();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(manager.isSyncing());
    EXPECT_FALSE(manager.showingConflictResolution()) << "the run's request is answered: no page opens it again";

    // The open sheet holds the manager, so a run started now fails as already in progress, before
    // it could change the queue being edited.
    const SyncResult run = QCoro::waitFor(manager.performCloudSync(store.context()));
    EXPECT_EQ(run.summary(), u"Cloud sync failed: Sync already in progress"_s);
    ASSERT_EQ(sync.pendingConflicts().size(), 1);
    sheet->keepLocalButton()->click();
    EXPECT_EQ(sync.pendingConflicts()[0].resolution.kind(), ConflictResolution::Kind::KeepLocal)
        << "each choice reaches the queue at once";

    sheet->cancelButton()->click();
    // The dialog is destroyed through the event loop, so its end is waited for and not checked at
    // once.
    EXPECT_TRUE(waitUntil([&] { return !dialog; }));
    ASSERT_EQ(sync.pendingConflicts().size(), 1) << "cancelling decides nothing: the conflict keeps waiting";
    // Closing the dialog releases the manager, so later syncs can run. The row keeps its local
    // name and modified status even though Keep Local had been clicked, since nothing was applied.
    EXPECT_FALSE(manager.isSyncing());
    EXPECT_EQ(row->name(), u"Local"_s);
    EXPECT_EQ(row->syncStatusRaw(), u"modified"_s);
    EXPECT_EQ(winners(), QStringList{u"pending"_s});
}

TEST_F(PendingConflictsSheetTest, AFailedSaveKeepsTheSheetOpenWithItsChoices)
{
    ConflictResolutionSheet* sheet = present();
    ASSERT_TRUE(sheet);
    sheet->keepServerButton()->click();
    // Taken before writes are made to fail, to compare with the store after the failed Apply.
    const QStringList before = StoreFiles::dump(store.path());
    StoreFiles::failWrites(store.path(), u"QBCategory"_s);
    // Set up just ahead of the click, so the one expected line comes from this Apply.
    CategoryLog log("com.marrowindgear.quenbridge.APISyncService");

    sheet->applyButton()->click();

    EXPECT_EQ(log.lines().filter(u"Failed to save resolved conflicts: "_s).size(), 1);
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    // Writes are allowed again before the second dump, so both dumps are taken from a store in its
    // normal state, and the retry below can save.
    StoreFiles::allowWrites(store.path(), u"QBCategory"_s);
    EXPECT_EQ(StoreFiles::dump(store.path()), before);
    EXPECT_EQ(winners(), QStringList{u"pending"_s});
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    // A failed save keeps the manager held and the choice in the queue, as the conflict is still
    // being worked on.
    EXPECT_TRUE(manager.isSyncing());
    ASSERT_EQ(sync.pendingConflicts().size(), 1);
    EXPECT_EQ(sync.pendingConflicts()[0].resolution.kind(), ConflictResolution::Kind::KeepServer);

    // Clicked again without choosing anew: the kept choice is enough. This time the row takes the
    // server's name and becomes synced, the log names the winner, the queue empties and the
    // manager is released.
    sheet->applyButton()->click();
    EXPECT_TRUE(waitUntil([&] { return !dialog; }));
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_EQ(toasts.currentToast()->message, u"Conflicts resolved"_s);
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Success);
    EXPECT_EQ(row->name(), u"Server"_s);
    EXPECT_EQ(row->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(winners(), QStringList{u"server"_s});
    EXPECT_TRUE(sync.pendingConflicts().isEmpty());
    EXPECT_FALSE(manager.isSyncing());
}
