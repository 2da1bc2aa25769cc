/*
 * Checks how the tabs of a Google spreadsheet become groups of production units: which tabs are
 * passed over, which item a title finds, how a row turns into a unit, and what a failed read
 * leaves. Each test fills the fake spreadsheet and the test store, waits for the preview to finish
 * and compares the groups it returns. Two tests also push first and hand the groups on to the
 * import, to see a unit survive the round trip. The items in a group belong to a context the
 * groups carry with them, so those tests clear the groups before they read the store again.
 */
#include "GooglePushFixture.h"

#include "Models/QBSerializedUnit.h"

#include "DefaultLocale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using PreviewGroups = QList<IntegrationService::WorksheetImportGroup>;

// The order matters, because the preview reads these five cells by position, serial number at 0 to
// color at 4. Columns after them are custom fields, named by their header cell.
const QStringList kUnitHeader{u"Serial Number"_s, u"Status"_s, u"Mfg Date"_s, u"Notes"_s, u"Color"_s};

class GoogleProductionPreviewTest : public ::testing::Test, public GooglePushFixture {
protected:
    PreviewGroups preview() { return QCoro::waitFor(service->fetchProductionPreview()); }

    // A unit worksheet of the standard header and these rows.
    void worksheet(const QString& title, const SheetGrid& rows = {{u"SN-1"_s}})
    {
        // The header takes sheet row 1, so the first of the given rows is sheet row 2.
        sheets.addWorksheet(spreadsheet, title, SheetGrid{kUnitHeader} + rows);
    }
    QBInventoryItem* item(const QString& name, bool serialized = true)
    {
        // The SKU is the name in upper case, so "Gizmo" and "gizmo" both get GIZMO; the tests tell
        // items apart by persistent id, not by SKU.
        auto* made = db.context().create<QBInventoryItem>(name, name.toUpper(), 0, Decimal(), 0, 0);
        made->setIsSerialized(serialized);
        save();
        return made;
    }
    // Every request the service sends fails this way, retries included.
    void alwaysFail(const QString& worksheet = {})
    {
        // The inclusive bound queues kMaxRetries + 1 faults, one for the first try and one for
        // each retry; with one fewer the last retry would get through. A worksheet name ties the
        // faults to GETs of that worksheet, an empty one leaves them open to whichever requests
        // come next.
        for (int attempt = 0; attempt <= ProviderRequestPolicy::kMaxRetries; ++attempt)
            sheets.fail({SheetsFault::Kind::ServerError, {}, worksheet.isEmpty() ? QString() : u"GET"_s, worksheet});
    }
    static QStringList titles(const PreviewGroups& groups)
    {
        QStringList names;
        for (const auto& group : groups)
            names.append(group.worksheetName);
        return names;
    }
};

}

TEST_F(GoogleProductionPreviewTest, TheInventoryTabIsSkippedByItsTrimmedTitleAgainstTheNameAsConfigured)
{
    // Trimmed and compared without letter case, the first four titles all equal the tab's name, so
    // Widget alone is left.
    for (const QString& title : {u"Inventory"_s, u"inventory"_s, u" INVENTORY "_s, u"\tInventory"_s, u"Widget"_s})
        worksheet(title);
    EXPECT_EQ(titles(preview()), QStringList{u"Widget"_s});

    ProviderConfigDTO config = *service->googleConfig();
    // Only the title is trimmed, not the configured name. "Inventory" is therefore compared with "
    // Inventory", which no trimmed title can equal, and every tab is listed, even " INVENTORY ".
    config.sheetName = u" Inventory"_s;
    service->setGoogleConfig(config);
    const PreviewGroups groups = preview();
    EXPECT_EQ(titles(groups), (QStringList{u"Inventory"_s, u"inventory"_s, u" INVENTORY "_s, u"\tInventory"_s,
                                           u"Widget"_s}));
    // Units are named by the title as listed.
    EXPECT_EQ(groups[2].units[0].id, u" INVENTORY -0"_s);
}

