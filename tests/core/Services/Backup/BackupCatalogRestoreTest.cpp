#include "ScopeRestoreTesting.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"

#include <gtest/gtest.h>

namespace {

class CatalogRestore : public ScopeRestoreTesting {
protected:
    template <typename File>
    static File decoded(BackupScope scope, const QByteArray& text)
    {
        return std::get<File>(AnyBackupFiles::decode(scope, text).value());
    }
};

// The form an inventory backup gives the store's first item.
InventoryItemDTO storedItemForm(TempStore& store)
{
    Result<QByteArray> text = BackupService::shared().buildBackup(BackupScope::Inventory, store.container(), QStringLiteral("1.0"));
    if (!text)
        throw std::runtime_error(text.error().message.toStdString());
    Result<AnyBackupFile> file = AnyBackupFiles::decode(BackupScope::Inventory, text.value());
    if (!file)
        throw std::runtime_error(file.error().message.toStdString());
    return std::get<InventoryBackupFile>(file.value()).inventoryItems.first();
}

QString itemNameOrNone(const QBInventoryItem* item)
{
    return item ? item->name() : QStringLiteral("(none)");
}

// One item that everything outside the catalog links to, a bill of
// materials without output item, and a unit with a field value.
class LinkedToOneItem {
public:
    LinkedToOneItem()
    {
        ModelContext& context = store.context();
        auto* item = context.create<QBInventoryItem>(QStringLiteral("Widget"), QStringLiteral("SKU-7"), 3, Decimal(2), 0, 0);
        item->setServerId(QStringLiteral("srv-7"));
        item->setInternalSku(QStringLiteral("INT-7"));
        auto* unit = context.create<QBSerializedUnit>(QStringLiteral("0001"), item);
        auto* field = context.create<QBProductionField>(QStringLiteral("Colour"), ProductionFieldType::Text, 0);
        auto* value = context.create<QBProductionFieldValue>(QStringLiteral("Teal"));
        value->setSerializedUnit(unit);
        value->setField(field);
        auto* bom = context.create<QBBOM>(QStringLiteral("Widget"), 1);
        bom->setOutputItem(item);
        auto* line = context.create<QBBOMItem>(Decimal(2));
        line->setBom(bom);
        line->setItem(item);
        context.create<QBBOM>(QStringLiteral("Lamp"), 1);
        context.create<QBProductionOrderItem>(4)->setInventoryItem(item);
        context.create<QBPrintQueueEntry>()->setInventoryItem(item);
        if (!context.save())
            throw std::runtime_error("the linked item could not be saved");
        itemForm = storedItemForm(store);
    }

    // The stored item's form with other keys and name, under a fresh id.
    InventoryItemDTO form(const QString& name, const std::optional<QString>& serverId,
                          const std::optional<QString>& internalSku, const QString& sku) const
    {
        InventoryItemDTO changed = itemForm;
        changed.id = QStringLiteral("ID-") + name;
        changed.name = name;
        changed.serverId = serverId;
        changed.internalSku = internalSku;
        changed.sku = sku;
        return changed;
    }

    TempStore store;
    InventoryItemDTO itemForm;
};

template <typename T>
QList<T*> allOf(TempStore& store)
{
    return store.context().fetch<T>().value();
}

}

TEST_F(CatalogRestore, AnInventoryFileRestoredIntoItsStoreWritesItAgainAndEverythingElseStaysLinked)
{
    TempStore& store = fixture.store();
    const QByteArray inventory = backupText(BackupScope::Inventory, store);
    const QByteArray everythingBefore = backupText(BackupScope::FullSystem, store);
    ASSERT_TRUE(everythingBefore.contains("\"workOrderId\""));
    const qsizetype unitsBefore = allOf<QBSerializedUnit>(store).size();

    QList<std::pair<qint64, qint64>> reported;
    const Result<void> imported = importAs(BackupScope::Inventory, store, inventory,
                                           [&](qint64 done, qint64 total) { reported.append({done, total}); });
    ASSERT_TRUE(imported) << qPrintable(imported.error().message);
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported.last().first, reported.last().second);
    EXPECT_EQ(reported.last().second, AnyBackupFiles::recordCount(AnyBackupFiles::decode(BackupScope::Inventory, inventory).value()));

    store.reopen();
    EXPECT_EQ(QString::fromUtf8(comparableBackupText(BackupScope::Inventory, backupText(BackupScope::Inventory, store))),
              QString::fromUtf8(comparableBackupText(BackupScope::Inventory, inventory)));
    // Units, their field values, BOM lines, order lines, queue entries and
    // outputs name the restored items as they named the old ones; movements
    // come back with the work orders they had.
    const QByteArray everythingAfter = backupText(BackupScope::FullSystem, store);
    EXPECT_EQ(QString::fromUtf8(comparableBackupText(BackupScope::FullSystem, everythingAfter)),
              QString::fromUtf8(comparableBackupText(BackupScope::FullSystem, everythingBefore)));
    EXPECT_EQ(allOf<QBSerializedUnit>(store).size(), unitsBefore);
}

