#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Decimal.h"
#include "Services/Printing/PrintQueueService.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class PrintQueueServiceTest : public ::testing::Test {
protected:
    TempStore store;
    PrintQueueService& queue = PrintQueueService::shared();
    QBInventoryItem* item = nullptr;

    void SetUp() override
    {
        item = context().create<QBInventoryItem>(u"Fuzz Pedal"_s, u"FZ-1"_s, 0, Decimal(), 0, 0);
        ASSERT_TRUE(context().save());
    }
    ModelContext& context() { return store.context(); }

    QBLabelTemplate* size(const QString& name)
    {
        return context().create<QBLabelTemplate>(name, Decimal(2), Decimal(1), false);
    }
    QBLabelDesign* design(const QString& name, QBLabelTemplate* labelSize, bool production = true)
    {
        auto* design = context().create<QBLabelDesign>(name);
        design->setIsProductionLabel(production);
        design->setLabelTemplate(labelSize);
        return design;
    }
    QBSerializedUnit* unit(const QString& serial) { return context().create<QBSerializedUnit>(serial, item); }
    QList<QBPrintQueueEntry*> entries()
    {
        store.reopen();
        return store.context().fetch<QBPrintQueueEntry>().value();
    }
};

}

TEST_F(PrintQueueServiceTest, QueuesOneEntryPerUnitAndLiveProductionDesignUnitByUnitWithValuesAndPrinter)
{
    QBLabelTemplate* small = size(u"2x1"_s);
    design(u"Serial"_s, small);
    design(u"Box"_s, size(u"4x6"_s));
    design(u"Tag"_s, nullptr);
    design(u"Shelf"_s, small, false);
    design(u"Old"_s, small)->markDeleted();
    context().create<QBPrinterAssignment>(u"Dymo"_s, small);
    context().create<QBPrinterAssignment>(u"server:abc:Zebra"_s, size(u"2x1"_s));
    context().create<QBPrinterAssignment>(u"Gone"_s, size(u"4x6"_s))->markDeleted();
    QBSerializedUnit* first = unit(u"0001"_s);
    QBSerializedUnit* second = unit(u"0002"_s);
    ASSERT_TRUE(context().save());

    ASSERT_TRUE(queue.generateEntries({first, second}, item, context()));

    QStringList seen;
    for (const QBPrintQueueEntry* entry : entries()) {
        EXPECT_EQ(entry->status(), PrintQueueStatus::Pending);
        EXPECT_EQ(entry->inventoryItem()->sku(), u"FZ-1"_s);
        const QString serial = entry->serializedUnit()->serialNumber();
        EXPECT_EQ(entry->resolvedFields().value(u"{{serial_number}}"_s), serial);
        const QString design = entry->labelDesign()->name();
        // The later of two live assignments to templates named "2x1" wins; a deleted one counts for nothing.
        EXPECT_EQ(entry->printerName(), design == u"Serial"_s ? std::optional(u"server:abc:Zebra"_s) : std::nullopt)
            << design.toStdString();
        seen.append(serial + u'/' + design);
    }
    EXPECT_EQ(seen, (QStringList{u"0001/Serial"_s, u"0001/Box"_s, u"0001/Tag"_s, u"0002/Serial"_s, u"0002/Box"_s,
                                 u"0002/Tag"_s}));
}