// Candidates by trimmed name, letter case aside; live items before deleted ones.
TEST_F(GoogleProductionPreviewTest, WorksheetsFindTheirItemsByNameAndTheImportsRuleForKnownSerials)
{
    // The trailing space shows that item names are trimmed too: both this item and the next answer
    // to the title "Widget".
    QBInventoryItem* widgetSpaced = item(u"widget "_s);
    QBInventoryItem* widget = item(u"Widget"_s);
    db.context().create<QBSerializedUnit>(u"SN-1"_s, widget);
    QBInventoryItem* gadget = item(u"Gadget"_s, false);
    QBInventoryItem* gizmo = item(u"Gizmo"_s);
    db.context().create<QBSerializedUnit>(u"G-1"_s, gizmo);
    db.context().create<QBSerializedUnit>(u"G-2"_s, gizmo)->markDeleted();
    // Shares its name, letter case aside, with the live Gizmo, so it would make a second candidate
    // if deleted items were not held back.
    item(u"gizmo"_s)->markDeleted();
    QBInventoryItem* relic = item(u"Relic"_s);
    relic->markDeleted();
    save();
    worksheet(u"Widget"_s);
    worksheet(u"Gadget"_s);
    // One serial of a live unit, one of a deleted unit and one that differs from a known serial
    // only in letter case.
    worksheet(u"Gizmo"_s, {{u"G-1"_s}, {u"G-2"_s}, {u"g-1"_s}});
    worksheet(u"Relic"_s);
    worksheet(u"Nobody"_s);

    const PreviewGroups groups = preview();
    ASSERT_EQ(titles(groups), (QStringList{u"Widget"_s, u"Gadget"_s, u"Gizmo"_s, u"Relic"_s, u"Nobody"_s}));
    const auto& two = groups[0];
    ASSERT_EQ(two.candidateItems.size(), 2);
    // Compared by persistent id, since the groups bring their own copies of the items and pointers
    // would differ.
    EXPECT_EQ(two.candidateItems[0]->persistentModelID(), widgetSpaced->persistentModelID());
    EXPECT_EQ(two.candidateItems[1]->persistentModelID(), widget->persistentModelID());
    // With two candidates neither is picked, and the group waits for a choice. The question of
    // serialization is left open as well, as it depends on a matched item.
    EXPECT_EQ(two.matchedItem, nullptr);
    EXPECT_TRUE(two.needsMatch);
    EXPECT_FALSE(two.needsSerialization);
    // SN-1 does exist under Widget, but serials are looked up only among the units of the matched
    // item, and here there is none.
    EXPECT_TRUE(two.units[0].isNew) << "no matched item, no known serial";
    EXPECT_TRUE(two.itemsContext);

    const auto& unserialized = groups[1];
    ASSERT_TRUE(unserialized.matchedItem);
    EXPECT_EQ(unserialized.matchedItem->persistentModelID(), gadget->persistentModelID());
    EXPECT_FALSE(unserialized.needsMatch);
    // Gadget is the sole candidate and so is matched, but it was made without the serialized flag,
    // which the group has to report before units can go under it.
    EXPECT_TRUE(unserialized.needsSerialization);

    const auto& live = groups[2];
    ASSERT_EQ(live.candidateItems.size(), 1) << "the deleted gizmo stands back for the live one";
    EXPECT_EQ(live.matchedItem->persistentModelID(), gizmo->persistentModelID());
    QList<bool> isNew;
    QList<bool> deletedInShop;
    QList<bool> selected;
    for (const auto& unit : live.units) {
        isNew.append(unit.isNew);
        deletedInShop.append(unit.deletedInShop);
        selected.append(unit.selected);
    }
    EXPECT_EQ(isNew, (QList<bool>{false, true, true})) << "a deleted unit's serial and another case read as new";
    // Only G-2 is flagged: it reads as new and as deleted in the shop at once, so isNew alone does
    // not tell whether the shop has ever held the serial.
    EXPECT_EQ(deletedInShop, (QList<bool>{false, true, false}));
    EXPECT_EQ(selected, (QList<bool>{true, false, true})) << "a unit the shop deleted comes unticked";

    ASSERT_TRUE(groups[3].matchedItem) << "with no live item the deleted one is offered";
    EXPECT_EQ(groups[3].matchedItem->persistentModelID(), relic->persistentModelID());
    EXPECT_TRUE(groups[4].candidateItems.isEmpty());
    EXPECT_TRUE(groups[4].needsMatch);
    EXPECT_FALSE(groups[4].needsSerialization);
}