// Each record that named the old item names the restored one with its
// serverId, else its internal SKU, else its SKU, compared exactly; a bill
// of materials left without output takes the restored item of its name.
TEST_F(CatalogRestore, LinksToTheOldItemFollowItsServerIdThenInternalSkuThenSku)
{
    struct Case {
        const char* name;
        QList<std::tuple<QString, std::optional<QString>, std::optional<QString>, QString>> forms;
        QString linkedTo;
        QString widgetOutput;
    };
    const std::nullopt_t none = std::nullopt;
    const QList<Case> cases{
        {"serverId first",
         {{u"By sku"_qs, none, none, u"SKU-7"_qs}, {u"By internal"_qs, none, u"INT-7"_qs, u"X"_qs},
          {u"By server"_qs, u"srv-7"_qs, u"X"_qs, u"X"_qs}},
         u"By server"_qs, u"By server"_qs},
        {"internal SKU next",
         {{u"By sku"_qs, u"srv-8"_qs, none, u"SKU-7"_qs}, {u"By internal"_qs, u"srv-9"_qs, u"INT-7"_qs, u"Y"_qs}},
         u"By internal"_qs, u"By internal"_qs},
        {"SKU last", {{u"Lower"_qs, none, none, u"sku-7"_qs}, {u"By sku"_qs, none, u"INT-8"_qs, u"SKU-7"_qs}}, u"By sku"_qs,
         u"By sku"_qs},
        {"case and blanks count",
         {{u"Near"_qs, u"srv-7 "_qs, u"int-7"_qs, u" SKU-7"_qs}, {u"Widget"_qs, none, none, u"W"_qs}},
         u"(none)"_qs, u"Widget"_qs},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LinkedToOneItem linked;
        InventoryBackupFile file;
        for (const auto& [name, serverId, internalSku, sku] : test.forms)
            file.inventoryItems.append(linked.form(name, serverId, internalSku, sku));
        file.inventoryItems.append(linked.form(u"Lamp"_qs, none, none, u"L"_qs));
        ASSERT_TRUE(importAs(BackupScope::Inventory, linked.store, encoded(file)));
        linked.store.reopen();

        const QList<QBSerializedUnit*> units = allOf<QBSerializedUnit>(linked.store);
        ASSERT_EQ(units.size(), 1);
        EXPECT_EQ(itemNameOrNone(units.first()->inventoryItem()), test.linkedTo);
        ASSERT_EQ(units.first()->fieldValues().size(), 1);
        EXPECT_EQ(units.first()->fieldValues().first()->value(), std::optional<QString>(u"Teal"_qs));
        EXPECT_EQ(itemNameOrNone(allOf<QBBOMItem>(linked.store).first()->item()), test.linkedTo);
        EXPECT_EQ(itemNameOrNone(allOf<QBProductionOrderItem>(linked.store).first()->inventoryItem()), test.linkedTo);
        EXPECT_EQ(itemNameOrNone(allOf<QBPrintQueueEntry>(linked.store).first()->inventoryItem()), test.linkedTo);
        QHash<QString, QString> outputs;
        for (const QBBOM* bom : allOf<QBBOM>(linked.store))
            outputs.insert(bom->name(), itemNameOrNone(bom->outputItem()));
        EXPECT_EQ(outputs.value(u"Widget"_qs), test.widgetOutput);
        EXPECT_EQ(outputs.value(u"Lamp"_qs), u"Lamp");
    }
}

