/*
 * Checks the way back from the inventory tab to the store, first as a preview that only shows each
 * row beside its item, then as an automatic apply that writes changed figures. Both rest on the
 * same strict reading of number cells, which is tested first and by itself. Tests fill the fake
 * tab and the store, run one of the two and then reread the store to see what was really saved.
 * The rules for finding an item differ between the two: the preview may fall back from an unknown
 * internal SKU to the SKU, the automatic apply may not. A longer test pushes, edits the sheet,
 * applies and pushes again while requests fail.
 */
#include "GooglePushFixture.h"

#include "Models/QBSerializedUnit.h"
#include "Models/QBSyncConfig.h"
#include "Services/Integrations/GoogleSheets/GoogleSheetInventoryRow.h"

#include "DefaultLocale.h"

#include <QSet>

#include <limits>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GooglePullTest : public ::testing::Test, public GooglePushFixture {
protected:
    QList<ImportPreviewItem> preview() { return QCoro::waitFor(service->fetchGooglePreview()); }
    SyncResult autoApply() { return QCoro::waitFor(service->autoApplyGoogleChanges()); }

    void tabWith(const SheetGrid& dataRows)
    {
        // With the header in sheet row 1, the row at index n of the given ones is sheet row n + 2,
        // the number that warnings use.
        sheets.addWorksheet(spreadsheet, u"Inventory"_s, SheetGrid{IntegrationService::googleSheetHeader()} + dataRows);
    }
    // A saved item, not flagged for any provider.
    QBInventoryItem* item(const QString& name, const QString& sku, qint64 quantity, const Decimal& cost,
                          const std::optional<Decimal>& price = std::nullopt)
    {
        auto* made = db.context().create<QBInventoryItem>(name, sku, quantity, cost, 0, 0);
        made->setSalePrice(price);
        save();
        return made;
    }
    // The item as stored, by its SKU and liveness.
    QBInventoryItem* storedBySku(const QString& sku, bool deleted = false)
    {
        // Reread first, so that the fetch shows what the service saved and not what this test's
        // context still holds.
        reread();
        const auto items = db.context().fetch(
            FetchDescriptor<QBInventoryItem>::where({FieldCondition::equal(QBInventoryItem::Sku, sku)}));
        // A live and a deleted item may share a SKU, so the SKU alone does not settle which one is
        // meant. If none has the wanted liveness the result is null.
        for (QBInventoryItem* found : items.value()) {
            if ((found->syncStatusRaw() == u"deleted") == deleted)
                return found;
        }
        return nullptr;
    }
};

}

TEST(GoogleSheetCellsTest, NumbersAreReadOneWayWhateverTheLanguage)
{
    // German swaps the marks: a reader that followed the default language would take "4,50" for
    // four and a half and the point for a thousands separator.
    const DefaultLocale german(u"de_DE"_s);
    // Plain ASCII digits with an optional sign, and nothing around them. The largest 64-bit value
    // is read, one more gives no value instead of wrapping round, and "12.0" is refused although
    // it is whole.
    const std::pair<const char*, std::optional<qint64>> integers[] = {
        {"12", 12}, {"+12", 12}, {"-3", -3}, {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()}, {"9223372036854775808", std::nullopt},
        {"12.0", std::nullopt}, {"1,200", std::nullopt}, {" 12", std::nullopt}, {"12 ", std::nullopt},
        {"", std::nullopt}, {"+", std::nullopt}, {"ten", std::nullopt}, {"١٢", std::nullopt},
    };
    for (const auto& [text, expected] : integers)
        EXPECT_EQ(GoogleSheetInventoryRow::integerCell(QString::fromUtf8(text)), expected) << text;

    // Decimals compare by value, so "4.50" equals 4.5. An exponent too large to hold gives no
    // value, just as text does.
    const std::pair<const char*, std::optional<Decimal>> decimals[] = {
        {"4.50", Decimal::fromString(u"4.5")}, {"-0.25", Decimal::fromString(u"-0.25")}, {"7", Decimal(7)},
        {"4,50", std::nullopt}, {"", std::nullopt}, {"n/a", std::nullopt}, {"1E99999999", std::nullopt},
    };
    for (const auto& [text, expected] : decimals)
        EXPECT_EQ(GoogleSheetInventoryRow::decimalCell(QString::fromUtf8(text)), expected) << text;
}