TEST_F(GoogleProductionPreviewTest, RowsAreReadByPositionAndCountedWhenSkipped)
{
    // The header has eight columns, the five fixed ones, then Voltage twice and Batch. The rows
    // below take sheet rows 2 to 7, and the first three lack a serial number once blanks are
    // trimmed.
    sheets.addWorksheet(spreadsheet, u"Widget"_s,
                        {kUnitHeader + QStringList{u"Voltage"_s, u"Voltage"_s, u"Batch"_s},
                         {},
                         {u" \t "_s, u"Sold"_s},
                         {u""_s, u"lost serial"_s},
                         {u" A-7 "_s, u" Sold "_s, u"2024-03-07"_s, u"rattles"_s, u"Red"_s, u"12"_s, u"24"_s, u""_s,
                          u"beyond the header"_s},
                         {u" A-8 "_s},
                         {u"A-9"_s, u""_s, u""_s, u""_s, u""_s, u"5"_s}});
    // Five header cells name no field: the sixth cell has no column.
    worksheet(u"Plain"_s, {{u"P-1"_s, u"available"_s, u""_s, u""_s, u""_s, u"stray"_s}});
    // A tab without a single usable row yields no group, whether it has nothing below the header
    // or, like the next one, only rows without a serial.
    worksheet(u"Header only"_s, {});
    worksheet(u"No serials"_s, {{u""_s, u"Sold"_s}});

    const PreviewGroups groups = preview();
    ASSERT_EQ(titles(groups), (QStringList{u"Widget"_s, u"Plain"_s}));
    const auto& units = groups[0].units;
    ASSERT_EQ(units.size(), 3);
    // Skipped rows still count: A-7 is the fourth row below the header, so its id ends in 3 and
    // its sourceRow is 3 + 2 = 5.
    EXPECT_EQ(units[0].id, u"Widget-3"_s) << "sheet row 5, rows 2 to 4 skipped";
    EXPECT_EQ(units[0].sourceRow, 5);
    EXPECT_EQ(units[0].serialNumber, u"A-7"_s);
    // The serial number is trimmed but the status is kept exactly as typed.
    EXPECT_EQ(units[0].status, u" Sold "_s);
    EXPECT_EQ(units[0].manufacturedDate, u"2024-03-07"_s);
    EXPECT_EQ(units[0].notes, u"rattles"_s);
    EXPECT_EQ(units[0].itemColor, u"Red"_s);
    // Of two columns with the same title the later filled cell wins, so "24" replaces "12". The
    // empty Batch cell makes no entry, and the ninth cell has no title to go under.
    EXPECT_EQ(units[0].customFields, (QMap<QString, QString>{{u"Voltage"_s, u"24"_s}}));
    EXPECT_FALSE(units[0].dealer || units[0].customer || units[0].revision);
    EXPECT_TRUE(units[0].selected);

    EXPECT_EQ(units[1].serialNumber, u"A-8"_s);
    // This row ends after its serial, and a status cell that is absent gives the default. A cell
    // that is present but empty does not, as the next unit shows.
    EXPECT_EQ(units[1].status, u"available"_s);
    EXPECT_FALSE(units[1].manufacturedDate || units[1].notes || units[1].itemColor);
    EXPECT_TRUE(units[1].customFields.isEmpty());

    EXPECT_EQ(units[2].status, QString()) << "an empty status cell stays empty";
    EXPECT_FALSE(units[2].manufacturedDate || units[2].notes || units[2].itemColor);
    // The row stops at the first Voltage column, so nothing overrides its "5".
    EXPECT_EQ(units[2].customFields, (QMap<QString, QString>{{u"Voltage"_s, u"5"_s}}));

    EXPECT_TRUE(groups[1].units[0].customFields.isEmpty());
}