TEST_F(CatalogRestore, LinksTooManyToLoadOneByOneAreRelinkedAlike)
{
    // A thousand units and BOM lines of one item, most of their tables, are
    // loaded in one pass over each; a line without an item stays without.
    TempStore store;
    ModelContext& context = store.context();
    auto* item = context.create<QBInventoryItem>(u"Widget"_qs, u"SKU-7"_qs, 3, Decimal(2), 0, 0);
    auto* bom = context.create<QBBOM>(u"Stool"_qs, 1);
    for (int i = 0; i < 1000; ++i) {
        context.create<QBSerializedUnit>(QString::number(i), item);
        auto* line = context.create<QBBOMItem>(Decimal(1));
        line->setBom(bom);
        line->setItem(item);
    }
    context.create<QBBOMItem>(Decimal(1))->setBom(bom);
    ASSERT_TRUE(context.save());
    InventoryItemDTO form = storedItemForm(store);
    form.id = u"ID-again"_qs;
    form.name = u"Widget again"_qs;
    InventoryBackupFile file;
    file.inventoryItems = {form};
    ASSERT_TRUE(importAs(BackupScope::Inventory, store, encoded(file)));
    store.reopen();

    QMap<QString, int> unitItems;
    for (const QBSerializedUnit* unit : allOf<QBSerializedUnit>(store))
        ++unitItems[itemNameOrNone(unit->inventoryItem())];
    EXPECT_EQ(unitItems, (QMap<QString, int>{{u"Widget again"_qs, 1000}}));
    QMap<QString, int> lineItems;
    for (const QBBOMItem* line : allOf<QBBOMItem>(store))
        ++lineItems[itemNameOrNone(line->item())];
    EXPECT_EQ(lineItems, (QMap<QString, int>{{u"Widget again"_qs, 1000}, {u"(none)"_qs, 1}}));
}

TEST_F(CatalogRestore, OfTwoRestoredItemsWithTheKeyTheLiveOneIsLinked)
{
    for (const bool deletedFirst : {true, false}) {
        LinkedToOneItem linked;
        InventoryBackupFile file;
        InventoryItemDTO deleted = linked.form(u"Deleted"_qs, u"srv-7"_qs, std::nullopt, u"SKU-7"_qs);
        deleted.syncStatusRaw = QStringLiteral("deleted");
        const InventoryItemDTO live = linked.form(u"Live"_qs, u"srv-7"_qs, std::nullopt, u"SKU-7"_qs);
        file.inventoryItems = deletedFirst ? QList{deleted, live} : QList{live, deleted};
        ASSERT_TRUE(importAs(BackupScope::Inventory, linked.store, encoded(file)));
        linked.store.reopen();
        EXPECT_EQ(itemNameOrNone(allOf<QBSerializedUnit>(linked.store).first()->inventoryItem()), u"Live");
    }
}

TEST_F(CatalogRestore, ABOMFileRestoredIntoItsStoreWritesItAgainAndChangesNothingElse)
{
    TempStore& store = fixture.store();
    const QByteArray boms = backupText(BackupScope::Bom, store);
    const QByteArray everythingBefore = backupText(BackupScope::FullSystem, store);
    ASSERT_TRUE(importAs(BackupScope::Bom, store, boms));
    store.reopen();
    EXPECT_EQ(QString::fromUtf8(comparableBackupText(BackupScope::Bom, backupText(BackupScope::Bom, store))),
              QString::fromUtf8(comparableBackupText(BackupScope::Bom, boms)));
    EXPECT_EQ(QString::fromUtf8(comparableBackupText(BackupScope::FullSystem, backupText(BackupScope::FullSystem, store))),
              QString::fromUtf8(comparableBackupText(BackupScope::FullSystem, everythingBefore)));
}

