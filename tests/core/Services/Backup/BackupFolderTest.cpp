#include "Services/Backup/BackupFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr auto kFolderTestPrefix = "Quenbridge_Production_";

// Backup files whose times the test decides, through the seam retention and
// the listing share.
class BackupFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        BackupFolder::setFileTimeReader([this](const QFileInfo& file) {
            const auto found = m_times.find(file.fileName());
            return found == m_times.end() ? QDateTime() : found->second;
        });
    }
    void TearDown() override { BackupFolder::setFileTimeReader({}); }

    // A file at `minutes` past a fixed hour; no time when minutes is negative.
    void addFile(const QString& name, int minutes)
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
        if (minutes >= 0)
            m_times[name] = QDateTime(QDate(2025, 2, 3), QTime(9, 0), Qt::UTC).addSecs(minutes * 60);
    }

    QStringList listedNames() const
    {
        QStringList names;
        const Result<QList<QFileInfo>> listed = BackupFolder::backupsIn(m_folder.path(), QString::fromLatin1(kFolderTestPrefix));
        EXPECT_TRUE(listed.ok());
        if (!listed)
            return names;
        for (const QFileInfo& file : listed.value())
            names.append(file.fileName());
        return names;
    }

    QStringList remainingNames() const
    {
        QStringList names = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    }

    QTemporaryDir m_folder;
    std::map<QString, QDateTime> m_times;
};

QString production(const char* stamp)
{
    return QString::fromLatin1(kFolderTestPrefix) + QLatin1String(stamp) + QStringLiteral(".quenbridge");
}

// Files that are no backups of the scope, which nothing lists or deletes.
const QStringList kFolderTestStrangers = {
    QStringLiteral("notes.txt"),
    QStringLiteral("Quenbridge_Production_x.json"),
    QStringLiteral("Quenbridge_Backup_2024-01-01_000000.quenbridge"),
    QStringLiteral("Quenbridge_Production_2020-01-01_000000.QUENBRIDGE"),
    QStringLiteral("Quenbridge_Inventory_2020-01-01_000000.quenbridge"),
    QStringLiteral("quenbridge_production_2020-01-01_000000.quenbridge"),
};

}

TEST_F(BackupFolderTest, OnlyTheScopesBackupsAreListedNewestFirstAnUnreadableTimeLast)
{
    addFile(production("b"), 20);
    addFile(production("untimed"), -1);
    addFile(production("a"), 10);
    addFile(QStringLiteral(".") + production("hidden"), 5);
    addFile(production("c"), 30);
    for (const QString& stranger : kFolderTestStrangers)
        addFile(stranger, 40);
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(production("folder")));
    m_times[production("folder")] = QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);

    EXPECT_EQ(listedNames(), (QStringList{production("c"), production("b"), production("a"), production("untimed")}));
}

TEST_F(BackupFolderTest, TheFileSystemsTimeIsTheDefault)
{
    addFile(production("x"), 10);
    BackupFolder::setFileTimeReader({});
    const QFileInfo written(m_folder.filePath(production("x")));
    EXPECT_TRUE(BackupFolder::fileTime(written).isValid());
    EXPECT_FALSE(BackupFolder::fileTime(QFileInfo(m_folder.filePath(QStringLiteral("gone")))).isValid());
}

TEST_F(BackupFolderTest, AFolderThatCannotBeReadFailsWithTheReason)
{
    const Result<QList<QFileInfo>> missing =
        BackupFolder::backupsIn(m_folder.filePath(QStringLiteral("never-made")), QString::fromLatin1(kFolderTestPrefix));
    ASSERT_FALSE(missing.ok());
    EXPECT_FALSE(missing.error().message.isEmpty());
    EXPECT_FALSE(BackupFolder::pruneBackups(m_folder.filePath(QStringLiteral("never-made")),
                                            QString::fromLatin1(kFolderTestPrefix), 3, production("new"))
                     .ok());
}

TEST_F(BackupFolderTest, RetentionKeepsTheNewFileAndTheNewestOthersUpToTheLimit)
{
    struct Case {
        const char* name;
        QList<int> olderMinutes;
        int newMinutes;
        QStringList kept;
    };
    const QList<Case> cases = {
        {"four older backups", {1, 2, 3, 4}, 50, {production("new"), production("m3"), production("m4")}},
        {"four backups newer than the new one", {51, 52, 53, 54}, 50,
         {production("new"), production("m53"), production("m54")}},
        {"an unreadable new time", {1, 2, 3, 4}, -1, {production("new"), production("m3"), production("m4")}},
        {"fewer than the limit", {1}, 50, {production("m1"), production("new")}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QDir(m_folder.path()).removeRecursively();
        QDir().mkpath(m_folder.path());
        m_times.clear();
        for (const int minutes : testCase.olderMinutes)
            addFile(production(QStringLiteral("m%1").arg(minutes).toLatin1().constData()), minutes);
        addFile(production("new"), testCase.newMinutes);
        for (const QString& stranger : kFolderTestStrangers)
            addFile(stranger, 0);

        ASSERT_TRUE(BackupFolder::pruneBackups(m_folder.path(), QString::fromLatin1(kFolderTestPrefix), 3, production("new")).ok());

        QStringList expected = testCase.kept + kFolderTestStrangers;
        expected.sort();
        EXPECT_EQ(remainingNames(), expected);
    }
}
