#include "StoreFiles.h"
#include "TempStore.h"
#include "DefaultLocale.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Decimal.h"
#include "Services/Integrations/IntegrationService.h"

#include <gtest/gtest.h>

#include <tuple>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

using Group = IntegrationService::WorksheetImportGroup;
using Unit = IntegrationService::ProductionImportUnit;

Unit unitRow(const QString& serial, bool selected = true)
{
    Unit unit;
    unit.id = u"Board-"_s + serial;
    unit.serialNumber = serial;
    unit.selected = selected;
    return unit;
}

Group groupOf(QBInventoryItem* item, QList<Unit> units)
{
    Group group;
    group.id = group.worksheetName = u"Board"_s;
    group.matchedItem = item;
    group.needsMatch = item == nullptr;
    group.needsSerialization = item && !item->isSerialized();
    group.units = std::move(units);
    return group;
}

// The shared service over a store of its own for the length of one test.
class IntegrationProductionImport : public ::testing::Test {
protected:
    void SetUp() override { service().setModelContainer(&store.container()); }
    void TearDown() override { service().setModelContainer(nullptr); }

    static IntegrationService& service() { return IntegrationService::shared(); }
    ModelContext& context() { return store.context(); }
    QBInventoryItem* item(bool serialized = true)
    {
        auto* board = context().create<QBInventoryItem>(u"Board"_s, u"B-1"_s, 0, Decimal(), 0, 0);
        board->setIsSerialized(serialized);
        return board;
    }
    QBSerializedUnit* unit(QBInventoryItem* board, const QString& serial)
    {
        return context().create<QBSerializedUnit>(serial, board);
    }
    SyncResult import(const QList<Group>& groups)
    {
        EXPECT_TRUE(context().save());
        return QCoro::waitFor(service().importProductionUnits(groups));
    }
    // The item's live units by serial, as the store now holds them.
    QMap<QString, QBSerializedUnit*> liveUnits(QBInventoryItem* board)
    {
        QMap<QString, QBSerializedUnit*> units;
        for (QBSerializedUnit* unit : IntegrationService::liveUnits(*board))
            units.insert(unit->serialNumber(), unit);
        return units;
    }

    TempStore store;
};

}

// Updates are the live units' exact serials; a serial only a deleted unit
// bears is new, marked deleted in the shop and unticked, and ticked again
// when another match makes it plainly new.
TEST(IntegrationProductionImportRules, UnitsAreMarkedAgainstTheLiveAndTheDeletedUnitsByExactSerial)
{
    TempStore store;
    auto* item = store.context().create<QBInventoryItem>(u"Board"_s, u"B-1"_s, 0, Decimal(), 0, 0);
    store.context().create<QBSerializedUnit>(u"SN-1"_s, item);
    store.context().create<QBSerializedUnit>(u"sn-2"_s, item);
    store.context().create<QBSerializedUnit>(u"SN-3"_s, item)->markDeleted();
    store.context().create<QBSerializedUnit>(u"SN-4"_s, item)->markDeleted();
    store.context().create<QBSerializedUnit>(u"SN-4"_s, item);
    QList<Unit> units{unitRow(u"SN-1"_s), unitRow(u"SN-2"_s), unitRow(u"SN-3"_s), unitRow(u"SN-4"_s),
                      unitRow(u"SN-5"_s, false)};

    IntegrationService::markKnownSerials(units, item);
    const auto marks = [&units] {
        QList<std::tuple<bool, bool, bool>> seen;
        for (const Unit& unit : std::as_const(units))
            seen.append({unit.isNew, unit.deletedInShop, unit.selected});
        return seen;
    };
    using Mark = std::tuple<bool, bool, bool>;
    EXPECT_EQ(marks(), (QList<Mark>{{false, false, true}, {true, false, true}, {true, true, false},
                                     {false, false, true}, {true, false, false}}))
        << "SN-4 has a live unit beside its deleted one; SN-5 stays as the user left it";

    IntegrationService::markKnownSerials(units, nullptr);
    EXPECT_EQ(marks(), (QList<Mark>{{true, false, true}, {true, false, true}, {true, false, true}, {true, false, true},
                                     {true, false, false}}));
}