// Rows keep their positions as ids; cells are read by position; a row is
// matched by internal SKU, then by SKU, a live item before a deleted one.
TEST_F(GooglePullTest, ThePreviewShowsEachRowBesideTheItemItMatches)
{
    const DefaultLocale german(u"de_DE"_s);
    QBInventoryItem* anvil = item(u"Anvil"_s, u"A-1"_s, 4, Decimal(2), Decimal(10));
    anvil->setInternalSku(u"QB-AAAA0001"_s);
    // Made before the live item with the same SKU, so a search that took the first hit would land
    // on the deleted one.
    item(u"Old bench"_s, u"B-1"_s, 1, Decimal(1))->markDeleted();
    item(u"Bench"_s, u"B-1"_s, 6, Decimal(3));
    save();
    // The cells are name, internal SKU, SKU, quantity, unit cost and sale price. A row with a
    // single cell is dropped, while two cells are enough, so "lonely" is the one row missing from
    // the preview.
    tabWith({{u"Anvil"_s, u"QB-AAAA0001"_s, u"other"_s, u"12"_s, u"4.50"_s, u"9.90"_s},
             {u"lonely"_s},
             {u"Two cells"_s, u"QB-22222222"_s},
             {u"Bench"_s, u""_s, u"B-1"_s, u"1,200"_s},
             {u"Unknown key"_s, u"QB-FFFFFFFF"_s, u"A-1"_s},
             {u"Case"_s, u""_s, u"a-1"_s}});

    const QList<ImportPreviewItem> rows = preview();
    ASSERT_EQ(rows.size(), 5);
    QStringList ids;
    for (const ImportPreviewItem& row : rows)
        ids << row.id;
    // The number is the row's zero-based place below the header. The dropped row leaves a gap at 1
    // and the later rows do not move up.
    EXPECT_EQ(ids, (QStringList{u"google-row-0"_s, u"google-row-2"_s, u"google-row-3"_s, u"google-row-4"_s,
                                u"google-row-5"_s}));

    const ImportPreviewItem& first = rows[0];
    // The SKU shown is the one in the sheet, although the row found Anvil, whose own SKU is A-1.
    EXPECT_EQ(first.sku, u"other"_s);
    EXPECT_EQ(first.quantity, 12);
    EXPECT_EQ(first.unitCost, Decimal::fromString(u"4.50"));
    EXPECT_EQ(first.price, Decimal::fromString(u"9.9"));
    EXPECT_EQ(first.source, u"google"_s);
    EXPECT_FALSE(first.isNew) << "the internal SKU wins over a SKU of another item";
    EXPECT_EQ(first.existingQuantity, 4);
    EXPECT_EQ(first.existingPrice, Decimal(10));

    const ImportPreviewItem& twoCells = rows[1];
    // Without a SKU cell the internal SKU stands in for it.
    EXPECT_EQ(twoCells.sku, u"QB-22222222"_s);
    EXPECT_EQ(twoCells.internalSku, u"QB-22222222"_s);
    EXPECT_EQ(twoCells.quantity, std::nullopt);
    EXPECT_EQ(twoCells.unitCost, std::nullopt);
    EXPECT_EQ(twoCells.price, std::nullopt);
    EXPECT_TRUE(twoCells.isNew);

    const ImportPreviewItem& bench = rows[2];
    EXPECT_EQ(bench.internalSku, std::nullopt);
    // "1,200" is not an integer cell, so the row stays but brings no quantity, rather than 1 or
    // 1200.
    EXPECT_EQ(bench.quantity, std::nullopt);
    EXPECT_FALSE(bench.isNew);
    EXPECT_EQ(bench.existingQuantity, 6) << "the live item, not the deleted one";
    EXPECT_EQ(bench.existingUnitCost, Decimal(3));
    EXPECT_EQ(bench.existingPrice, std::nullopt);

    // QB-FFFFFFFF belongs to no item, but A-1 is Anvil's SKU, hence the existing quantity of 4.
    // The automatic apply refuses such a row.
    EXPECT_FALSE(rows[3].isNew) << "an unknown internal SKU falls back to the SKU";
    EXPECT_EQ(rows[3].existingQuantity, 4);
    EXPECT_TRUE(rows[4].isNew) << "SKUs match in their exact letter case";
}

