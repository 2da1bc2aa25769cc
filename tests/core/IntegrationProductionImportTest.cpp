/*
 * Covers the parts of the production import that can be tested without worksheets: the known
 * serial numbers of an item, the starting values of units and groups, and the answers of the
 * preview and import calls. The last test works on the shared IntegrationService, lending it a
 * temporary store's container and taking it back before the test ends.
 */
#include "TempStore.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Decimal.h"
#include "Services/IntegrationService.h"

#include <gtest/gtest.h>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

using Group = IntegrationService::WorksheetImportGroup;
using Unit = IntegrationService::ProductionImportUnit;

// Makes a group of one unit. A null item stands for a worksheet that matched nothing, and
// needsMatch is set to agree with it.
Group groupOf(QBInventoryItem* item, bool selected)
{
    Unit unit;
    unit.id = u"Board-0"_s;
    unit.serialNumber = u"SN-1"_s;
    unit.selected = selected;
    Group group;
    group.id = group.worksheetName = u"Board"_s;
    group.matchedItem = item;
    group.needsMatch = item == nullptr;
    group.units = {unit};
    return group;
}

}

TEST(IntegrationProductionImport, KnownSerialsAreTheLiveUnitsExactText)
{
    TempStore store;
    auto* item = store.context().create<QBInventoryItem>(u"Board"_s, u"B-1"_s, 0, Decimal(), 0, 0);
    store.context().create<QBSerializedUnit>(u"SN-1"_s, item);
    // The lower-case serial must come back unchanged, since serials are compared by their exact
    // text.
    store.context().create<QBSerializedUnit>(u"sn-2"_s, item);
    store.context().create<QBSerializedUnit>(u"SN-3"_s, item)->markDeleted();

    // A soft-deleted unit's serial comes back as a new unit rather than
    // being written into a unit that stays deleted.
    EXPECT_EQ(IntegrationService::knownSerialNumbers(*item), (QSet<QString>{u"SN-1"_s, u"sn-2"_s}));
}

TEST(IntegrationProductionImport, ValueTypesStartAsTheReadersMakeThem)
{
    const Unit unit;
    // A unit is imported unless someone deselects it.
    EXPECT_TRUE(unit.selected);
    EXPECT_FALSE(unit.resolvedCustomerId.has_value());
    EXPECT_FALSE(unit.useCustomerAsText);
    const Group group;
    EXPECT_EQ(group.matchedItem, nullptr);
    EXPECT_TRUE(group.candidateItems.isEmpty());
}

TEST(IntegrationProductionImport, PreviewAndImportSayTheyAreNotAvailableYet)
{
    IntegrationService& service = IntegrationService::shared();
    // The first half of the test needs the service without a container, so one left behind
    // elsewhere has to stop it here.
    ASSERT_EQ(service.modelContainer(), nullptr);

    service.setErrorMessage(std::nullopt);
    EXPECT_TRUE(QCoro::waitFor(service.fetchProductionPreview()).isEmpty());
    ASSERT_TRUE(service.errorMessage().has_value());
    EXPECT_TRUE(service.errorMessage()->startsWith(u"Production preview failed: "_s));

    // The missing container is reported ahead of the group's missing item.
    const SyncResult orphan = QCoro::waitFor(service.importProductionUnits({groupOf(nullptr, true)}));
    EXPECT_FALSE(orphan.success);
    EXPECT_EQ(orphan.integration, u"Google"_s);
    EXPECT_EQ(orphan.errors, QStringList{u"Model container not available"_s});

    TempStore store;
    auto* item = store.context().create<QBInventoryItem>(u"Board"_s, u"B-1"_s, 0, Decimal(), 0, 0);
    service.setModelContainer(&store.container());
    // One group has its only unit deselected and the other has no item, so nothing remains to
    // import and the call succeeds with zero pulled.
    const SyncResult nothing = QCoro::waitFor(service.importProductionUnits({groupOf(item, false), groupOf(nullptr, true)}));
    const SyncResult some = QCoro::waitFor(service.importProductionUnits({groupOf(item, true)}));
    QCoro::waitFor(service.fetchProductionPreview());
    // Copied before the message is cleared below. The container belongs to the local store, so the
    // shared service must let go of it before the store is destroyed.
    const std::optional<QString> previewError = service.errorMessage();
    service.setModelContainer(nullptr);
    service.setErrorMessage(std::nullopt);

    EXPECT_TRUE(nothing.success);
    EXPECT_EQ(nothing.itemsPulled, 0);
    // One selected unit with a matched item is enough to reach the refusal.
    EXPECT_FALSE(some.success);
    EXPECT_EQ(some.integration, u"Google Sheets"_s);
    EXPECT_EQ(some.errors, QStringList{u"Importing production units is not available yet"_s});
    EXPECT_EQ(previewError, u"Production preview failed: Reading worksheets from Google Sheets is not available yet"_s);
}
