#include "ScopeRestoreTesting.h"

#include "Models/QBInventoryTransaction.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/UuidText.h"

#include <QMap>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

using RestoreKeepsLinks = ScopeRestoreTesting;

// What records of one scope point at in another, each named as the user
// knows it: a stock movement's reference and its work order's title, a
// queued label's printer and its unit's serial number.
QMap<QString, QString> linksAcrossScopes(ModelContext& context)
{
    QMap<QString, QString> links;
    for (const QBInventoryTransaction* movement : context.fetch<QBInventoryTransaction>().value()) {
        const QBWorkOrder* workOrder = movement->workOrder();
        links.insert(u"movement "_s + movement->reference().value_or(QString()),
                     workOrder ? workOrder->title() : u"none"_s);
    }
    for (const QBPrintQueueEntry* entry : context.fetch<QBPrintQueueEntry>().value()) {
        const QBSerializedUnit* unit = entry->serializedUnit();
        links.insert(u"label "_s + entry->printerName().value_or(QString()), unit ? unit->serialNumber() : u"none"_s);
    }
    return links;
}

// A shop that never synced: no record has a serverId, so only the store
// keys its files carry tell which restored record an old one was.
void forgetServerIds(TempStore& store)
{
    ModelContext& context = store.context();
    for (QBWorkOrder* workOrder : context.fetch<QBWorkOrder>().value())
        workOrder->setServerId(std::nullopt);
    for (QBSerializedUnit* unit : context.fetch<QBSerializedUnit>().value())
        unit->setServerId(std::nullopt);
    for (QBInventoryTransaction* movement : context.fetch<QBInventoryTransaction>().value())
        movement->setServerId(std::nullopt);
    ASSERT_TRUE(context.save());
}

// The scopes whose restore replaces records that another scope's records
// point at, and the links of that other scope (as linksAcrossScopes names them).
struct ScopeWithLinks {
    BackupScope scope;
    QString linksFrom;
};

const ScopeWithLinks kScopesWithLinks[] = {
    {BackupScope::Inventory, u"movement "_s},
    {BackupScope::WorkOrders, u"movement "_s},
    {BackupScope::Production, u"label "_s},
};

}

TEST_F(RestoreKeepsLinks, EachScopeFileRestoredIntoItsOwnStoreKeepsTheLinksOfOtherScopes)
{
    TempStore& store = fixture.store();
    forgetServerIds(store);
    const QMap<QString, QString> before = linksAcrossScopes(store.context());
    ASSERT_FALSE(before.values().contains(u"none"_s));
    for (const ScopeWithLinks& restored : kScopesWithLinks) {
        SCOPED_TRACE(BackupScopes::raw(restored.scope).toStdString());
        const Result<void> imported = importAs(restored.scope, store, backupText(restored.scope, store));
        ASSERT_TRUE(imported) << qPrintable(imported.error().message);
        store.reopen();
        EXPECT_EQ(linksAcrossScopes(store.context()), before);
    }
}

TEST_F(RestoreKeepsLinks, ALinkToARecordTheFileLacksOrThatAnotherStoreWroteStaysEmpty)
{
    for (const ScopeWithLinks& restored : kScopesWithLinks) {
        SCOPED_TRACE(BackupScopes::raw(restored.scope).toStdString());
        BackupFixture shop;
        TempStore& store = shop.store();
        forgetServerIds(store);
        QMap<QString, QString> expected = linksAcrossScopes(store.context());
        for (auto link = expected.begin(); link != expected.end(); ++link) {
            if (link.key().startsWith(restored.linksFrom))
                link.value() = u"none"_s;
        }
        // The same file as written by another store: no store key it
        // carries names a record here.
        const QString here = UuidText::format(store.container().storeIdentifier());
        const QString elsewhere = UuidText::format(QUuid::createUuid());
        const QByteArray fromElsewhere =
            QString::fromUtf8(backupText(restored.scope, store)).replace(here, elsewhere).toUtf8();
        const Result<void> imported = importAs(restored.scope, store, fromElsewhere);
        ASSERT_TRUE(imported) << qPrintable(imported.error().message);
        EXPECT_EQ(linksAcrossScopes(store.context()), expected);
    }

    // Work orders and units added after their backup are gone after its
    // restore, and what pointed at them points nowhere.
    TempStore& store = fixture.store();
    forgetServerIds(store);
    const QByteArray workOrders = backupText(BackupScope::WorkOrders, store);
    const QByteArray production = backupText(BackupScope::Production, store);
    QMap<QString, QString> expected = linksAcrossScopes(store.context());
    ModelContext& context = store.context();
    auto* movement = context.create<QBInventoryTransaction>(InventoryTransactionType::WorkOrderUsage, 1, Decimal(1),
                                                           nullptr);
    movement->setReference(u"later"_s);
    movement->setWorkOrder(context.create<QBWorkOrder>(u"Added later"_s));
    auto* entry = context.create<QBPrintQueueEntry>();
    entry->setPrinterName(u"later"_s);
    entry->setSerializedUnit(context.create<QBSerializedUnit>(u"added later"_s, nullptr));
    ASSERT_TRUE(context.save());
    expected.insert(u"movement later"_s, u"none"_s);
    expected.insert(u"label later"_s, u"none"_s);
    ASSERT_TRUE(importAs(BackupScope::WorkOrders, store, workOrders));
    ASSERT_TRUE(importAs(BackupScope::Production, store, production));
    store.reopen();
    EXPECT_EQ(linksAcrossScopes(store.context()), expected);
}
