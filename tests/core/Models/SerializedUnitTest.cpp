/*
 * Checks serial-numbered units, production fields and field values in two ways. Tests of
 * attributes and defaults mostly build bare objects on the stack, while tests of links and
 * deletion create records through a store's context, save, and then look at what is left. Records
 * take their times from the clock when they are constructed, so a FixedClock has to exist before
 * the record whose stamps are compared. Status and field type are stored as text and converted on
 * reading, and text that matches no known value falls back to a default instead of failing.
 */
#include "TempStore.h"
#include "TestTimes.h"

#include "Models/QBCustomer.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/FixedClock.h"

#include <gtest/gtest.h>

namespace {


}

// Walks one table through three lookups: stored text, display name and badge colour. The stored
// text and the shown name differ, as in "in_repair" against "In Repair", so the two must not be
// swapped.
TEST(SerializedUnit, StatusesHaveTheirNamesAndOpaqueBadgeColours)
{
    struct Case {
        SerializedUnitStatus status;
        const char* raw;
        const char* name;
        // QRgb packs alpha, red, green and blue from the top byte down, so the leading FF in each
        // row means fully opaque.
        QRgb color;
    };
    const Case cases[] = {
        {SerializedUnitStatus::Available, "available", "Available", 0xFF22C55E},
        {SerializedUnitStatus::Reserved, "reserved", "Reserved", 0xFF3B82F6},
        {SerializedUnitStatus::Consigned, "consigned", "Consigned", 0xFF8B5CF6},
        {SerializedUnitStatus::Sold, "sold", "Sold", 0xFF6B7280},
        {SerializedUnitStatus::InRepair, "in_repair", "In Repair", 0xFFF59E0B},
        {SerializedUnitStatus::Defective, "defective", "Defective", 0xFFEF4444},
    };
    // Collects the statuses in table order, so the comparison after the loop fixes both the order
    // and the completeness of allCases(). A new status needs a row here at its own position.
    QList<SerializedUnitStatus> order;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        order.append(c.status);
        EXPECT_EQ(kSerializedUnitStatuses.raw(c.status), QString::fromUtf8(c.raw));
        EXPECT_EQ(SerializedUnitStatuses::displayName(c.status), QString::fromUtf8(c.name));
        EXPECT_EQ(SerializedUnitStatuses::color(c.status).rgba(), c.color);
    }
    EXPECT_EQ(kSerializedUnitStatuses.allCases(), order);
}

TEST(SerializedUnit, UnknownStatusReadsAsAvailableAndWritingDoesNotStamp)
{
    FixedClock clock(kTestStart);
    QBSerializedUnit unit(QStringLiteral("007"), nullptr);
    // Matching is exact: "Sold" is a display name, while the stored text is "sold", so it falls
    // back to Available like the empty and unknown texts.
    for (const char* raw : {"Sold", "In Repair", "", "lost"}) {
        unit.setStatusRaw(QString::fromUtf8(raw));
        EXPECT_EQ(unit.status(), SerializedUnitStatus::Available) << raw;
    }
    // Moves time on by five seconds, so a setter that stamped the unit would show kTestStart plus
    // 5000 ms below.
    clock.advance(5000);
    unit.setStatus(SerializedUnitStatus::InRepair);
    EXPECT_EQ(unit.statusRaw(), u"in_repair");
    EXPECT_EQ(unit.updatedAt(), kTestStart);
    EXPECT_EQ(unit.lastModifiedLocally(), kTestStart);
    EXPECT_EQ(unit.syncStatusRaw(), u"created");
}

TEST(SerializedUnit, NewUnitStartsAvailableWithNoLinks)
{
    TempStore store;
    FixedClock clock(kTestStart);
    // Serial numbers are text: as a number, "000123" would lose its leading zeros.
    auto* unit = store.context().create<QBSerializedUnit>(QStringLiteral("000123"), nullptr);
    EXPECT_EQ(unit->serialNumber(), u"000123");
    EXPECT_EQ(unit->statusRaw(), u"available");
    EXPECT_EQ(unit->inventoryItem(), nullptr);
    EXPECT_EQ(unit->customer(), nullptr);
    EXPECT_TRUE(unit->fieldValues().isEmpty());
    EXPECT_TRUE(unit->printQueueEntries().isEmpty());
    EXPECT_FALSE(unit->syncSnapshot());
    EXPECT_EQ(unit->createdAt(), kTestStart);
    EXPECT_EQ(unit->updatedAt(), kTestStart);
    EXPECT_EQ(unit->lastModifiedLocally(), kTestStart);
}