TEST_F(GoogleProductionPreviewTest, FailuresLeaveOutWhatCouldNotBeRead)
{
    worksheet(u"Alpha"_s);
    worksheet(u"Beta"_s);
    worksheet(u"Gamma"_s);

    // Tied to Beta, the faults let the listing and the reads of the other two tabs pass.
    alwaysFail(u"Beta"_s);
    service->setErrorMessage(std::nullopt);
    EXPECT_EQ(titles(preview()), (QStringList{u"Alpha"_s, u"Gamma"_s}));
    EXPECT_EQ(service->errorMessage(), std::nullopt) << "a worksheet left out says nothing";

    // Now the faults meet the first request and its retries, so nothing can be read at all; unlike
    // a single lost worksheet, that is reported.
    alwaysFail();
    EXPECT_TRUE(preview().isEmpty());
    const QString message = service->errorMessage().value_or(QString());
    EXPECT_TRUE(message.startsWith(u"Production preview failed: HTTP 500: "_s)) << message.toStdString();

    // Nothing to read with: no request and no message.
    service->setErrorMessage(std::nullopt);
    // Settings, store and token are taken away in turn. The first two are put back before the next
    // goes, so each empty preview has one cause, and the request count must not move throughout.
    const qsizetype sent = sheets.requests().size();
    const std::optional<ProviderConfigDTO> configured = service->googleConfig();
    service->setGoogleConfig(std::nullopt);
    EXPECT_TRUE(preview().isEmpty());
    service->setGoogleConfig(configured);
    service->setModelContainer(nullptr);
    EXPECT_TRUE(preview().isEmpty());
    service->setModelContainer(&db.container());
    keychain.clearProviderTokens(u"google"_s);
    EXPECT_TRUE(preview().isEmpty());
    EXPECT_EQ(sheets.requests().size(), sent);
    EXPECT_EQ(service->errorMessage(), std::nullopt);
}

// Units pushed with the application in US English keep their days imported
// in German and in Japanese: those the push wrote as "yyyy-MM-dd", those an
// older push wrote abbreviated ("Mar 1, 2025"); a day no language reads
// leaves the stored one and is reported by its row.
TEST_F(GoogleProductionPreviewTest, UnitsPushedInOneLanguageKeepTheirDaysImportedInAnother)
{
    const QDate march1(2025, 3, 1);
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    sheets.addWorksheet(spreadsheet, u"Board"_s);
    // Board is flagged for Google and so gets its rows from the push. Older is not, so its
    // worksheet keeps the text written by hand below.
    QBInventoryItem* board = flagged(u"Board"_s, u"B-1"_s);
    board->setIsSerialized(true);
    for (const QString& status : {u"available"_s, u"in_repair"_s, u"sold"_s}) {
        // The serial carries the raw status, so the loop at the end can check that the status text
        // in the sheet was turned back into the right raw value.
        auto* unit = db.context().create<QBSerializedUnit>(u"SN-"_s + status, board);
        unit->setStatusRaw(status);
        // Half an hour before midnight, a detour through UTC would move the day in many time
        // zones; the local day has to be written and read back.
        unit->setManufacturedDate(QDateTime(march1, QTime(23, 30)));
    }
    QBInventoryItem* older = item(u"Older"_s);
    db.context().create<QBSerializedUnit>(u"OLD-2"_s, older)->setManufacturedDate(QDateTime(march1, QTime(0, 0)));
    save();
    worksheet(u"Older"_s, {{u"OLD-1"_s, u"Available"_s, u"Mar 1, 2025"_s}, {u"OLD-2"_s, u"Available"_s, u"someday"_s}});
    {
        // The block ends the English default before the other languages are set.
        const DefaultLocale english(u"en_US"_s);
        ASSERT_TRUE(push().success);
    }
    EXPECT_EQ(sheets.shownRows(spreadsheet, u"Board"_s).value(1).value(2), u"2025-03-01"_s);

    for (const QString& language : {u"de_DE"_s, u"ja_JP"_s}) {
        SCOPED_TRACE(language.toStdString());
        const DefaultLocale locale(language);
        PreviewGroups groups = preview();
        ASSERT_EQ(titles(groups), (QStringList{u"Board"_s, u"Older"_s}));
        // Row 3 of Older holds "someday"; "Mar 1, 2025" in row 2 is read even though the default
        // language is not English.
        EXPECT_EQ(IntegrationService::unreadProductionValues(groups), QList<qsizetype>{3});
        const SyncResult imported = QCoro::waitFor(service->importProductionUnits(groups));
        ASSERT_TRUE(imported.success) << imported.summary().toStdString();
        // Three units of Board and two of Older. OLD-2 counts although its day could not be read.
        EXPECT_EQ(imported.itemsPulled, 5);
        // Their items' context goes before the store is reopened.
        groups.clear();

        for (const QString& name : {u"Board"_s, u"Older"_s}) {
            const QList<QBSerializedUnit*> units = stored(name)->serializedUnits();
            // OLD-1 is made by the first pass and found again by the second, so Older stays at two
            // units.
            ASSERT_EQ(units.size(), name == u"Board" ? 3 : 2) << name.toStdString();
            for (const QBSerializedUnit* unit : units) {
                ASSERT_TRUE(unit->manufacturedDate()) << unit->serialNumber().toStdString();
                EXPECT_EQ(unit->manufacturedDate()->toLocalTime().date(), march1) << unit->serialNumber().toStdString();
                if (name == u"Board") {
                    EXPECT_EQ(unit->serialNumber(), u"SN-"_s + unit->statusRaw());
                }
            }
        }
    }
}

