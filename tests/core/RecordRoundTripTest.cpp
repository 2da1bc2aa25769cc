#include "TempStore.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/FixedClock.h"
#include "Platform/Store/FieldValues.h"
#include "Platform/Store/StoreNames.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

// Every record type, stored with every field set and read back from the
// file. Each row makes one record with all its fields (links included) set
// away from their declared initial values; add a row per record type.

namespace {

const QDateTime kStart = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
const QDateTime kCreated = kStart.addDays(-30);
const QDateTime kUpdated = kStart.addDays(-2);
const QDateTime kSynced = kStart.addDays(-3);
const QDateTime kChanged = kStart.addDays(-1);

struct RecordMaker {
    const char* type;
    std::function<PersistentModel*(ModelContext&)> make;
};

void setTracking(ChangeTrackedModel& record)
{
    record.setServerId(QStringLiteral("srv-") + record.entity().name());
    record.setSyncStatusRaw(QStringLiteral("modified"));
    record.setLastModifiedLocally(kChanged);
    record.setLastSyncedAt(kSynced);
    record.setSyncVersion(7);
    record.setCreatedAt(kCreated);
    record.setUpdatedAt(kUpdated);
}

template <typename T>
T* tracked(T* record)
{
    setTracking(*record);
    return record;
}

QBInventoryItem* item(ModelContext& context)
{
    return context.create<QBInventoryItem>(QStringLiteral("Fuzz"), QStringLiteral("FZ-1"), 3, Decimal(12), 1, 5);
}

QBLabelTemplate* labelSize(ModelContext& context)
{
    return context.create<QBLabelTemplate>(QStringLiteral("Small"), Decimal(2), Decimal(1), false);
}

QBSerializedUnit* unit(ModelContext& context)
{
    auto* unit = tracked(context.create<QBSerializedUnit>(QStringLiteral("0042"), item(context)));
    unit->setSyncSnapshot(QStringLiteral("{\"serialNumber\":\"0041\"}"));
    unit->setStatus(SerializedUnitStatus::InRepair);
    unit->setNotes(QStringLiteral("Scratched"));
    unit->setManufacturedDate(kStart.addDays(-10));
    unit->setRevision(QStringLiteral("B"));
    unit->setItemColor(QStringLiteral("Sea foam"));
    unit->setDealerName(QStringLiteral("Corner Music"));
    unit->setCustomerName(QStringLiteral("Ada Lovelace"));
    unit->setCustomer(context.create<QBCustomer>(QStringLiteral("Ada"), QStringLiteral("Lovelace")));
    return unit;
}

QBProductionField* productionField(ModelContext& context)
{
    return tracked(context.create<QBProductionField>(QStringLiteral("Pickups"), ProductionFieldType::Date, 3));
}

QBLabelDesign* design(ModelContext& context)
{
    auto* design = tracked(context.create<QBLabelDesign>(QStringLiteral("Unit label")));
    design->setLabelTemplate(labelSize(context));
    design->setElements({LabelElement{.type = LabelElementType::QrCode, .x = 0.5, .y = 0.1, .width = 0.4,
                                      .height = 0.8, .content = QStringLiteral("{{serial_number}}")}});
    design->setIsProductionLabel(true);
    design->setIsDualLabel(true);
    design->setCategoryTag(QStringLiteral("repair"));
    design->setIsFavorite(true);
    return design;
}

QBProductionOrder* order(ModelContext& context)
{
    auto* order = tracked(context.create<QBProductionOrder>(QStringLiteral("PO-0007")));
    order->setOrderTypeRaw(QStringLiteral("customer"));
    order->setStatusRaw(QStringLiteral("In Progress"));
    order->setCustomerName(QStringLiteral("Walk-in"));
    order->setNotes(QStringLiteral("Rush"));
    order->setDateSubmitted(kStart.addDays(-5));
    order->setDateOrdered(kStart.addDays(-6));
    order->setDateDue(kStart.addDays(9));
    order->setIsTBD(false);
    order->setCustomer(context.create<QBCustomer>(QStringLiteral("Grace"), QStringLiteral("Hopper")));
    return order;
}

const RecordMaker kMakers[] = {
    {"QBSerializedUnit", unit},
    {"QBProductionField", productionField},
    {"QBProductionFieldValue",
     [](ModelContext& context) -> PersistentModel* {
         auto* value = tracked(context.create<QBProductionFieldValue>(QStringLiteral("2024-05-01")));
         value->setSerializedUnit(unit(context));
         value->setField(productionField(context));
         return value;
     }},
    {"QBLabelTemplate",
     [](ModelContext& context) -> PersistentModel* {
         auto* size = tracked(context.create<QBLabelTemplate>(QStringLiteral("Wide"), *Decimal::fromString(u"3.4375"),
                                                              *Decimal::fromString(u"0.5"), true));
         size->setIsFavorite(true);
         return size;
     }},
    {"QBLabelDesign", design},
    {"QBLabelImage",
     [](ModelContext& context) -> PersistentModel* {
         return tracked(context.create<QBLabelImage>(QStringLiteral("Logo"), QByteArray("\x89PNG\0\1", 6)));
     }},
    {"QBPrinterAssignment",
     [](ModelContext& context) -> PersistentModel* {
         return tracked(
             context.create<QBPrinterAssignment>(QStringLiteral("server:abc:Dymo:450"), labelSize(context)));
     }},
    {"QBPrintQueueEntry",
     [](ModelContext& context) -> PersistentModel* {
         auto* entry = tracked(context.create<QBPrintQueueEntry>());
         entry->setStatus(PrintQueueStatus::Skipped);
         entry->setResolvedFields({{QStringLiteral("{{serial_number}}"), QStringLiteral("0042")}});
         entry->setPrinterName(QStringLiteral("LabelWriter"));
         entry->setPrintedAt(kStart.addSecs(-60));
         entry->setSerializedUnit(unit(context));
         entry->setLabelDesign(design(context));
         entry->setInventoryItem(item(context));
         return entry;
     }},
    {"QBProductionOrder", order},
    {"QBProductionOrderItem",
     [](ModelContext& context) -> PersistentModel* {
         auto* line = tracked(context.create<QBProductionOrderItem>(4));
         line->setInventoryItem(item(context));
         line->setProductionOrder(order(context));
         return line;
     }},
};

QStringList columnsOf(const QString& path, const QString& table)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, ("PRAGMA table_info(\"" + table.toStdString() + "\")").c_str(), -1, &statement,
                       nullptr);
    QStringList columns;
    while (sqlite3_step(statement) == SQLITE_ROW)
        columns.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return columns;
}

}

