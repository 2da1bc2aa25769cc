#include "GooglePushFixture.h"

#include "Models/QBSerializedUnit.h"

#include "DefaultLocale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using PreviewGroups = QList<IntegrationService::WorksheetImportGroup>;

const QStringList kUnitHeader{u"Serial Number"_s, u"Status"_s, u"Mfg Date"_s, u"Notes"_s, u"Color"_s};

class GoogleProductionPreviewTest : public ::testing::Test, public GooglePushFixture {
protected:
    PreviewGroups preview() { return QCoro::waitFor(service->fetchProductionPreview()); }

    // A unit worksheet of the standard header and these rows.
    void worksheet(const QString& title, const SheetGrid& rows = {{u"SN-1"_s}})
    {
        sheets.addWorksheet(spreadsheet, title, SheetGrid{kUnitHeader} + rows);
    }
    QBInventoryItem* item(const QString& name, bool serialized = true)
    {
        auto* made = db.context().create<QBInventoryItem>(name, name.toUpper(), 0, Decimal(), 0, 0);
        made->setIsSerialized(serialized);
        save();
        return made;
    }
    // Every request the service sends fails this way, retries included.
    void alwaysFail(const QString& worksheet = {})
    {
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
    for (const QString& title : {u"Inventory"_s, u"inventory"_s, u" INVENTORY "_s, u"\tInventory"_s, u"Widget"_s})
        worksheet(title);
    EXPECT_EQ(titles(preview()), QStringList{u"Widget"_s});

    ProviderConfigDTO config = *service->googleConfig();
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
    QBInventoryItem* widgetSpaced = item(u"widget "_s);
    QBInventoryItem* widget = item(u"Widget"_s);
    db.context().create<QBSerializedUnit>(u"SN-1"_s, widget);
    QBInventoryItem* gadget = item(u"Gadget"_s, false);
    QBInventoryItem* gizmo = item(u"Gizmo"_s);
    db.context().create<QBSerializedUnit>(u"G-1"_s, gizmo);
    db.context().create<QBSerializedUnit>(u"G-2"_s, gizmo)->markDeleted();
    item(u"gizmo"_s)->markDeleted();
    QBInventoryItem* relic = item(u"Relic"_s);
    relic->markDeleted();
    save();
    worksheet(u"Widget"_s);
    worksheet(u"Gadget"_s);
    worksheet(u"Gizmo"_s, {{u"G-1"_s}, {u"G-2"_s}, {u"g-1"_s}});
    worksheet(u"Relic"_s);
    worksheet(u"Nobody"_s);

    const PreviewGroups groups = preview();
    ASSERT_EQ(titles(groups), (QStringList{u"Widget"_s, u"Gadget"_s, u"Gizmo"_s, u"Relic"_s, u"Nobody"_s}));
    const auto& two = groups[0];
    ASSERT_EQ(two.candidateItems.size(), 2);
    EXPECT_EQ(two.candidateItems[0]->persistentModelID(), widgetSpaced->persistentModelID());
    EXPECT_EQ(two.candidateItems[1]->persistentModelID(), widget->persistentModelID());
    EXPECT_EQ(two.matchedItem, nullptr);
    EXPECT_TRUE(two.needsMatch);
    EXPECT_FALSE(two.needsSerialization);
    EXPECT_TRUE(two.units[0].isNew) << "no matched item, no known serial";
    EXPECT_TRUE(two.itemsContext);

    const auto& unserialized = groups[1];
    ASSERT_TRUE(unserialized.matchedItem);
    EXPECT_EQ(unserialized.matchedItem->persistentModelID(), gadget->persistentModelID());
    EXPECT_FALSE(unserialized.needsMatch);
    EXPECT_TRUE(unserialized.needsSerialization);

    const auto& live = groups[2];
    ASSERT_EQ(live.candidateItems.size(), 1) << "the deleted gizmo stands back for the live one";
    EXPECT_EQ(live.matchedItem->persistentModelID(), gizmo->persistentModelID());
    QList<bool> isNew;
    for (const auto& unit : live.units)
        isNew.append(unit.isNew);
    EXPECT_EQ(isNew, (QList<bool>{false, true, true})) << "a deleted unit's serial and another case read as new";

    ASSERT_TRUE(groups[3].matchedItem) << "with no live item the deleted one is offered";
    EXPECT_EQ(groups[3].matchedItem->persistentModelID(), relic->persistentModelID());
    EXPECT_TRUE(groups[4].candidateItems.isEmpty());
    EXPECT_TRUE(groups[4].needsMatch);
    EXPECT_FALSE(groups[4].needsSerialization);
}

TEST_F(GoogleProductionPreviewTest, RowsAreReadByPositionAndCountedWhenSkipped)
{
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
    worksheet(u"Header only"_s, {});
    worksheet(u"No serials"_s, {{u""_s, u"Sold"_s}});

    const PreviewGroups groups = preview();
    ASSERT_EQ(titles(groups), (QStringList{u"Widget"_s, u"Plain"_s}));
    const auto& units = groups[0].units;
    ASSERT_EQ(units.size(), 3);
    EXPECT_EQ(units[0].id, u"Widget-3"_s) << "sheet row 5, rows 2 to 4 skipped";
    EXPECT_EQ(units[0].sourceRow, 5);
    EXPECT_EQ(units[0].serialNumber, u"A-7"_s);
    EXPECT_EQ(units[0].status, u" Sold "_s);
    EXPECT_EQ(units[0].manufacturedDate, u"2024-03-07"_s);
    EXPECT_EQ(units[0].notes, u"rattles"_s);
    EXPECT_EQ(units[0].itemColor, u"Red"_s);
    EXPECT_EQ(units[0].customFields, (QMap<QString, QString>{{u"Voltage"_s, u"24"_s}}));
    EXPECT_FALSE(units[0].dealer || units[0].customer || units[0].revision);
    EXPECT_TRUE(units[0].selected);

    EXPECT_EQ(units[1].serialNumber, u"A-8"_s);
    EXPECT_EQ(units[1].status, u"available"_s);
    EXPECT_FALSE(units[1].manufacturedDate || units[1].notes || units[1].itemColor);
    EXPECT_TRUE(units[1].customFields.isEmpty());

    EXPECT_EQ(units[2].status, QString()) << "an empty status cell stays empty";
    EXPECT_FALSE(units[2].manufacturedDate || units[2].notes || units[2].itemColor);
    EXPECT_EQ(units[2].customFields, (QMap<QString, QString>{{u"Voltage"_s, u"5"_s}}));

    EXPECT_TRUE(groups[1].units[0].customFields.isEmpty());
}

TEST_F(GoogleProductionPreviewTest, FailuresLeaveOutWhatCouldNotBeRead)
{
    worksheet(u"Alpha"_s);
    worksheet(u"Beta"_s);
    worksheet(u"Gamma"_s);

    alwaysFail(u"Beta"_s);
    service->setErrorMessage(std::nullopt);
    EXPECT_EQ(titles(preview()), (QStringList{u"Alpha"_s, u"Gamma"_s}));
    EXPECT_EQ(service->errorMessage(), std::nullopt) << "a worksheet left out says nothing";

    alwaysFail();
    EXPECT_TRUE(preview().isEmpty());
    const QString message = service->errorMessage().value_or(QString());
    EXPECT_TRUE(message.startsWith(u"Production preview failed: HTTP 500: "_s)) << message.toStdString();

    // Nothing to read with: no request and no message.
    service->setErrorMessage(std::nullopt);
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

// What the push writes comes back as it was: no unit made, every status and
// day kept, in the user's language.
TEST_F(GoogleProductionPreviewTest, PushedUnitWorksheetsImportBackUnchanged)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    for (const QString& language : {u"en_US"_s, u"de_DE"_s}) {
        const DefaultLocale locale(language);
        const QString name = u"Board "_s + language;
        sheets.addWorksheet(spreadsheet, name);
        QBInventoryItem* board = flagged(name, name);
        board->setIsSerialized(true);
        for (const QString& status : {u"available"_s, u"in_repair"_s, u"sold"_s}) {
            auto* unit = db.context().create<QBSerializedUnit>(u"SN-"_s + status, board);
            unit->setStatusRaw(status);
            unit->setManufacturedDate(QDateTime(QDate(2025, 1, 5), QTime(15, 30)));
        }
        save();
        ASSERT_TRUE(push().success);

        PreviewGroups groups = preview();
        groups.removeIf([&name](const auto& group) { return group.worksheetName != name; });
        ASSERT_EQ(groups.size(), 1) << language.toStdString();
        for (const auto& unit : groups[0].units)
            EXPECT_FALSE(unit.isNew) << unit.serialNumber.toStdString();
        const SyncResult imported = QCoro::waitFor(service->importProductionUnits(groups));
        ASSERT_TRUE(imported.success) << imported.summary().toStdString();
        EXPECT_EQ(imported.itemsPulled, 3);
        // Their items' context goes before the store is reopened.
        groups.clear();

        const QList<QBSerializedUnit*> units = stored(name)->serializedUnits();
        ASSERT_EQ(units.size(), 3) << language.toStdString();
        for (const QBSerializedUnit* unit : units) {
            EXPECT_EQ(unit->serialNumber(), u"SN-"_s + unit->statusRaw());
            ASSERT_TRUE(unit->manufacturedDate()) << language.toStdString();
            EXPECT_EQ(unit->manufacturedDate()->date(), QDate(2025, 1, 5)) << language.toStdString();
        }
    }
}
