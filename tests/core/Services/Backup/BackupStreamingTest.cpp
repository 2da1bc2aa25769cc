#include "BackupFixture.h"
#include "ComparableBackup.h"

#include "StoreFiles.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Services/Backup/BackupWriters.h"
#include "Services/Backup/Format/AnyBackupFile.h"
#include "Services/Backup/Format/Json/BackupJson.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>

namespace {

// Files of this process may grow to `bytes` and no further while this
// lives: a write past the limit takes what fits and the next one fails with
// the system's reason, as on a disk that fills up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limited{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

// A device that takes `room` bytes and refuses the rest, as a full disk does.
class FillingDevice : public QIODevice {
public:
    explicit FillingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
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
// spans several pieces of a stream, or at least `bytes`.
BackupFile multiPieceBackupFile(BackupFixture& fixture, qsizetype bytes = 3 * BackupJsonWriter::kStreamChunkBytes)
{
    BackupFile file = fixture.fullSystemFile();
    const QList<InventoryTransactionDTO> movements = file.inventoryTransactions;
    while (file.inventoryTransactions.size() * 600 < bytes)
        file.inventoryTransactions.append(movements);
    file.metadata.modelCounts = file.modelCounts();
    return file;
}

// The file of `scope` written a part at a time, as an export writes it.
Result<QByteArray> fileWrittenInParts(ModelContainer& container, BackupScope scope)
{
    QBuffer streamed;
    streamed.open(QIODevice::WriteOnly);
    const Result<void> written = BackupWriters::writeTo(scope, container, QStringLiteral("1.0"), {}, streamed);
    if (!written)
        return written.error();
    return streamed.data();
}

}

TEST(BackupStreaming, AFileWrittenAPartAtATimeHoldsWhatTheWholeFileHolds)
{
    // Movements over several pages and several pieces of the stream.
    BackupFixture fixture;
    QBInventoryItem* item = fixture.context().fetch<QBInventoryItem>().value().first();
    for (int i = 0; i < 5000; ++i)
        fixture.context().create<QBInventoryTransaction>(InventoryTransactionType::Purchase, i + 1, Decimal(i), item);
    ASSERT_TRUE(fixture.context().save());

    for (const BackupScope scope : {BackupScope::FullSystem, BackupScope::Inventory, BackupScope::WorkOrders,
                                    BackupScope::Customers, BackupScope::Bom, BackupScope::Production}) {
        const Result<QByteArray> parts = fileWrittenInParts(fixture.store().container(), scope);
        ASSERT_TRUE(parts.ok()) << int(scope) << parts.error().message.toStdString();
        const Result<AnyBackupFile> whole =
            BackupWriters::write(scope, fixture.store().container(), QStringLiteral("1.0"), {});
        ASSERT_TRUE(whole.ok()) << int(scope);
        EXPECT_EQ(comparableBackupText(scope, parts.value()),
                  comparableBackupText(scope, AnyBackupFiles::encode(whole.value()).value()))
            << int(scope);
        // The counts, written before the lists after them in the text are read.
        const Result<AnyBackupFile> decoded = AnyBackupFiles::decode(scope, parts.value());
        ASSERT_TRUE(decoded.ok()) << int(scope);
        const BackupMetadata& metadata = std::visit([](const auto& file) { return file.metadata; }, decoded.value());
        EXPECT_EQ(metadata.modelCounts, AnyBackupFiles::modelCounts(decoded.value())) << int(scope);
    }
    EXPECT_GT(fileWrittenInParts(fixture.store().container(), BackupScope::Inventory).value().size(),
              qsizetype(2 * BackupJsonWriter::kStreamChunkBytes));

    // A reading that fails ends the writing with the store's error.
    StoreFiles::runSql(fixture.store().path(), "ALTER TABLE QBInventoryTransaction RENAME TO QBInventoryTransactionGone");
    EXPECT_FALSE(fileWrittenInParts(fixture.store().container(), BackupScope::FullSystem).ok());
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
    ASSERT_GE(reports.size(), 3);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_EQ(reports.last(), arrays);
}

// A file's disk is told to take the text as it is written, tens of
// megabytes at a time: the file holds the whole text all the same.
TEST(BackupStreaming, AFileTakesTheWholeTextWhileItsDiskTakesItInParts)
{
    BackupFixture fixture;
    const AnyBackupFile file = multiPieceBackupFile(fixture, qsizetype(40) << 20);
    const Result<QByteArray> whole = AnyBackupFiles::encode(file);
    ASSERT_TRUE(whole.ok());

    const QTemporaryDir folder;
    QSaveFile saved(folder.filePath(QStringLiteral("streamed.quenbridge")));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    const Result<void> written = AnyBackupFiles::encodeTo(file, saved, {});
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
    ASSERT_TRUE(saved.commit());

    QFile reread(saved.fileName());
    ASSERT_TRUE(reread.open(QIODevice::ReadOnly));
    const QByteArray text = reread.readAll();
    EXPECT_GT(text.size(), qsizetype(32) << 20);
    EXPECT_TRUE(text == whole.value());
}

TEST(BackupStreaming, RecordsOfArraysTheCountsLeaveOutAreCountedToo)
{
    ProductionBackupFile production{};
    production.categories.resize(2);
    production.productionOrders.emplace(3);
    EXPECT_EQ(AnyBackupFiles::recordCount(production), 5);
    production.productionOrders.reset();
    EXPECT_EQ(AnyBackupFiles::recordCount(production), 2);
}

TEST(BackupStreaming, ADeviceThatRefusesTextEndsTheWritingWithItsOwnError)
{
    BackupFixture fixture;
    const AnyBackupFile file = multiPieceBackupFile(fixture);
    for (const qint64 room : {qint64(0), qint64(BackupJsonWriter::kStreamChunkBytes * 2)}) {
        FillingDevice device(room);
        const Result<void> written = AnyBackupFiles::encodeTo(file, device, {});
        ASSERT_FALSE(written.ok()) << room;
        EXPECT_EQ(written.error().message, QStringLiteral("No space left on device"));
    }
}

// A file takes part of a piece and then nothing: the writing ends with what
// the system says, never with an unknown error.
TEST(BackupStreaming, AFileThatTakesPartOfAPieceEndsTheWritingWithTheSystemsReason)
{
    BackupFixture fixture;
    const AnyBackupFile file = multiPieceBackupFile(fixture);
    const QTemporaryDir folder;
    QSaveFile saved(folder.filePath(QStringLiteral("limited.quenbridge")));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    Result<void> written;
    {
        const FileSizeLimit limit(rlim_t(BackupJsonWriter::kStreamChunkBytes + 1000));
        written = AnyBackupFiles::encodeTo(file, saved, {});
    }
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().message, QString::fromLocal8Bit(std::strerror(EFBIG)));
}