TEST(IntegrationProductionImportRules, ValueTypesStartAsTheReadersMakeThem)
{
    const Unit unit;
    EXPECT_TRUE(unit.selected);
    EXPECT_FALSE(unit.resolvedCustomerId.has_value());
    EXPECT_FALSE(unit.useCustomerAsText);
    const Group group;
    EXPECT_EQ(group.matchedItem, nullptr);
    EXPECT_TRUE(group.candidateItems.isEmpty());
}

// The three patterns in every language, then the abbreviated date older
// unit worksheets were written in, in whichever interface language wrote it.
TEST(IntegrationProductionImportRules, DatesReadInThreePatternsOrAnyLanguagesAbbreviatedDateAsLocalMidnight)
{
    const QDateTime march7(QDate(2024, 3, 7), QTime(0, 0));
    const QDateTime january5(QDate(2025, 1, 5), QTime(0, 0));
    struct Case {
        const char16_t* language;
        QString text;
        std::optional<QDateTime> expected;
    };
    const QList<Case> cases{
        {u"en_US", u"2024-03-07"_s, march7}, {u"de_DE", u"2024-03-07"_s, march7},
        {u"en_US", u"03/07/2024"_s, march7}, {u"de_DE", u"03/07/2024"_s, march7},
        {u"en_US", u"3/7/2024"_s, march7}, {u"de_DE", u"3/7/2024"_s, march7},
        {u"en_US", u"Jan 5, 2025"_s, january5}, {u"en_US", u" Jan 5, 2025\t"_s, january5},
        {u"de_DE", u"05.01.2025"_s, january5}, {u"en_US", u"05.01.2025"_s, january5},
        {u"de_DE", u"Jan 5, 2025"_s, january5}, {u"ja_JP", u"Jan 5, 2025"_s, january5},
        {u"ja_JP", u"2025/01/05"_s, january5}, {u"de_DE", u"2025/01/05"_s, january5},
        {u"en_GB", u"5 janv. 2025"_s, january5}, {u"it_IT", u"5 ene 2025"_s, january5},
        {u"en_US", u"Feb 30, 2025"_s, std::nullopt}, {u"de_DE", u"30.02.2025"_s, std::nullopt},
        {u"en_US", u"Jan 5, 2025 or so"_s, std::nullopt}, {u"en_US", u"2024-02-30"_s, std::nullopt},
        {u"en_US", u"yesterday"_s, std::nullopt}, {u"en_US", QString(), std::nullopt},
    };
    for (const Case& entry : cases) {
        const DefaultLocale locale(QString::fromUtf16(entry.language));
        EXPECT_EQ(IntegrationService::parseDate(entry.text), entry.expected)
            << QString::fromUtf16(entry.language).toStdString() << " " << entry.text.toStdString();
    }
}

TEST(IntegrationProductionImportRules, WithoutAStoreTheImportFails)
{
    IntegrationService& service = IntegrationService::shared();
    ASSERT_EQ(service.modelContainer(), nullptr);
    const SyncResult orphan = QCoro::waitFor(service.importProductionUnits({groupOf(nullptr, {unitRow(u"SN-1"_s)})}));
    EXPECT_FALSE(orphan.success);
    EXPECT_EQ(orphan.integration, u"Google"_s);
    EXPECT_EQ(orphan.errors, QStringList{u"Model container not available"_s});
}