// The two relations of a unit end differently when it is removed: field values go with it, while a
// queued label stays and loses its link.
TEST(SerializedUnit, RemovingAUnitForGoodRemovesItsValuesAndKeepsItsQueuedLabels)
{
    TempStore store;
    auto& context = store.context();
    auto* field = context.create<QBProductionField>(QStringLiteral("Pickups"), ProductionFieldType::Text, 0);
    auto* unit = context.create<QBSerializedUnit>(QStringLiteral("1"), nullptr);
    for (const char* text : {"P90", "Humbucker"}) {
        auto* value = context.create<QBProductionFieldValue>(QString::fromUtf8(text));
        value->setSerializedUnit(unit);
        value->setField(field);
    }
    auto* entry = context.create<QBPrintQueueEntry>();
    entry->setSerializedUnit(unit);
    // The entry holds its own copy of the resolved text, which is why the serial number can still
    // be read after the unit is gone.
    entry->setResolvedFields({{QStringLiteral("{{serial_number}}"), QStringLiteral("1")}});
    ASSERT_TRUE(context.save().ok());
    EXPECT_EQ(unit->fieldValues().size(), 2);
    EXPECT_EQ(unit->printQueueEntries(), QList<QBPrintQueueEntry*>{entry});
    // The row id is taken now because it is the key for finding the entry again in the context
    // that follows reopen().
    const qint64 entryId = entry->persistentModelID().id;

    context.remove(unit);
    ASSERT_TRUE(context.save().ok());
    store.reopen();
    EXPECT_EQ(store.context().fetchCount<QBProductionFieldValue>().value(), 0);
    // The values were linked to the field as well, and deleting them must not reach the field
    // itself.
    EXPECT_EQ(store.context().fetchCount<QBProductionField>().value(), 1);
    auto* kept = store.context().object<QBPrintQueueEntry>(entryId);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->serializedUnit(), nullptr);
    EXPECT_EQ(kept->resolvedFields().value(QStringLiteral("{{serial_number}}")), u"1");
}

// The link and the typed name are separate data: removing the customer clears the pointer, and the
// text stays as entered.
TEST(SerializedUnit, RemovingItsCustomerKeepsTheUnitAndTheTypedName)
{
    TempStore store;
    auto* customer = store.context().create<QBCustomer>(QStringLiteral("Ada"), QStringLiteral("Lovelace"));
    auto* unit = store.context().create<QBSerializedUnit>(QStringLiteral("1"), nullptr);
    unit->setCustomer(customer);
    unit->setCustomerName(QStringLiteral("Ada Lovelace"));
    ASSERT_TRUE(store.context().save().ok());

    store.context().remove(customer);
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(unit->customer(), nullptr);
    EXPECT_EQ(unit->customerName(), u"Ada Lovelace");
    EXPECT_EQ(store.context().fetchCount<QBSerializedUnit>().value(), 1);
}

// Only the lower-case stored forms are recognised. "Number" and "DATE" differ just in case and
// still read as Text.
TEST(ProductionField, TypeReadsOnlyExactRawValues)
{
    const std::pair<const char*, ProductionFieldType> cases[] = {
        {"number", ProductionFieldType::Number}, {"date", ProductionFieldType::Date},
        {"text", ProductionFieldType::Text},     {"Number", ProductionFieldType::Text},
        {"DATE", ProductionFieldType::Text},     {"", ProductionFieldType::Text},
    };
    for (const auto& [raw, expected] : cases) {
        QBProductionField field(QStringLiteral("F"), ProductionFieldType::Text, 0);
        field.setFieldTypeRaw(QString::fromUtf8(raw));
        EXPECT_EQ(field.fieldType(), expected) << raw;
    }
    EXPECT_EQ(QBProductionField(QStringLiteral("Built"), ProductionFieldType::Date, 2).fieldTypeRaw(), u"date");
}

TEST(ProductionField, NewRecordsTakeTheirTimesInOrderAndKeepAnAbsentValueAbsent)
{
    FixedClock clock(kTestStart);
    QBProductionFieldValue value(std::nullopt);
    EXPECT_FALSE(value.value());
    EXPECT_EQ(value.lastModifiedLocally(), kTestStart);
    EXPECT_EQ(value.createdAt(), kTestStart);
    EXPECT_EQ(value.updatedAt(), kTestStart);
    EXPECT_EQ(value.syncStatusRaw(), u"created");
    // A null QString is still a present value, so it reads as empty text, unlike std::nullopt
    // above, which stays absent.
    EXPECT_EQ(QBProductionFieldValue(QString()).value(), u"");
}

TEST(ProductionField, SoftDeletionKeepsValuesAndRemovalForGoodTakesThem)
{
    TempStore store;
    auto& context = store.context();
    auto* field = context.create<QBProductionField>(QStringLiteral("Wood"), ProductionFieldType::Text, 0);
    auto* other = context.create<QBProductionField>(QStringLiteral("Finish"), ProductionFieldType::Text, 1);
    auto* unit = context.create<QBSerializedUnit>(QStringLiteral("1"), nullptr);
    // Gives two values to `field` and one to `other`, all on the same unit, so the counts of 2 and
    // 1 below show whose values went.
    for (QBProductionField* owner : {field, field, other}) {
        auto* value = context.create<QBProductionFieldValue>(QStringLiteral("x"));
        value->setField(owner);
        value->setSerializedUnit(unit);
    }
    ASSERT_TRUE(context.save().ok());

    // Marking is a change to the field alone: its values stay linked and their sync status is not
    // touched.
    field->markDeleted();
    EXPECT_EQ(field->fieldValues().size(), 2);
    for (QBProductionFieldValue* value : field->fieldValues())
        EXPECT_EQ(value->syncStatusRaw(), u"created");

    // Removal cascades to the field's two values, and the unit's own list shrinks from three to
    // one once the save is done.
    context.remove(field);
    ASSERT_TRUE(context.save().ok());
    EXPECT_EQ(unit->fieldValues().size(), 1);
    EXPECT_EQ(unit->fieldValues().at(0)->field(), other);
}