TEST_F(GooglePullTest, APreviewWithNothingToShowIsEmptyAndAFailedReadSaysWhy)
{
    tabWith({});
    EXPECT_TRUE(preview().isEmpty());
    EXPECT_EQ(service->errorMessage(), std::nullopt);

    // One fault for the first try and one for each retry, so the read fails for good.
    for (int attempt = 0; attempt <= ProviderRequestPolicy::kMaxRetries; ++attempt)
        sheets.fail({SheetsFault::Kind::ServerError});
    EXPECT_TRUE(preview().isEmpty());
    const QString message = service->errorMessage().value_or(QString());
    EXPECT_TRUE(message.startsWith(u"Preview failed: HTTP 500: "_s)) << message.toStdString();

    const qsizetype sent = sheets.requests().size();
    service->setGoogleConfig(std::nullopt);
    EXPECT_TRUE(preview().isEmpty());
    EXPECT_EQ(sheets.requests().size(), sent) << "no spreadsheet, no request";
    // A preview that cannot start returns before it touches the message, so the one from the
    // failed read is still there.
    EXPECT_EQ(service->errorMessage(), message) << "the message stays";
}

TEST_F(GooglePullTest, AutoApplyWritesOnlyFiguresThatDifferIntoTheItemsRowsName)
{
    QBInventoryItem* same = item(u"Same"_s, u"S-1"_s, 5, Decimal::fromString(u"2.5").value(), Decimal(8));
    // Starts out as synced, so that any write would show as a change to "modified".
    same->confirmSynced(u"srv-1"_s, 1);
    QBInventoryItem* twice = item(u"Twice"_s, u"T-1"_s, 1, Decimal(1));
    twice->setInternalSku(u"QB-00000002"_s);
    twice->confirmSynced(u"srv-2"_s, 1);
    item(u"Keyed"_s, u"K-1"_s, 3, Decimal(1))->setInternalSku(u"QB-00000003"_s);
    item(u"Priced"_s, u"P-1"_s, 2, Decimal(1), Decimal(20));
    // The deleted twin is made first and shares its SKU with the live one; only the live one may
    // take the quantity 7 below.
    item(u"Gone twin"_s, u"D-1"_s, 1, Decimal(1))->markDeleted();
    item(u"Live twin"_s, u"D-1"_s, 1, Decimal(1));
    save();
    db.context().create<QBSyncConfig>(u"google_sheets"_s);
    save();
    // Kept as a value, because the store is reread before the comparison.
    const QDateTime sameUpdated = same->updatedAt();
    // These are sheet rows 2 to 8. Row 2 equals its item once 2.50 and 8.00 are compared as
    // numbers, row 4 repeats the key of row 3, row 5 names an unknown key and row 8 has no
    // figures. That leaves rows 3, 6 and 7, which makes three items pulled.
    tabWith({{u"Same"_s, u""_s, u"S-1"_s, u"5"_s, u"2.50"_s, u"8.00"_s},
             {u"Twice"_s, u"QB-00000002"_s, u""_s, u"10"_s},
             {u"Twice again"_s, u"QB-00000002"_s, u""_s, u"11"_s, u"1.5"_s},
             {u"Not Keyed"_s, u"QB-0000FFFF"_s, u"K-1"_s, u"99"_s},
             {u"Priced"_s, u""_s, u"P-1"_s, u""_s, u"1.25"_s, u""_s},
             {u"Twin"_s, u""_s, u"D-1"_s, u"7"_s},
             {u"Short"_s, u""_s, u"S-1"_s}});

    // Without a minute in between, an item written needlessly could keep the same time stamp and
    // pass for untouched.
    clock.advance(60'000);
    const SyncResult result = autoApply();
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(result.integration, u"Google"_s);
    EXPECT_EQ(result.itemsPushed, 0);
    EXPECT_EQ(result.itemsPulled, 3) << "rows that changed an item";
    EXPECT_EQ(result.warnings,
              QStringList{u"Row 4: repeats the Internal SKU QB-00000002 of row 3; not applied"_s})
        << "the first row holding a key is the item's; a later one is a copy";

    const QBInventoryItem* unchanged = storedBySku(u"S-1"_s);
    EXPECT_EQ(unchanged->updatedAt(), sameUpdated);
    EXPECT_EQ(unchanged->syncStatusRaw(), u"synced"_s);
    const QBInventoryItem* changed = storedBySku(u"T-1"_s);
    EXPECT_EQ(changed->quantity(), 10);
    // The copy in row 4 offers 1.5 and must not get through, not even for a figure that row 3
    // leaves out.
    EXPECT_EQ(changed->unitCost(), Decimal(1));
    EXPECT_EQ(changed->syncStatusRaw(), u"modified"_s) << "cloud sync sends the new figures";
    // K-1 would match by SKU, but a filled internal SKU that finds nothing ends the search here,
    // so 99 is not taken.
    EXPECT_EQ(storedBySku(u"K-1"_s)->quantity(), 3) << "a row naming an unknown internal SKU is nobody's";
    const QBInventoryItem* priced = storedBySku(u"P-1"_s);
    EXPECT_EQ(priced->salePrice(), Decimal(20)) << "an empty cell clears nothing";
    EXPECT_EQ(priced->quantity(), 2);
    EXPECT_EQ(priced->unitCost(), Decimal::fromString(u"1.25"));
    EXPECT_EQ(storedBySku(u"D-1"_s)->quantity(), 7);
    EXPECT_EQ(storedBySku(u"D-1"_s, true)->quantity(), 1);

    const auto settings = db.context().fetch<QBSyncConfig>();
    ASSERT_TRUE(settings && settings.value().size() == 1);
    EXPECT_TRUE(settings.value().constFirst()->lastPullAt().has_value());
}

TEST_F(GooglePullTest, AutoApplyReportsWhyItCouldNotRun)
{
    keychain.clearProviderTokens(u"google"_s);
    EXPECT_EQ(autoApply().errors, QStringList{u"Not connected — no access token"_s});

    keychain.setProviderToken(u"google"_s, u"accessToken"_s, token);
    // The stored setting comes before the service's own configuration, so the read goes to a
    // spreadsheet that does not exist.
    UserDefaults::store().setValue(u"direct.google.sheetId"_s, u"NoSuchSheet"_s);
    const SyncResult unread = autoApply();
    EXPECT_FALSE(unread.success);
    ASSERT_EQ(unread.errors.size(), 1);
    EXPECT_TRUE(unread.errors.constFirst().startsWith(u"Auto-apply failed: HTTP 404: "_s))
        << unread.errors.constFirst().toStdString();
    EXPECT_EQ(unread.itemsPulled, 0);

    // Removed, not stored empty: only an absent id gives way to the service's configuration, which
    // the next line then clears.
    UserDefaults::store().remove(u"direct.google.sheetId"_s);
    service->setGoogleConfig(std::nullopt);
    EXPECT_EQ(autoApply().errors, QStringList{IntegrationService::noSheetIdMessage()});
}

// Pushes that meet a throttled read, a tab write applied but never
// answered and a failing worksheet write, then a pull of the sheet's edits
// under throttling: the sheet and the store end equal, and the tab keeps
// one row per item and the user's own row.
TEST_F(GooglePullTest, SheetAndStoreEndEqualUnderFaults)
{
    // "by hand" sits in the internal SKU column but is no item's key, so the push has to leave the
    // row alone.
    tabWith({{u"Shelf note"_s, u"by hand"_s, u""_s, u"1"_s}});
    QList<QBInventoryItem*> items;
    for (int i = 0; i < 20; ++i)
        items.append(flagged(u"Item %1"_s.arg(i), u"SKU-%1"_s.arg(i), i));
    QBInventoryItem* widget = items.last();
    widget->setIsSerialized(true);
    // W2 is made before W1, so the sorted worksheet further down cannot come from the order of
    // creation.
    for (const QString& serial : {u"W2"_s, u"W1"_s})
        db.context().create<QBSerializedUnit>(serial, widget);
    save();
    sheets.addWorksheet(spreadsheet, widget->name());
    sheets.fail({SheetsFault::Kind::RateLimited, "1", u"GET"_s});
    // The tab is written but the answer never comes, so the client has to send the same rows
    // again; they must land on the first ones and not below them.
    sheets.fail({SheetsFault::Kind::HeldAfterApplying, {}, u"PUT"_s, u"Inventory"_s});
    sheets.fail({SheetsFault::Kind::ServerError, {}, u"PUT"_s, widget->name()});

    SyncResult pushed;
    // A run may end on one of the queued faults. The next run has to find the rows already written
    // by their internal SKUs.
    for (int attempt = 0; attempt < 5 && !pushed.success; ++attempt)
        pushed = push();
    ASSERT_TRUE(pushed.success) << pushed.summary().toStdString();
    SheetGrid shown = tab();
    // The header, the note and twenty items.
    ASSERT_EQ(shown.size(), 22);
    EXPECT_EQ(shown[1], (QStringList{u"Shelf note"_s, u"by hand"_s, u""_s, u"1"_s}));
    QSet<QString> keys;
    // Skips the header and the note, then collects the internal SKU column. A key used twice would
    // make the set smaller than 20.
    for (const QStringList& row : shown.mid(2))
        keys.insert(row.value(1));
    EXPECT_EQ(keys.size(), 20) << "no internal SKU twice";
    EXPECT_EQ(sheets.shownRows(spreadsheet, widget->name()),
              (SheetGrid{{u"Serial Number"_s, u"Status"_s, u"Mfg Date"_s, u"Notes"_s, u"Color"_s},
                         {u"W1"_s, u"Available"_s},
                         {u"W2"_s, u"Available"_s}}));

    // Quantities in column D, unit costs in E, sale prices in F.
    for (int row = 2; row < 22; row += 3) {
        // The loop visits rows 2, 5, 8, 11, 14, 17 and 20 counted from zero. The new quantities
        // run from 102 to 120, while the items hold 0 to 19, so all seven rows differ and the
        // apply counts seven.
        sheets.setCell(spreadsheet, u"Inventory"_s, row, 3, QString::number(100 + row));
        sheets.setCell(spreadsheet, u"Inventory"_s, row, 5, u"19.5"_s);
    }
    sheets.fail({SheetsFault::Kind::RateLimited, "1", u"GET"_s});
    const SyncResult applied = autoApply();
    ASSERT_TRUE(applied.success) << applied.summary().toStdString();
    EXPECT_EQ(applied.itemsPulled, 7);

    shown = tab();
    const QList<QStringList> before = shown;
    for (const QStringList& row : shown.mid(2)) {
        const QBInventoryItem* kept = stored(row.value(0));
        ASSERT_NE(kept, nullptr) << row.value(0).toStdString();
        EXPECT_EQ(QString::number(kept->quantity()), row.value(3)) << row.value(0).toStdString();
        // An item without a sale price and an empty cell both become "0", so they compare as
        // equal.
        EXPECT_EQ(kept->salePrice().value_or(Decimal(0)).toString(), row.value(5).isEmpty() ? u"0"_s : row.value(5));
    }
    ASSERT_TRUE(push().success);
    EXPECT_EQ(tab(), before) << "the next push writes the same tab back";
}

// By its internal SKU the row is the deleted item's and comes unticked; by
// its SKU alone it is a new item's.
TEST_F(GooglePullTest, ARowOnlyADeletedItemMatchesIsNotOfferedLiveAndAutoApplyPassesItOver)
{
    QBInventoryItem* gone = item(u"Old anvil"_s, u"A-1"_s, 4, Decimal(2));
    gone->setInternalSku(u"QB-AAAA0001"_s);
    gone->markDeleted();
    item(u"Old bench"_s, u"B-1"_s, 1, Decimal(1))->markDeleted();
    save();
    // The first row names the deleted anvil by its internal SKU, the second finds the deleted
    // bench by SKU alone, and the two are treated differently.
    tabWith({{u"Anvil"_s, u"QB-AAAA0001"_s, u"A-1"_s, u"9"_s}, {u"Bench"_s, u""_s, u"B-1"_s, u"5"_s}});

    const QList<ImportPreviewItem> rows = preview();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].deletedInShop);
    EXPECT_FALSE(rows[0].selected);
    EXPECT_TRUE(rows[1].isNew);
    EXPECT_FALSE(rows[1].deletedInShop);
    // The deleted bench has a quantity of 1, which must not be shown as if the row had an item.
    EXPECT_FALSE(rows[1].existingQuantity);

    const SyncResult applied = autoApply();
    ASSERT_TRUE(applied.success) << applied.summary().toStdString();
    // The first row's item is deleted and the second has no item. The automatic apply changes live
    // items but makes no new ones, so nothing is counted.
    EXPECT_EQ(applied.itemsPulled, 0);
    EXPECT_EQ(storedBySku(u"A-1"_s, true)->quantity(), 4) << "a deleted item takes nothing";
}
