#include "ScopeRestoreTesting.h"

#include "Models/QBAppSetting.h"
#include "Services/Backup/Format/Json/BackupJsonReader.h"

#include <QScopeGuard>

namespace {

// Where element `element` of the top-level array `member` begins in a file
// as written.
qsizetype elementStartInBackup(const QByteArray& text, const QByteArray& member, int element)
{
    qsizetype at = text.indexOf(QByteArray("\"" + member + "\": ["));
    for (int skipped = 0; at >= 0 && skipped <= element; ++skipped)
        at = text.indexOf("\n    {", at + 1);
    EXPECT_GE(at, 0) << member.toStdString();
    return at;
}

// The text long enough to be read in parts, with the arrays of items and
// movements each split into two: blank space before their second element.
QByteArray longBackupText(QByteArray text)
{
    const QByteArray blank((BackupJsonDocument::kInPartsFrom / 2) + BackupJsonDocument::kPartBytes, ' ');
    for (const QByteArray& member : {QByteArray("inventoryTransactions"), QByteArray("inventoryItems")})
        text.insert(elementStartInBackup(text, member, 1), blank);
    return text;
}

// The text with a text where the number of member `key` of that element belongs.
QByteArray withTextAsValue(QByteArray text, const QByteArray& member, int element, const QByteArray& key)
{
    const QByteArray quoted = "\"" + key + "\": ";
    const qsizetype at = text.indexOf(quoted, elementStartInBackup(text, member, element));
    EXPECT_GE(at, 0) << key.toStdString();
    return text.insert(at + quoted.size(), "\"x\", \"was\": ");
}

class BackupRestoreWhileReading : public ScopeRestoreTesting {
protected:
    // Without helper threads no part is read before a thread waits for it:
    // the movements and items only once the store work reaches them.
    static void readWithoutHelpers(const std::function<void()>& work)
    {
        const int helpers = BackupJsonDocument::setMostPartHelpers(0);
        const auto helpersBack = qScopeGuard([helpers] { BackupJsonDocument::setMostPartHelpers(helpers); });
        work();
    }

    // A file found bad while the store is written fails with the reason a
    // reading in order gives, leaves every table and context as it was, and
    // saves nothing the main context held.
    void expectRefusedLikeReadInOrder(BackupScope scope, const QByteArray& text)
    {
        TempStore& store = fixture.store();
        const Result<AnyBackupFile> inOrder = AnyBackupFiles::decodeInOrder(scope, text, 0);
        ASSERT_FALSE(inOrder);
        const QStringList before = StoreFiles::dump(store.path());
        const bool hadChanges = store.context().hasChanges();
        const Result<void> imported = importAs(scope, store, text);
        ASSERT_FALSE(imported);
        EXPECT_EQ(imported.error().message, inOrder.error().message);
        EXPECT_EQ(StoreFiles::dump(store.path()), before);
        EXPECT_EQ(store.context().hasChanges(), hadChanges);
        EXPECT_FALSE(BackupService::shared().isRestoring());
    }
};

}

TEST_F(BackupRestoreWhileReading, ALongFileRestoresAsItsShortForm)
{
    const auto restoresAsWritten = [this](BackupScope scope) {
        TempStore& store = fixture.store();
        const QByteArray before = backupText(scope, store);
        QList<std::pair<qint64, qint64>> reported;
        const Result<void> restored = importAs(scope, store, longBackupText(before),
                                               [&](qint64 done, qint64 total) { reported.append({done, total}); });
        ASSERT_TRUE(restored) << qPrintable(restored.error().message);
        ASSERT_FALSE(reported.isEmpty());
        EXPECT_EQ(reported.last().first, reported.last().second);
        store.reopen();
        EXPECT_EQ(QString::fromUtf8(comparableBackupText(scope, backupText(scope, store))),
                  QString::fromUtf8(comparableBackupText(scope, before)));
    };
    for (const BackupScope scope : {BackupScope::FullSystem, BackupScope::Inventory}) {
        restoresAsWritten(scope);
        readWithoutHelpers([&] { restoresAsWritten(scope); });
    }
}

TEST_F(BackupRestoreWhileReading, AFaultInAnyArrayIsNamedAsReadInOrderAndChangesNothing)
{
    struct Fault {
        BackupScope scope;
        QByteArray member;
        QByteArray key;
    };
    // The movements and items are read while the store is written, the
    // customers before.
    const Fault faults[] = {
        {BackupScope::FullSystem, "inventoryTransactions", "quantity"},
        {BackupScope::FullSystem, "inventoryItems", "quantity"},
        {BackupScope::FullSystem, "customers", "syncVersion"},
        {BackupScope::Inventory, "inventoryTransactions", "quantity"},
        {BackupScope::Inventory, "inventoryItems", "quantity"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.member.toStdString());
        const QByteArray text = longBackupText(backupText(fault.scope, fixture.store()));
        readWithoutHelpers(
            [&] { expectRefusedLikeReadInOrder(fault.scope, withTextAsValue(text, fault.member, 1, fault.key)); });
    }
}

TEST_F(BackupRestoreWhileReading, UnsavedChangesStayUnsavedWhenTheFileTurnsOutBad)
{
    const QByteArray text = longBackupText(backupText(BackupScope::FullSystem, fixture.store()));
    fixture.context().insert(std::make_unique<QBAppSetting>(u"unsaved.key"_qs, u"kept"_qs));
    ASSERT_TRUE(fixture.context().hasChanges());
    readWithoutHelpers([&] {
        expectRefusedLikeReadInOrder(BackupScope::FullSystem,
                                     withTextAsValue(text, "inventoryTransactions", 1, "quantity"));
        const Result<void> restored = importAs(BackupScope::FullSystem, fixture.store(), text);
        EXPECT_TRUE(restored) << qPrintable(restored.error().message);
    });
}