// A file's item names the stored item with exactly its SKU; of a deleted
// and a live one, the live one. The file's items are never stored.
TEST_F(CatalogRestore, BOMLinesNameTheStoredItemWithExactlyTheirSku)
{
    struct Case {
        const char* name;
        QList<std::pair<QString, bool>> stored; // SKU, marked deleted
        QString fileSku;
        QString linkedTo; // "SKU#position" of the stored item
    };
    const QList<Case> cases{
        {"exact", {{u"a-1"_qs, false}, {u"A-1"_qs, false}, {u"A-1 "_qs, false}}, u"A-1"_qs, u"A-1#1"_qs},
        {"lower case", {{u"A-1"_qs, false}}, u"a-1"_qs, u"(none)"_qs},
        {"trailing blank", {{u"A-1"_qs, false}}, u"A-1 "_qs, u"(none)"_qs},
        {"live after deleted", {{u"A-1"_qs, true}, {u"A-1"_qs, false}}, u"A-1"_qs, u"A-1#1"_qs},
        {"live before deleted", {{u"A-1"_qs, false}, {u"A-1"_qs, true}}, u"A-1"_qs, u"A-1#0"_qs},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempStore store;
        for (qsizetype index = 0; index < test.stored.size(); ++index) {
            const auto& [sku, deleted] = test.stored[index];
            auto* item = store.context().create<QBInventoryItem>(sku + u'#' + QString::number(index), sku, 1, Decimal(1), 0, 0);
            if (deleted)
                item->setSyncStatusRaw(QStringLiteral("deleted"));
        }
        store.context().create<QBBOM>(QStringLiteral("Old"), 1);
        ASSERT_TRUE(store.context().save());

        BOMBackupFile file;
        InventoryItemDTO itemForm = storedItemForm(store);
        itemForm.id = QStringLiteral("ITEM");
        itemForm.sku = test.fileSku;
        file.inventoryItems.append(itemForm);
        QBBOM bomRecord(QStringLiteral("Chair"), 2);
        file.boms.append(BOMDTO::from(bomRecord, QStringLiteral("BOM"), QStringLiteral("ITEM")));
        QBBOMItem lineRecord(Decimal(3));
        file.bomItems.append(BOMItemDTO::from(lineRecord, QStringLiteral("LINE"), QStringLiteral("BOM"), QStringLiteral("ITEM")));
        ASSERT_TRUE(importAs(BackupScope::Bom, store, encoded(file)));

        store.reopen();
        EXPECT_EQ(allOf<QBInventoryItem>(store).size(), test.stored.size());
        const QList<QBBOM*> boms = allOf<QBBOM>(store);
        ASSERT_EQ(boms.size(), 1);
        EXPECT_EQ(boms.first()->name(), u"Chair");
        EXPECT_EQ(itemNameOrNone(boms.first()->outputItem()), test.linkedTo);
        const QList<QBBOMItem*> lines = boms.first()->items();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(itemNameOrNone(lines.first()->item()), test.linkedTo);
    }
}

// A store failure inside a restore, after the units were detached and the
// old records removed in the transaction, leaves every table as it was.
TEST_F(CatalogRestore, AStoreFailureInsideARestoreLeavesEveryTableAsItWas)
{
    struct Case {
        BackupScope scope;
        const char* trigger;
        const char* message;
    };
    const QList<Case> cases{
        {BackupScope::Inventory,
         "CREATE TRIGGER refuses_restore BEFORE INSERT ON QBInventoryTransaction "
         "BEGIN SELECT RAISE(ABORT, 'the movement is refused'); END",
         "the movement is refused"},
        {BackupScope::Inventory,
         "CREATE TRIGGER refuses_restore BEFORE DELETE ON QBCategory "
         "BEGIN SELECT RAISE(ABORT, 'the category is refused'); END",
         "the category is refused"},
        {BackupScope::Inventory,
         "CREATE TRIGGER refuses_restore BEFORE UPDATE OF item ON QBBOMItem "
         "BEGIN SELECT RAISE(ABORT, 'the line keeps its item'); END",
         "the line keeps its item"},
        {BackupScope::Bom,
         "CREATE TRIGGER refuses_restore BEFORE INSERT ON QBBOMItem "
         "BEGIN SELECT RAISE(ABORT, 'the line is refused'); END",
         "the line is refused"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        expectRefusedRestoreChangesNothing(test.scope, backupText(test.scope, fixture.store()), test.trigger,
                                           QString::fromUtf8(test.message));
    }
}