TEST_F(PrintQueueServiceTest, QueuesNothingWithoutALiveProductionDesign)
{
    design(u"Shelf"_s, size(u"2x1"_s), false);
    design(u"Old"_s, size(u"2x1"_s))->markDeleted();
    QBSerializedUnit* queued = unit(u"1"_s);
    ASSERT_TRUE(context().save());

    context().create<QBSerializedUnit>(u"unsaved"_s, item);

    EXPECT_TRUE(queue.generateEntries({queued}, item, context()));
    EXPECT_TRUE(queue.reprintForUnit(queued, item, context()));

    EXPECT_TRUE(context().hasChanges()) << "nothing to queue, nothing saved";
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(PrintQueueServiceTest, ReprintAddsASecondSetBesideTheFirst)
{
    design(u"Serial"_s, nullptr);
    QBSerializedUnit* printed = unit(u"7"_s);
    ASSERT_TRUE(context().save());
    ASSERT_TRUE(queue.generateEntries({printed}, item, context()));
    context().fetch<QBPrintQueueEntry>().value().first()->markPrinted();

    ASSERT_TRUE(queue.reprintForUnit(printed, item, context()));

    const QList<QBPrintQueueEntry*> queued = entries();
    ASSERT_EQ(queued.size(), 2);
    EXPECT_NE(queued[0]->status(), queued[1]->status());
}

TEST_F(PrintQueueServiceTest, ManualEntryKeepsItsValuesAndTakesTheFirstMatchingPrinter)
{
    QBLabelDesign* manual = design(u"Manual"_s, size(u"2x1"_s), false);
    context().create<QBPrinterAssignment>(u"First"_s, size(u"2x1"_s));
    context().create<QBPrinterAssignment>(u"Second"_s, size(u"2x1"_s));
    context().create<QBPrinterAssignment>(u"Other case"_s, size(u"2X1"_s));
    ASSERT_TRUE(context().save());

    ASSERT_TRUE(queue.addManualEntry(manual, {{u"{{item_name}}"_s, u"Typed"_s}}, nullptr, nullptr, context()));

    const QList<QBPrintQueueEntry*> queued = entries();
    ASSERT_EQ(queued.size(), 1);
    EXPECT_EQ(queued[0]->resolvedFields(), (QMap<QString, QString>{{u"{{item_name}}"_s, u"Typed"_s}}));
    EXPECT_EQ(queued[0]->printerName(), std::optional(u"First"_s));
    EXPECT_EQ(queued[0]->serializedUnit(), nullptr);
}

TEST_F(PrintQueueServiceTest, ClearPrintedRemovesOnlyPrintedEntries)
{
    design(u"Serial"_s, nullptr);
    QBSerializedUnit* printed = unit(u"1"_s);
    ASSERT_TRUE(context().save());
    ASSERT_TRUE(queue.generateEntries({printed, printed, printed}, item, context()));
    const QList<QBPrintQueueEntry*> queued = context().fetch<QBPrintQueueEntry>().value();
    queued[0]->markPrinted();
    queued[1]->setStatus(PrintQueueStatus::Skipped);
    ASSERT_TRUE(context().save());

    ASSERT_TRUE(queue.clearPrinted(context()));

    QStringList left;
    for (const QBPrintQueueEntry* entry : entries())
        left.append(entry->statusRaw());
    left.sort();
    EXPECT_EQ(left, (QStringList{u"pending"_s, u"skipped"_s}));
}

TEST_F(PrintQueueServiceTest, AFailedSaveIsReturnedAndLeavesNoEntryForALaterSave)
{
    QBLabelDesign* serial = design(u"Serial"_s, size(u"2x1"_s));
    design(u"Box"_s, nullptr);
    QBSerializedUnit* first = unit(u"1"_s);
    QBSerializedUnit* second = unit(u"2"_s);
    ASSERT_TRUE(context().save());
    const std::pair<const char*, std::function<Result<void>()>> calls[] = {
        {"generateEntries", [&] { return queue.generateEntries({first, second}, item, context()); }},
        {"reprintForUnit", [&] { return queue.reprintForUnit(first, item, context()); }},
        {"addManualEntry", [&] { return queue.addManualEntry(serial, {}, first, item, context()); }},
    };
    StoreFiles::failWrites(store.path(), u"QBPrintQueueEntry"_s);

    for (const auto& [name, call] : calls) {
        const Result<void> saved = call();
        ASSERT_FALSE(saved) << name;
        EXPECT_TRUE(saved.error().message.contains(u"disk is full"_s)) << saved.error().message.toStdString();
        EXPECT_FALSE(context().hasChanges()) << name;
        EXPECT_TRUE(context().fetch<QBPrintQueueEntry>().value().isEmpty()) << name;
    }

    StoreFiles::allowWrites(store.path(), u"QBPrintQueueEntry"_s);
    ASSERT_TRUE(queue.reprintForUnit(second, item, context()));
    QStringList stored;
    for (const QBPrintQueueEntry* entry : entries())
        stored.append(entry->serializedUnit()->serialNumber() + u'/' + entry->labelDesign()->name());
    EXPECT_EQ(stored, (QStringList{u"2/Serial"_s, u"2/Box"_s}));
}
