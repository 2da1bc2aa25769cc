/*
 * Checks how a print queue entry reads its stored text and bytes, how it records a print, and what
 * happens to it when linked records are removed. The reading and stamping tests use a bare entry
 * with no store, the latter under a fixed clock. Only the link test needs a store, because links
 * are cleared there by removing records from a context.
 */
#include "TempStore.h"
#include "TestTimes.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBPrintQueueEntry.h"
#include "Platform/FixedClock.h"

#include <gtest/gtest.h>

namespace {


}

TEST(PrintQueueEntry, StatusesReadOnlyExactRawValues)
{
    QBPrintQueueEntry entry;
    EXPECT_EQ(entry.status(), PrintQueueStatus::Pending);
    // One entry serves all cases, so "Printed" is read just after "skipped" was set; Pending then
    // shows that an unknown text falls back and does not keep the earlier status.
    const std::pair<const char*, PrintQueueStatus> cases[] = {
        {"printed", PrintQueueStatus::Printed},
        {"skipped", PrintQueueStatus::Skipped},
        {"Printed", PrintQueueStatus::Pending},
        {"", PrintQueueStatus::Pending},
    };
    for (const auto& [raw, expected] : cases) {
        entry.setStatusRaw(QString::fromUtf8(raw));
        EXPECT_EQ(entry.status(), expected) << raw;
    }
    EXPECT_EQ(PrintQueueStatuses::displayName(PrintQueueStatus::Skipped), u"Skipped");
    EXPECT_EQ(PrintQueueStatuses::icon(PrintQueueStatus::Printed), u"checkmark.circle.fill");
}

TEST(PrintQueueEntry, ResolvedFieldsReadEmptyUnlessAnObjectOfTexts)
{
    // Absent bytes, text that is not JSON, an array, and an object whose value is the number 3
    // must all give an empty map.
    const std::optional<QByteArray> unreadable[] = {
        std::nullopt,
        QByteArray("not json"),
        QByteArray("[\"{{item_sku}}\"]"),
        QByteArray("{\"{{quantity}}\":3}"),
    };
    for (const auto& bytes : unreadable) {
        QBPrintQueueEntry entry;
        entry.setResolvedFieldsData(bytes);
        EXPECT_TRUE(entry.resolvedFields().isEmpty()) << bytes.value_or("(none)").toStdString();
        // Reading must not repair or drop what is stored, so the bytes come back unchanged, and
        // absent stays absent.
        EXPECT_EQ(entry.resolvedFieldsData(), bytes);
    }

    QBPrintQueueEntry entry;
    entry.setResolvedFieldsData(QByteArray(R"({"{{serial_number}}":"0042","{{product_name}}":"Fuzz"})"));
    const QMap<QString, QString> expected{{QStringLiteral("{{product_name}}"), QStringLiteral("Fuzz")},
                                          {QStringLiteral("{{serial_number}}"), QStringLiteral("0042")}};
    EXPECT_EQ(entry.resolvedFields(), expected);
    // Storing through the map setter covers writing as well; the read before it only covered
    // parsing.
    entry.setResolvedFields(expected);
    EXPECT_EQ(entry.resolvedFields(), expected);
}

TEST(PrintQueueEntry, MarkPrintedTurnsASkippedEntryPrintedAndStampsIt)
{
    FixedClock clock(kTestStart);
    QBPrintQueueEntry entry;
    entry.setStatus(PrintQueueStatus::Skipped);
    // The clock moves 60,000 ms after creation, so the stamped times differ from createdAt by 60
    // seconds and cannot pass by accident.
    clock.advance(60'000);
    entry.markPrinted();
    EXPECT_EQ(entry.statusRaw(), u"printed");
    EXPECT_EQ(entry.printedAt(), kTestStart.addSecs(60));
    EXPECT_EQ(entry.updatedAt(), kTestStart.addSecs(60));
    EXPECT_EQ(entry.lastModifiedLocally(), kTestStart.addSecs(60));
    EXPECT_EQ(entry.createdAt(), kTestStart);
    // A record that still counts as created must not turn into a modified one when it is printed.
    EXPECT_EQ(entry.syncStatusRaw(), u"created");
}

TEST(PrintQueueEntry, RemovingWhatItPointsAtOnlyClearsTheLink)
{
    TempStore store;
    auto& context = store.context();
    auto* design = context.create<QBLabelDesign>(QStringLiteral("Unit"));
    auto* item = context.create<QBInventoryItem>(QStringLiteral("Amp"), QStringLiteral("A-1"), 0, Decimal(1), 0, 0);
    auto* entry = context.create<QBPrintQueueEntry>();
    entry->setLabelDesign(design);
    entry->setInventoryItem(item);
    entry->setPrinterName(QStringLiteral("server:7F3A:Dymo LabelWriter:450"));
    // Saving first means the removals below act on stored records.
    ASSERT_TRUE(context.save().ok());
    EXPECT_EQ(design->printQueueEntries(), QList<QBPrintQueueEntry*>{entry});

    context.remove(design);
    context.remove(item);
    ASSERT_TRUE(context.save().ok());
    EXPECT_EQ(entry->labelDesign(), nullptr);
    EXPECT_EQ(entry->inventoryItem(), nullptr);
    EXPECT_EQ(entry->printerName(), u"server:7F3A:Dymo LabelWriter:450");
    // The entry itself outlives both removals; only its two links are emptied.
    EXPECT_EQ(context.fetchCount<QBPrintQueueEntry>().value(), 1);
}
