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

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using StoreFiles::fileHash;

namespace {

// The calling thread (and the threads it starts) without the right to
// open other users' files, which root otherwise has; given back at the end.
class WithoutOverridingFilePermissions {
public:
    WithoutOverridingFilePermissions()
    {
        ::syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &m_header, reduced);
    }
    ~WithoutOverridingFilePermissions() { ::syscall(SYS_capset, &m_header, m_saved); }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
};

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

bool canOpen(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

}

TEST(StoreLockFile, ALockFileThisUserCannotOpenLeavesTheStoreReadable)
{
    QTemporaryDir dir;
    const QString path = storeWithRecords(dir, 3);
    const QByteArray lockPath = QFile::encodeName(StoreLock::lockPath(path));
    ASSERT_TRUE(canOpen(StoreLock::lockPath(path)));
    const QByteArray before = fileHash(path);

    // Another user's lock file, readable by that user alone. Root can open
    // any file, so as root the test gives that right up for its thread; any
    // other user makes the file unreadable to itself.
    std::optional<WithoutOverridingFilePermissions> asPlainUser;
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(lockPath.constData(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(lockPath.constData(), 0600), 0);
        asPlainUser.emplace();
    } else {
        ASSERT_EQ(::chmod(lockPath.constData(), 0), 0);
    }
    if (canOpen(StoreLock::lockPath(path)))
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
        ASSERT_FALSE(saved.ok());
        EXPECT_TRUE(saved.error().message.contains(QStringLiteral("read-only")));
        container.mainContext().rollback();
    }
    asPlainUser.reset();
    EXPECT_EQ(fileHash(path), before);
}

// The log is copied into the store file beside the writer; on a full disk
// that copy fails. It is tried again after the next commit, and a close
// whose last copy failed is not recorded as normal.
TEST(StoreLockFile, ACopyOfTheLogThatFailsIsTriedAgainAndAFailedLastOneMarksTheCloseUnclean)
{
    FullDiskVfs disk;
    QTemporaryDir dir;
    const QString path = storeWithRecords(dir, 1);
    const QByteArray payload(16 * 1024, 'q');
    // A few megabytes: past the log size that asks for a copy.
    const auto saveLarge = [&](ModelContext& context) {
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return disk.refusedWrites() > 0; }, 10'000));
        disk.setFull(false);
        context.create<TestRecord>();
        ASSERT_TRUE(context.save().ok());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(path).size() > sizeBefore + 300 * payload.size(); },
                                    10'000))
            << "a small commit after the failure brings the copy about";

        disk.setFull(true);
        const int refused = disk.refusedWrites();
        ASSERT_TRUE(saveLarge(context).ok());
        ASSERT_TRUE(QTest::qWaitFor([&] { return disk.refusedWrites() > refused; }, 10'000));
    }
    disk.setFull(false);
    {
        auto reopened = ModelContainer::open(testSchema(), StoreConfiguration::onDisk(path));
        ASSERT_TRUE(reopened.ok());
        EXPECT_TRUE(reopened.value()->openedAfterUncleanClose());
        EXPECT_TRUE(reopened.value()->waitForIntegrityCheck());
        EXPECT_EQ(reopened.value()->mainContext().fetchCount<TestRecord>().value(), 602) << "nothing was lost";
    }
    auto again = ModelContainer::open(testSchema(), StoreConfiguration::onDisk(path));
    ASSERT_TRUE(again.ok());
    EXPECT_FALSE(again.value()->openedAfterUncleanClose()) << "a normal close is recorded as one";
}
