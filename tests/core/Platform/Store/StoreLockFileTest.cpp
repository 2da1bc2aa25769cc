/*
 * Checks a store on disk in two situations: its lock file cannot be opened, and the copy of its
 * log into the store file fails. Both tests start from storeWithRecords, which leaves a closed
 * store behind, and reopen it inside inner blocks, because the end of a block destroys the
 * container and so closes the store. Each block is then judged from outside: the first test
 * compares the hash of the store file, the second asks the next open whether the last close was
 * clean.
 */
#include "AnotherUsersFile.h"
#include "FullDiskVfs.h"
#include "StoreFiles.h"
#include "StoreTestTypes.h"

#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/StoreLock.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using StoreFiles::fileHash;

namespace {

// The container is a local, so the store is already closed when the path is returned. The path
// stays usable only while dir lives, since QTemporaryDir deletes its folder when destroyed.
QString storeWithRecords(const QTemporaryDir& dir, int records)
{
    const QString path = dir.filePath(QStringLiteral("default.store"));
    auto opened = ModelContainer::open(testSchema(), StoreConfiguration::onDisk(path));
    EXPECT_TRUE(opened.ok());
    for (int i = 0; i < records; ++i)
        opened.value()->mainContext().create<TestRecord>();
    EXPECT_TRUE(opened.value()->mainContext().save().ok());
    return path;
}

}

TEST(StoreLockFile, ALockFileThisUserCannotOpenLeavesTheStoreReadable)
{
    QTemporaryDir dir;
    const QString path = storeWithRecords(dir, 3);
    ASSERT_TRUE(QFile::exists(StoreLock::lockPath(path)));
    const QByteArray before = fileHash(path);

    // An optional, so that reset() can end the other user's hold at a chosen point, before the
    // final hash is taken.
    std::optional<AnotherUsersFile> lockFile(std::in_place, StoreLock::lockPath(path));
    if (!lockFile->isClosedToThisThread())
        GTEST_SKIP() << "this process opens the lock file whatever its owner and mode";

    {
        auto opened = ModelContainer::open(testSchema(), StoreConfiguration::onDisk(path));
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        ModelContainer& container = *opened.value();
        EXPECT_TRUE(container.isReadOnly());
        EXPECT_EQ(container.mainContext().fetchCount<TestRecord>().value(), 3);
        EXPECT_TRUE(container.waitForIntegrityCheck());
        container.mainContext().create<TestRecord>();
        auto saved = container.mainContext().save();
        // Must stop here if the save went through, because the next line reads the error of a
        // failed result.
        ASSERT_FALSE(saved.ok());
        EXPECT_TRUE(saved.error().message.contains(QStringLiteral("read-only")));
        container.mainContext().rollback();
    }
    lockFile.reset();
    EXPECT_EQ(fileHash(path), before);
}

// The log is copied into the store file beside the writer; on a full disk
// that copy fails. It is tried again after the next commit, and a close
// whose last copy failed is not recorded as normal.
TEST(StoreLockFile, ACopyOfTheLogThatFailsIsTriedAgainAndAFailedLastOneMarksTheCloseUnclean)
{
    // Declared first and so destroyed last, after every container that the test opens.
    FullDiskVfs disk;
    QTemporaryDir dir;
    const QString path = storeWithRecords(dir, 1);
    const QByteArray payload(16 * 1024, 'q');
    // A few megabytes: past the log size that asks for a copy.
    const auto saveLarge = [&](ModelContext& context) {
        // 300 payloads of 16,384 bytes make 4,915,200 bytes for each call.
        for (int i = 0; i < 300; ++i)
            context.create<TestRecord>()->setValue(TestRecord::Blob, payload);
        return context.save();
    };
    {
        auto opened = ModelContainer::open(testSchema(), StoreConfiguration::onDisk(path));
        ASSERT_TRUE(opened.ok());
        ModelContainer& container = *opened.value();
        ASSERT_TRUE(container.waitForIntegrityCheck());
        EXPECT_FALSE(container.openedAfterUncleanClose());
        ModelContext& context = container.mainContext();
        const qint64 sizeBefore = QFileInfo(path).size();

        disk.setFull(true);
        ASSERT_TRUE(saveLarge(context).ok()) << "the commit itself only grows the log";
        // The copy runs beside the writer, so the save may return before it is tried; a refused
        // write is the sign that it was.
        ASSERT_TRUE(QTest::qWaitFor([&] { return disk.refusedWrites() > 0; }, 10'000));
        disk.setFull(false);
        context.create<TestRecord>();
        ASSERT_TRUE(context.save().ok());
        // One small record cannot add 4,915,200 bytes, so growth past that means the earlier large
        // commit has reached the store file.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(path).size() > sizeBefore + 300 * payload.size(); },
                                    10'000))
            << "a small commit after the failure brings the copy about";

        disk.setFull(true);
        // The first failure already left the count above zero, so the second wait needs a fresh
        // starting point.
        const int refused = disk.refusedWrites();
        ASSERT_TRUE(saveLarge(context).ok());
        ASSERT_TRUE(QTest::qWaitFor([&] { return disk.refusedWrites() > refused; }, 10'000));
    }
    // Space comes back only after the block has closed the container, so the last copy at close
    // still meets a full disk.
    disk.setFull(false);
    {
        auto reopened = ModelContainer::open(testSchema(), StoreConfiguration::onDisk(path));
        ASSERT_TRUE(reopened.ok());
        EXPECT_TRUE(reopened.value()->openedAfterUncleanClose());
        EXPECT_TRUE(reopened.value()->waitForIntegrityCheck());
        // 1 record from the start, 300, 1 and 300 again make 602.
        EXPECT_EQ(reopened.value()->mainContext().fetchCount<TestRecord>().value(), 602) << "nothing was lost";
    }
    auto again = ModelContainer::open(testSchema(), StoreConfiguration::onDisk(path));
    ASSERT_TRUE(again.ok());
    EXPECT_FALSE(again.value()->openedAfterUncleanClose()) << "a normal close is recorded as one";
}
