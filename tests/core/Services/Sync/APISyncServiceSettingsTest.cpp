#include "Services/Sync/APISyncService.h"

#include "Platform/NotificationCenter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// What the settings file holds on disk, read through a QSettings of its
// own: two QSettings of one file in one process share what they hold in
// memory, so only a copy shows what was written.
QVariant settingOnDisk(const QString& key)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(u"copy.conf"_s);
    if (!QFile::copy(UserDefaults::store().fileName(), copy))
        return {};
    return QSettings(copy, QSettings::IniFormat).value(key);
}

}

TEST(APISyncServiceSettings, TheWatermarkIsOnlyAStoredDateAndReachesTheDiskAtOnce)
{
    const QString key = APISyncService::lastSyncedAtSetting().key();
    EXPECT_EQ(key, u"cloudSync.lastSyncedAt"_s);
    EXPECT_EQ(APISyncService::lastSyncedAt(), std::nullopt);

    const QDateTime when(QDate(2025, 3, 1), QTime(14, 5, 9), Qt::UTC);
    ASSERT_TRUE(APISyncService::setLastSyncedAt(when));
    EXPECT_EQ(APISyncService::lastSyncedAt(), when);
    EXPECT_EQ(settingOnDisk(key), QVariant(when)) << "written through before it returned";

    UserDefaults::store().setValue(key, u"2025-03-01T14:05:09Z"_s);
    EXPECT_EQ(APISyncService::lastSyncedAt(), std::nullopt) << "a text is no stored date";

    ASSERT_TRUE(APISyncService::setLastSyncedAt(std::nullopt));
    EXPECT_FALSE(UserDefaults::store().contains(key));
    EXPECT_FALSE(settingOnDisk(key).isValid());
}

TEST(APISyncServiceSettings, ARecordTypeSyncsUntilSwitchedOff)
{
    const QString key = u"cloudSync.entity.customers.enabled"_s;
    UserDefaults::store().remove(key);
    EXPECT_TRUE(APISyncService::isEntitySyncEnabled(u"customers"_s));

    ASSERT_TRUE(APISyncService::setEntitySyncEnabled(u"customers"_s, false));
    EXPECT_FALSE(APISyncService::isEntitySyncEnabled(u"customers"_s));
    EXPECT_TRUE(APISyncService::isEntitySyncEnabled(u"boms"_s)) << "each type has its own switch";
    EXPECT_EQ(settingOnDisk(key).toString(), u"false"_s);

    ASSERT_TRUE(APISyncService::setEntitySyncEnabled(u"customers"_s, true));
    EXPECT_TRUE(APISyncService::isEntitySyncEnabled(u"customers"_s));
    UserDefaults::store().remove(key);
}

TEST(APISyncServiceSettings, ConflictsAreAnnouncedWithTheirCount)
{
    QSignalSpy posted(&NotificationCenter::shared(), &NotificationCenter::posted);
    APISyncService::notifySyncConflicts(2);
    ASSERT_EQ(posted.count(), 1);
    EXPECT_EQ(posted[0][0].toString(), QLatin1String(APISyncService::kSyncConflictDetected));
    EXPECT_EQ(posted[0][1].toMap(), (QVariantMap{{u"count"_s, 2}}));
}
