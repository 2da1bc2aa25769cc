#include "ScopeRestoreTesting.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"

namespace {

using ProductionScopeRestore = ScopeRestoreTesting;

InventoryItemDTO productionFileItem(const QString& id, const QString& sku)
{
    return InventoryItemDTO::from(QBInventoryItem(u"Lamp"_qs, sku, 1, Decimal(1), 0, 0), id, {}, {}, {});
}

SerializedUnitDTO productionFileUnit(const QString& serialNumber, const std::optional<QString>& itemId,
                                     const std::optional<QString>& customerName,
                                     const std::optional<QString>& customerId = std::nullopt)
{
    QBSerializedUnit unit(serialNumber, nullptr);
    unit.setCustomerName(customerName);
    return SerializedUnitDTO::from(unit, u"UNIT-"_qs + serialNumber, itemId, customerId);
}

ProductionBackupFile productionFileOf(const QByteArray& text)
{
    return std::get<ProductionBackupFile>(AnyBackupFiles::decode(BackupScope::Production, text).value());
}

// A production file names the customers of its units and orders by ids
// drawn afresh each time and held by no record of the file: each becomes
// the order in which it first appears.
QByteArray productionTextWithCustomersNumbered(const QByteArray& text)
{
    ProductionBackupFile file = productionFileOf(text);
    QHash<QString, QString> numbers;
    const auto numbered = [&](std::optional<QString>& customerId) {
        if (!customerId)
            return;
        if (!numbers.contains(*customerId))
            numbers.insert(*customerId, QStringLiteral("customer#%1").arg(numbers.size()));
        customerId = numbers.value(*customerId);
    };
    for (SerializedUnitDTO& unit : file.serializedUnits)
        numbered(unit.customerId);
    if (file.productionOrders) {
        for (ProductionOrderDTO& order : *file.productionOrders)
            numbered(order.customerId);
    }
    return AnyBackupFiles::encode(AnyBackupFile(file)).value();
}

}

TEST_F(ProductionScopeRestore, ARestoredFileWritesItsBackupAgain)
{
    expectRestoredStoreWritesItsBackupAgain(
        BackupScope::Production,
        [](ModelContext& context) {
            context.fetch<QBProductionField>().value().first()->setName(u"Renamed"_qs);
            context.fetch<QBSerializedUnit>().value().first()->setCustomer(nullptr);
            context.fetch<QBProductionOrderItem>().value().first()->setQuantity(99);
            context.create<QBSerializedUnit>(u"added later"_qs, nullptr);
            context.create<QBProductionOrder>(u"PO-added"_qs);
        },
        productionTextWithCustomersNumbered);
}