TEST(RecordRoundTrip, EveryFieldOfEveryTypeComesBackFromTheFile)
{
    TempStore store;
    FixedClock clock(kStart);
    struct Stored {
        const EntityDescriptor* entity;
        qint64 id;
        std::vector<Value> values;
    };
    std::vector<Stored> stored;
    for (const RecordMaker& maker : kMakers) {
        SCOPED_TRACE(maker.type);
        PersistentModel* record = maker.make(store.context());
        const EntityDescriptor& entity = record->entity();
        ASSERT_EQ(entity.name(), QString::fromUtf8(maker.type));
        Stored snapshot{&entity, record->persistentModelID().id, {}};
        for (int i = 0; i < entity.fieldCount(); ++i) {
            SCOPED_TRACE(entity.field(i).name.toStdString());
            EXPECT_FALSE(isAbsent(record->value(i)));
            EXPECT_NE(record->value(i), initialValue(entity.field(i)));
            snapshot.values.push_back(record->value(i));
        }
        stored.push_back(std::move(snapshot));
    }
    ASSERT_TRUE(store.context().save().ok());

    store.reopen();
    for (const Stored& expected : stored) {
        SCOPED_TRACE(expected.entity->name().toStdString());
        PersistentModel* reloaded = store.context().object(*expected.entity, expected.id);
        ASSERT_NE(reloaded, nullptr);
        for (int i = 0; i < expected.entity->fieldCount(); ++i) {
            SCOPED_TRACE(expected.entity->field(i).name.toStdString());
            EXPECT_EQ(reloaded->value(i), expected.values[size_t(i)]);
        }
    }
}

TEST(RecordRoundTrip, StoreFileHoldsEachTableWithItsColumnsInStoredOrder)
{
    TempStore store;
    for (const RecordMaker& maker : kMakers) {
        SCOPED_TRACE(maker.type);
        const EntityDescriptor* entity = store.container().schema().entityNamed(QString::fromUtf8(maker.type));
        ASSERT_NE(entity, nullptr);
        QStringList expected{StoreNames::primaryKey()};
        for (const FieldDescriptor& field : entity->fields())
            expected.append(field.name);
        EXPECT_EQ(columnsOf(store.path(), entity->name()), expected);
    }
}
