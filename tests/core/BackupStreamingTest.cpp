/*
 * Checks that a backup written piece by piece to a device equals the text encoded in one go, that
 * progress counts records, and that a device's refusal ends the writing. The streaming and refusal
 * tests share a file enlarged to several stream chunks, because a file that fitted in one chunk
 * would not show how the pieces join or fail midway.
 */
#include "BackupFixture.h"

#include "Services/Backup/AnyBackupFile.h"
#include "Services/Backup/Json/BackupJson.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// A device that takes `room` bytes and refuses the rest, as a full disk does.
class FillingDevice : public QIODevice {
public:
    explicit FillingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        // A write that does not fit is refused whole, with no part of it taken; -1 is how a
        // QIODevice reports failure.
        if (size > m_room) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        m_room -= size;
        return size;
    }

private:
    qint64 m_room;
};

// The fixture's file with its stock movements repeated until its text
// spans several pieces of a stream.
BackupFile multiPieceBackupFile(BackupFixture& fixture)
{
    BackupFile file = fixture.fullSystemFile();
    const QList<InventoryTransactionDTO> movements = file.inventoryTransactions;
    // Appends the same starting list each round until the count times 600 reaches three chunks.
    // The fixture must supply at least one movement, or the size would stay at 0 and the loop
    // would not end.
    while (file.inventoryTransactions.size() * 600 < qsizetype(3 * BackupJsonWriter::kStreamChunkBytes))
        file.inventoryTransactions.append(movements);
    // The counts are taken again because the movements grew after the fixture made the file.
    file.metadata.modelCounts = file.modelCounts();
    return file;
}

}

TEST(BackupStreaming, AStreamedFileIsTheTextOfTheWholeFileAndCountsEveryRecord)
{
    BackupFixture fixture;
    const AnyBackupFile file = multiPieceBackupFile(fixture);
    const Result<QByteArray> whole = AnyBackupFiles::encode(file);
    ASSERT_TRUE(whole.ok());

    QBuffer streamed;
    streamed.open(QIODevice::WriteOnly);
    QList<qint64> reports;
    const Result<void> written = AnyBackupFiles::encodeTo(file, streamed, [&](qint64 records) { reports.append(records); });
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
    EXPECT_EQ(streamed.data(), whole.value());

    qint64 arrays = 0;
    for (const qint64 count : AnyBackupFiles::modelCounts(file))
        arrays += count;
    EXPECT_EQ(AnyBackupFiles::recordCount(file), arrays);
    // Several reports show that progress arrives during the writing; they are running totals, so
    // they must not fall and the last one equals the sum of the arrays.
    ASSERT_GE(reports.size(), 3);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_EQ(reports.last(), arrays);
}

TEST(BackupStreaming, RecordsOfArraysTheCountsLeaveOutAreCountedToo)
{
    ProductionBackupFile production{};
    production.categories.resize(2);
    // An optional array adds its records only while it is present: 2 + 3 = 5, and 2 again after
    // the reset.
    production.productionOrders.emplace(3);
    EXPECT_EQ(AnyBackupFiles::recordCount(production), 5);
    production.productionOrders.reset();
    EXPECT_EQ(AnyBackupFiles::recordCount(production), 2);
}

TEST(BackupStreaming, ADeviceThatRefusesTextEndsTheWritingWithItsOwnError)
{
    BackupFixture fixture;
    const AnyBackupFile file = multiPieceBackupFile(fixture);
    // No room fails on the first text written; room for two chunks fails later, after some text
    // has been accepted.
    for (const qint64 room : {qint64(0), qint64(BackupJsonWriter::kStreamChunkBytes * 2)}) {
        FillingDevice device(room);
        const Result<void> written = AnyBackupFiles::encodeTo(file, device, {});
        ASSERT_FALSE(written.ok()) << room;
        EXPECT_EQ(written.error().message, QStringLiteral("No space left on device"));
    }
}