TEST_F(ProductionScopeRestore, UnitsAndOrdersFindTheirItemBySkuAndTheirCustomerByFullName)
{
    // Both stored customers have the full name "Ann Lee"; each is found in a
    // store of its own.
    for (const auto& [firstName, lastName] : {std::pair{u"Ann"_qs, u"Lee"_qs}, std::pair{u"Ann Lee"_qs, u""_qs}}) {
        TempStore store;
        ModelContext& context = store.context();
        auto* ann = context.create<QBCustomer>(firstName, lastName);
        context.create<QBInventoryItem>(u"Gone"_qs, u"A-1"_qs, 0, Decimal(0), 0, 0)->markDeleted();
        context.create<QBInventoryItem>(u"Lower"_qs, u"a-1"_qs, 0, Decimal(0), 0, 0);
        context.create<QBInventoryItem>(u"Blank"_qs, u"A-1 "_qs, 0, Decimal(0), 0, 0);
        auto* lamp = context.create<QBInventoryItem>(u"Lamp"_qs, u"A-1"_qs, 0, Decimal(0), 0, 0);
        ASSERT_TRUE(context.save());

        ProductionBackupFile file;
        file.inventoryItems = {productionFileItem(u"ITEM-1"_qs, u"A-1"_qs),
                               productionFileItem(u"ITEM-2"_qs, u"B-9"_qs)};
        file.serializedUnits = {
            productionFileUnit(u"named"_qs, u"ITEM-1"_qs, u"Ann Lee"_qs),
            productionFileUnit(u"by id only"_qs, u"ITEM-2"_qs, std::nullopt, u"CUSTOMER-1"_qs),
            productionFileUnit(u"lower case"_qs, std::nullopt, u"ann lee"_qs),
        };
        ProductionOrderDTO order =
            ProductionOrderDTO::from(QBProductionOrder(u"PO-1"_qs), u"ORDER-1"_qs, u"CUSTOMER-1"_qs);
        order.customerName = u"Ann Lee"_qs;
        file.productionOrders = {order};
        file.productionOrderItems = {
            ProductionOrderItemDTO::from(QBProductionOrderItem(2), u"LINE-1"_qs, u"ITEM-1"_qs, u"ORDER-1"_qs)};
        ASSERT_TRUE(importAs(BackupScope::Production, store, encoded(file)));

        QHash<QString, const QBSerializedUnit*> units;
        for (const QBSerializedUnit* unit : context.fetch<QBSerializedUnit>().value())
            units.insert(unit->serialNumber(), unit);
        ASSERT_EQ(units.size(), 3);
        EXPECT_EQ(storeIdText(units[u"named"_qs]->customer()), storeIdText(ann)) << qPrintable(firstName);
        EXPECT_EQ(storeIdText(units[u"named"_qs]->inventoryItem()), storeIdText(lamp));
        EXPECT_EQ(storeIdText(units[u"by id only"_qs]->customer()), u"none"_qs);
        EXPECT_EQ(storeIdText(units[u"by id only"_qs]->inventoryItem()), u"none"_qs);
        EXPECT_EQ(storeIdText(units[u"lower case"_qs]->customer()), u"none"_qs);
        const QList<QBProductionOrder*> orders = context.fetch<QBProductionOrder>().value();
        ASSERT_EQ(orders.size(), 1);
        EXPECT_EQ(storeIdText(orders.first()->customer()), storeIdText(ann));
        ASSERT_EQ(orders.first()->items().size(), 1);
        EXPECT_EQ(storeIdText(orders.first()->items().first()->inventoryItem()), storeIdText(lamp));
    }
}

TEST_F(ProductionScopeRestore, AFileWithoutOrdersKeepsTheStoredOrdersAndLines)
{
    ModelContext& context = fixture.context();
    ProductionBackupFile file = productionFileOf(backupText(BackupScope::Production, fixture.store()));
    file.serializedUnits.removeLast();
    file.productionOrders.reset();
    file.productionOrderItems.reset();
    const qint64 orders = context.fetchCount<QBProductionOrder>().value();
    const qint64 lines = context.fetchCount<QBProductionOrderItem>().value();
    ASSERT_GT(lines, 0);

    ASSERT_TRUE(importAs(BackupScope::Production, fixture.store(), encoded(file)));
    EXPECT_EQ(context.fetchCount<QBSerializedUnit>().value(), file.serializedUnits.size());
    EXPECT_EQ(context.fetchCount<QBProductionOrder>().value(), orders);
    EXPECT_EQ(context.fetchCount<QBProductionOrderItem>().value(), lines);

    // Orders without lines replace the stored orders, whose lines go with them.
    file.productionOrders = productionFileOf(backupText(BackupScope::Production, fixture.store())).productionOrders;
    file.productionOrders->removeLast();
    ASSERT_TRUE(importAs(BackupScope::Production, fixture.store(), encoded(file)));
    EXPECT_EQ(context.fetchCount<QBProductionOrder>().value(), file.productionOrders->size());
    EXPECT_EQ(context.fetchCount<QBProductionOrderItem>().value(), 0);
}

TEST_F(ProductionScopeRestore, AStoreFailureLeavesEveryTableAsItWas)
{
    const QByteArray text = backupText(BackupScope::Production, fixture.store());
    // Order lines are the last records the restore makes.
    expectRefusedRestoreChangesNothing(BackupScope::Production, text,
                                       "CREATE TRIGGER refuses_restore BEFORE INSERT ON QBProductionOrderItem "
                                       "BEGIN SELECT RAISE(ABORT, 'order lines are locked'); END",
                                       u"order lines are locked"_qs);
}