TEST_F(IntegrationProductionImport, SelectedRowsUpdateLiveUnitsAndCreateTheRestInOneSave)
{
    QBInventoryItem* board = item(false);
    QBSerializedUnit* sold = unit(board, u"SN-1"_s);
    sold->setNotes(u"kept"_s);
    sold->setManufacturedDate(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    QBSerializedUnit* broken = unit(board, u"SN-6"_s);
    broken->setStatus(SerializedUnitStatus::Defective);
    broken->setManufacturedDate(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    QBSerializedUnit* gone = unit(board, u"SN-3"_s);
    gone->markDeleted();

    Unit update = unitRow(u"SN-1"_s);
    update.status = u"SOLD"_s;
    Unit fresh = unitRow(u"SN-2"_s);
    fresh.status = u"in_repair"_s;
    fresh.manufacturedDate = u"3/7/2024"_s;
    fresh.revision = u"B"_s;
    Unit unknownStatus = unitRow(u"SN-6"_s);
    unknownStatus.status = u"In Repairs"_s;
    unknownStatus.manufacturedDate = u"someday"_s;
    Unit newUnknown = unitRow(u"SN-7"_s);
    newUnknown.status = u"lost"_s;
    Unit once = unitRow(u"SN-8"_s);
    once.sourceRow = 8;
    Unit again = once;
    again.sourceRow = 9;
    again.notes = u"second row"_s;
    const QList<Unit> rows{update, fresh, unitRow(u"SN-3"_s), unitRow(u"SN-4"_s, false), unknownStatus, newUnknown,
                           once, again};

    const SyncResult result = import({groupOf(board, rows), groupOf(nullptr, {unitRow(u"X-1"_s)})});
    EXPECT_TRUE(result.success) << result.errors.join(u", "_s).toStdString();
    EXPECT_EQ(result.integration, u"Google Sheets"_s);
    EXPECT_EQ(result.itemsPulled, 6) << "two updated, four created";
    EXPECT_EQ(result.warnings, QStringList{u"Serial SN-8 is on rows 8, 9 of \"Board\"; imported once, from row 8"_s});

    EXPECT_TRUE(board->isSerialized()) << "serial tracking turned on";
    const QMap<QString, QBSerializedUnit*> units = liveUnits(board);
    EXPECT_EQ(units.keys(), (QStringList{u"SN-1"_s, u"SN-2"_s, u"SN-3"_s, u"SN-6"_s, u"SN-7"_s, u"SN-8"_s}));
    EXPECT_EQ(IntegrationService::liveUnits(*board).size(), 6) << "two rows with one new serial make one unit";
    EXPECT_EQ(units[u"SN-8"_s]->notes(), std::nullopt) << "from the first row";
    EXPECT_EQ(units[u"SN-1"_s], sold);
    EXPECT_EQ(sold->status(), SerializedUnitStatus::Sold);
    EXPECT_EQ(sold->notes(), u"kept"_s) << "an absent value leaves the stored one";
    EXPECT_EQ(sold->manufacturedDate(), QDateTime(QDate(2020, 1, 1), QTime(0, 0))) << "no date text, no change";
    EXPECT_EQ(units[u"SN-2"_s]->status(), SerializedUnitStatus::InRepair);
    EXPECT_EQ(units[u"SN-2"_s]->manufacturedDate(), QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
    EXPECT_EQ(units[u"SN-2"_s]->revision(), u"B"_s);
    EXPECT_EQ(units[u"SN-2"_s]->notes(), std::nullopt);
    EXPECT_EQ(broken->status(), SerializedUnitStatus::Defective) << "a status that reads as none changes nothing";
    EXPECT_EQ(broken->manufacturedDate(), QDateTime(QDate(2020, 1, 1), QTime(0, 0)))
        << "an unreadable date keeps the stored one";
    EXPECT_EQ(units[u"SN-7"_s]->status(), SerializedUnitStatus::Available);
    // A serial that only a deleted unit bears makes a new unit; the deleted one stays as it was.
    EXPECT_NE(units[u"SN-3"_s], gone);
    EXPECT_EQ(gone->syncStatus(), SyncStatus::Deleted);
    EXPECT_FALSE(units.contains(u"SN-4"_s));

    ModelContext reread(store.container());
    auto stored = reread.fetchLive<QBSerializedUnit>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.value().size(), 6) << "everything saved, the old live units included";
}

TEST_F(IntegrationProductionImport, NothingToImportIsASuccessOfNone)
{
    QBInventoryItem* board = item();
    const SyncResult result = import({groupOf(board, {unitRow(u"SN-1"_s, false)}), groupOf(nullptr, {unitRow(u"SN-2"_s)})});
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.itemsPulled, 0);
    EXPECT_TRUE(IntegrationService::liveUnits(*board).isEmpty());
}

TEST_F(IntegrationProductionImport, CustomersFollowThePreviewsChoiceThenTheText)
{
    QBInventoryItem* board = item();
    QBCustomer* ann = context().create<QBCustomer>(u"Ann"_s, u"Lee"_s);
    QBCustomer* bob = context().create<QBCustomer>(u"Bob"_s, u"Ray"_s);
    QBCustomer* left = context().create<QBCustomer>(u"Old"_s, u"Friend"_s);
    left->markDeleted();
    unit(board, u"LINKED"_s)->setCustomer(bob);

    struct Case {
        QString serial;
        std::optional<QString> text;
        std::optional<PersistentIdentifier> chosen;
        bool asText;
        QBCustomer* linked;
        std::optional<QString> name;
    };
    const QList<Case> cases{
        {u"BY-NAME"_s, u"ann LEE"_s, std::nullopt, false, ann, std::nullopt},
        {u"UNKNOWN"_s, u"Zed Zee"_s, std::nullopt, false, nullptr, u"Zed Zee"_s},
        {u"CHOSEN"_s, u"Ann Lee"_s, bob->persistentModelID(), false, bob, std::nullopt},
        {u"LINKED"_s, u"Walk-in"_s, std::nullopt, true, nullptr, u"Walk-in"_s},
        {u"DELETED-CHOICE"_s, u"Old Friend"_s, left->persistentModelID(), false, nullptr, u"Old Friend"_s},
        {u"NO-TEXT"_s, std::nullopt, std::nullopt, true, nullptr, std::nullopt},
    };
    QList<Unit> rows;
    for (const Case& c : cases) {
        Unit unit = unitRow(c.serial);
        unit.customer = c.text;
        unit.resolvedCustomerId = c.chosen;
        unit.useCustomerAsText = c.asText;
        rows.append(unit);
    }
    ASSERT_TRUE(import({groupOf(board, rows)}).success);

    const QMap<QString, QBSerializedUnit*> units = liveUnits(board);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial.toStdString());
        ASSERT_TRUE(units.contains(c.serial));
        EXPECT_EQ(units[c.serial]->customer(), c.linked);
        EXPECT_EQ(units[c.serial]->customerName(), c.name);
    }
}