// A deleted unit is not pushed; typed back into its worksheet it is shown
// as deleted in the shop and left out, so the import makes nothing.
TEST_F(GoogleProductionPreviewTest, ADeletedUnitComesBackNeitherFromThePushNorUnasked)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    // The store will know W-1 as live, W-2 as deleted and W-3 not at all, so the push has to empty
    // two of these rows.
    worksheet(u"Widget"_s, {{u"W-1"_s}, {u"W-2"_s}, {u"W-3"_s}});
    QBInventoryItem* widget = flagged(u"Widget"_s, u"W"_s);
    widget->setIsSerialized(true);
    db.context().create<QBSerializedUnit>(u"W-1"_s, widget);
    db.context().create<QBSerializedUnit>(u"W-2"_s, widget)->markDeleted();
    save();
    ASSERT_TRUE(push().success);
    EXPECT_EQ(sheets.shownRows(spreadsheet, u"Widget"_s), (SheetGrid{kUnitHeader, {u"W-1"_s, u"Available"_s}}));
    EXPECT_EQ(preview().value(0).units.size(), 1);

    // Row and column count from zero: this is the first cell of sheet row 3, just below W-1.
    sheets.setCell(spreadsheet, u"Widget"_s, 2, 0, u"W-2"_s);
    PreviewGroups groups = preview();
    ASSERT_EQ(groups.size(), 1);
    ASSERT_EQ(groups[0].units.size(), 2);
    EXPECT_TRUE(groups[0].units[1].deletedInShop);
    EXPECT_FALSE(groups[0].units[1].selected);

    const SyncResult imported = QCoro::waitFor(service->importProductionUnits(groups));
    ASSERT_TRUE(imported.success) << imported.summary().toStdString();
    EXPECT_EQ(imported.itemsPulled, 1) << "W-1 updated, nothing made";
    groups.clear();
    const QList<QBSerializedUnit*> units = stored(u"Widget"_s)->serializedUnits();
    // W-1 and the deleted W-2: the import neither revived the old unit nor made a second one with
    // its serial.
    EXPECT_EQ(units.size(), 2);
    EXPECT_EQ(IntegrationService::liveUnits(*named(u"Widget"_s)).size(), 1);
}