TEST_F(IntegrationProductionImport, CustomValuesGoToTheFieldsOfTheirName)
{
    QBInventoryItem* board = item();
    auto* wood = context().create<QBProductionField>(u"Wood"_s, ProductionFieldType::Text, 0);
    auto* finish = context().create<QBProductionField>(u"Finish"_s, ProductionFieldType::Text, 1);
    context().create<QBProductionField>(u"Gone"_s, ProductionFieldType::Text, 2)->markDeleted();
    QBSerializedUnit* existing = unit(board, u"SN-1"_s);
    auto* oldWood = context().create<QBProductionFieldValue>(u"pine"_s);
    oldWood->setSerializedUnit(existing);
    oldWood->setField(wood);

    Unit update = unitRow(u"SN-1"_s);
    update.customFields = {{u"Wood"_s, u"maple"_s}, {u"Finish"_s, u"oil"_s}, {u"wood"_s, u"x"_s}, {u"Gone"_s, u"y"_s}};
    Unit fresh = unitRow(u"SN-2"_s);
    fresh.customFields = {{u"Finish"_s, u"lacquer"_s}};
    ASSERT_TRUE(import({groupOf(board, {update, fresh})}).success);

    const auto valuesOf = [](const QBSerializedUnit* unit) {
        QMap<QString, QString> values;
        for (const QBProductionFieldValue* value : unit->fieldValues())
            values.insert(value->field()->name(), value->value().value_or(QString()));
        return values;
    };
    EXPECT_EQ(valuesOf(existing), (QMap<QString, QString>{{u"Wood"_s, u"maple"_s}, {u"Finish"_s, u"oil"_s}}));
    EXPECT_EQ(existing->fieldValues().size(), 2) << "the existing value was updated, not doubled";
    EXPECT_EQ(valuesOf(liveUnits(board)[u"SN-2"_s]), (QMap<QString, QString>{{u"Finish"_s, u"lacquer"_s}}));
    EXPECT_EQ(finish->fieldValues().size(), 2);
}

TEST_F(IntegrationProductionImport, AFailedSaveReportsWhyAndLeavesNothingBehind)
{
    QBInventoryItem* board = item(false);
    unit(board, u"SN-1"_s);
    ASSERT_TRUE(context().save());
    StoreFiles::failWrites(store.path(), u"QBSerializedUnit"_s);

    const SyncResult result = import({groupOf(board, {unitRow(u"SN-1"_s), unitRow(u"SN-2"_s)})});
    StoreFiles::allowWrites(store.path(), u"QBSerializedUnit"_s);

    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.itemsPulled, 2);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().startsWith(u"Import failed: "_s)) << result.errors.first().toStdString();
    EXPECT_FALSE(context().hasChanges()) << "nothing left for the screen's autosave";
    EXPECT_FALSE(board->isSerialized());
    EXPECT_EQ(liveUnits(board).keys(), QStringList{u"SN-1"_s});
    ModelContext reread(store.container());
    auto stored = reread.fetchLive<QBSerializedUnit>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.value().size(), 1);
}
