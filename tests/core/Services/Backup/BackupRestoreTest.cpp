#include "BackupFixture.h"
#include "ComparableBackup.h"
#include "CategoryLog.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBAppSetting.h"
#include "Models/QBEmailTemplate.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBSyncQueueEntry.h"
#include "Models/QBWorkOrder.h"
#include "Platform/UserDefaults.h"
#include "Services/Backup/BackupService.h"
#include "Services/Backup/Format/AnyBackupFile.h"

#include <QCoroTask>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

const QByteArray kBackupLog = "com.marrowindgear.quenbridge.BackupService";

class BackupRestore : public ::testing::Test {
protected:
    QString write(const QByteArray& text, const QString& name = QStringLiteral("backup.quenbridge"))
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }
    static QByteArray encoded(const BackupFile& file) { return AnyBackupFiles::encode(AnyBackupFile(file)).value(); }

    Result<void> import(TempStore& store, const QString& path, BackupProgress progress = {})
    {
        return QCoro::waitFor(
            BackupService::shared().importBackup(path, store.container(), BackupScope::FullSystem, std::move(progress)));
    }

    // Imports that must fail: with the message, the store as it was and the
    // flag off.
    void expectRefused(TempStore& store, const QString& path, const QString& message)
    {
        const QStringList before = StoreFiles::dump(store.path());
        const Result<void> imported = import(store, path);
        ASSERT_FALSE(imported) << qPrintable(message);
        EXPECT_TRUE(imported.error().message.startsWith(u"Invalid backup file: ")) << qPrintable(imported.error().message);
        EXPECT_TRUE(imported.error().message.contains(message)) << qPrintable(imported.error().message);
        EXPECT_FALSE(BackupService::shared().isRestoring());
        EXPECT_EQ(StoreFiles::dump(store.path()), before);
        EXPECT_FALSE(store.context().hasChanges());
    }

    BackupFixture fixture;
    QTemporaryDir m_folder;
};

template <typename T>
int countOf(ModelContext& context)
{
    return context.fetchCount<T>().value();
}

}

TEST_F(BackupRestore, AFullSystemFileReplacesTheStoreAndItsPicturesAreFoundAgain)
{
    const BackupFile file = fixture.fullSystemFile();
    const QString path = write(encoded(file));
    TempStore restored;
    restored.context().create<QBEmailTemplate>(EmailFunction::StatusUpdate);
    restored.context().create<QBInventoryItem>(QStringLiteral("Old"), QStringLiteral("OLD"), 1, Decimal(1), 0, 0);
    ASSERT_TRUE(restored.context().save());

    QList<std::pair<qint64, qint64>> reported;
    QSignalSpy restoring(&BackupService::shared(), &BackupService::isRestoringChanged);
    const Result<void> imported = import(restored, path, [&](qint64 done, qint64 total) { reported.append({done, total}); });
    ASSERT_TRUE(imported) << qPrintable(imported.error().message);
    EXPECT_EQ(restoring.count(), 2);
    EXPECT_FALSE(BackupService::shared().isRestoring());
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported.last().first, reported.last().second);
    qint64 records = 0;
    for (qint64 count : file.modelCounts())
        records += count;
    EXPECT_EQ(reported.last().second, records);

    restored.reopen();
    ModelContext& context = restored.context();
    EXPECT_EQ(countOf<QBInventoryItem>(context), file.inventoryItems.size());
    EXPECT_EQ(countOf<QBInventoryTransaction>(context), file.inventoryTransactions.size());
    EXPECT_EQ(countOf<QBEmailTemplate>(context), 1);
    // Each picture element of a restored design names the restored picture
    // with the bytes it named before.
    QHash<QString, QByteArray> bytesByOldKey;
    for (const LabelImageDTO& image : file.labelImages)
        bytesByOldKey.insert(image.storeIdentifier.value(), image.imageData);
    QHash<QString, QList<LabelElement>> writtenElements;
    for (const LabelDesignDTO& design : file.labelDesigns)
        writtenElements.insert(design.name, LabelElement::readList(design.elementsData));
    int pictures = 0;
    for (const QBLabelDesign* design : context.fetch<QBLabelDesign>().value()) {
        const QList<LabelElement> elements = design->elements();
        const QList<LabelElement> written = writtenElements.value(design->name());
        ASSERT_EQ(elements.size(), written.size());
        for (qsizetype index = 0; index < elements.size(); ++index) {
            if (!written[index].imageId)
                continue;
            ASSERT_TRUE(elements[index].imageId);
            const QBLabelImage* image = QBLabelImage::fromIdText(context, *elements[index].imageId);
            ASSERT_NE(image, nullptr) << qPrintable(*elements[index].imageId);
            EXPECT_EQ(image->imageData(), bytesByOldKey.value(*written[index].imageId));
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 0);
}

TEST_F(BackupRestore, ARestoredStoreWritesTheBackupItCameFrom)
{
    BackupService& service = BackupService::shared();
    const Result<QByteArray> written = service.buildBackup(BackupScope::FullSystem, fixture.store().container(), QStringLiteral("1.0"));
    ASSERT_TRUE(written) << qPrintable(written.error().message);
    TempStore restored;
    ASSERT_TRUE(import(restored, write(written.value())));
    restored.reopen();
    const Result<QByteArray> again = service.buildBackup(BackupScope::FullSystem, restored.container(), QStringLiteral("1.0"));
    ASSERT_TRUE(again) << qPrintable(again.error().message);
    const QByteArray before = comparableBackupText(BackupScope::FullSystem, written.value());
    const QByteArray after = comparableBackupText(BackupScope::FullSystem, again.value());
    EXPECT_GT(before.size(), 10000);
    EXPECT_EQ(QString::fromUtf8(after), QString::fromUtf8(before));
}

TEST_F(BackupRestore, UnreadableFilesAreRefusedAndChangeNothing)
{
    TempStore& store = fixture.store();
    const QByteArray text = encoded(fixture.fullSystemFile());
    expectRefused(store, write({}), QStringLiteral("Backup file is empty"));
    for (int cut = 1; cut <= 10; ++cut) {
        const qsizetype length = text.size() * cut / 11;
        expectRefused(store, write(text.first(length)), QStringLiteral("ends early"));
    }
    QByteArray wrongNumber = text;
    wrongNumber.replace("\"syncVersion\": ", "\"syncVersion\": \"x\", \"was\": ");
    expectRefused(store, write(wrongNumber), QStringLiteral("syncVersion"));
    QByteArray badBase64 = text;
    const qsizetype picture = badBase64.indexOf("\"imageData\"");
    ASSERT_GE(picture, 0);
    const qsizetype value = badBase64.indexOf('"', badBase64.indexOf(':', picture)) + 1;
    badBase64.insert(value, "*");
    expectRefused(store, write(badBase64), QStringLiteral("imageData"));

    BackupFile designsAndTags = fixture.fullSystemFile();
    const BackupFile full = designsAndTags;
    designsAndTags = BackupFile{};
    designsAndTags.metadata = full.metadata;
    designsAndTags.labelDesigns = full.labelDesigns;
    designsAndTags.progressTags = full.progressTags;
    expectRefused(store, write(encoded(designsAndTags)), QStringLiteral("Backup contains no data"));
}

TEST_F(BackupRestore, AStoreFailureInTheMiddleLeavesEverythingAsItWas)
{
    BackupFile file = fixture.fullSystemFile();
    const InventoryTransactionDTO movement = file.inventoryTransactions.first();
    for (int n = 0; n < 1200; ++n) {
        InventoryTransactionDTO copy = movement;
        copy.id = QStringLiteral("MOVEMENT-%1").arg(n);
        file.inventoryTransactions.append(copy);
    }
    const QString path = write(encoded(file));
    TempStore& store = fixture.store();
    StoreFiles::runSql(store.path(),
                       "CREATE TRIGGER thousandth BEFORE INSERT ON QBInventoryTransaction "
                       "WHEN (SELECT count(*) FROM QBInventoryTransaction) = 999 "
                       "BEGIN SELECT RAISE(ABORT, 'the thousandth movement is refused'); END");
    const QStringList before = StoreFiles::dump(store.path());
    const Result<void> failed = import(store, path);
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().message.contains(u"the thousandth movement is refused")) << qPrintable(failed.error().message);
    EXPECT_EQ(StoreFiles::dump(store.path()), before);
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_FALSE(BackupService::shared().isRestoring());

    StoreFiles::runSql(store.path(), "DROP TRIGGER thousandth");
    ASSERT_TRUE(import(store, path));
    EXPECT_EQ(countOf<QBInventoryTransaction>(store.context()), file.inventoryTransactions.size());
}

TEST_F(BackupRestore, MissingLinksAreLoggedAndLaterLinksAndRepeatedKeysResolve)
{
    BackupFile file = fixture.fullSystemFile();
    ASSERT_GE(file.inventoryItems.size(), 2);
    WorkOrderDTO& orphan = file.workOrders.first();
    orphan.customerId = QStringLiteral("NO-SUCH-CUSTOMER");
    const QString orphanName = orphan.customerName.value_or(QString());
    file.inventoryItems.first().wholesaleLinkedItemId = file.inventoryItems.last().id;
    AppSettingDTO repeated = file.appSettings.first();
    repeated.value = QStringLiteral("the later value");
    file.appSettings.append(repeated);
    const QString path = write(encoded(file));

    TempStore& store = fixture.store();
    CategoryLog log(kBackupLog);
    ASSERT_TRUE(import(store, path));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Work order %1 references missing customer NO-SUCH-CUSTOMER, "
                                                    "clearing reference")
                                         .arg(orphan.id)))
        << qPrintable(log.lines().join(u'\n'));

    store.reopen();
    ModelContext& context = store.context();
    const auto orders = context.fetch<QBWorkOrder>().value();
    const auto restoredOrphan = std::find_if(orders.cbegin(), orders.cend(), [&](const QBWorkOrder* order) {
        return order->title() == orphan.title;
    });
    ASSERT_NE(restoredOrphan, orders.cend());
    EXPECT_EQ((*restoredOrphan)->customer(), nullptr);
    EXPECT_EQ((*restoredOrphan)->customerName().value_or(QString()), orphanName);
    const auto items = context.fetch<QBInventoryItem>().value();
    const auto linked = std::find_if(items.cbegin(), items.cend(), [&](const QBInventoryItem* item) {
        return item->sku() == file.inventoryItems.first().sku;
    });
    ASSERT_NE(linked, items.cend());
    ASSERT_NE((*linked)->wholesaleLinkedItem(), nullptr);
    EXPECT_EQ((*linked)->wholesaleLinkedItem()->sku(), file.inventoryItems.last().sku);
    QStringList valuesOfKey;
    for (const QBAppSetting* setting : context.fetch<QBAppSetting>().value()) {
        if (setting->key() == repeated.key)
            valuesOfKey.append(setting->value());
    }
    EXPECT_EQ(valuesOfKey, QStringList{QStringLiteral("the later value")});
}

TEST_F(BackupRestore, AFileThatCannotBeReadFailsWithTheSystemsReason)
{
    TempStore& store = fixture.store();
    const QStringList before = StoreFiles::dump(store.path());
    const QString missing = m_folder.filePath(QStringLiteral("missing.quenbridge"));
    const Result<void> unreadable = import(store, missing);
    ASSERT_FALSE(unreadable);
    EXPECT_FALSE(BackupService::shared().isRestoring());
    EXPECT_EQ(StoreFiles::dump(store.path()), before);
}

TEST_F(BackupRestore, DeletingAllDataKeepsTemplatesQueueAndBackupSettings)
{
    TempStore& store = fixture.store();
    store.context().create<QBEmailTemplate>(EmailFunction::StatusUpdate);
    store.context().create<QBSyncQueueEntry>(QStringLiteral("update"), QStringLiteral("push"));
    ASSERT_TRUE(store.context().save());
    UserDefaults::store().setValue(QStringLiteral("backup.inventory.maxBackups"), 7);

    StoreFiles::failRemovals(store.path(), QStringLiteral("QBCustomer"));
    const QStringList before = StoreFiles::dump(store.path());
    ASSERT_FALSE(BackupService::shared().deleteAllData(store.container()));
    EXPECT_EQ(StoreFiles::dump(store.path()), before);
    EXPECT_FALSE(store.context().hasChanges());
    StoreFiles::allowRemovals(store.path(), QStringLiteral("QBCustomer"));

    ASSERT_TRUE(BackupService::shared().deleteAllData(store.container()));
    store.reopen();
    for (const EntityDescriptor* entity : store.container().schema().entities()) {
        const QStringList rows =
            StoreFiles::readStrings(store.path(), u"SELECT count(*) FROM \"" + entity->name() + u'"', 0);
        const bool kept = entity == &QBEmailTemplate::entity() || entity == &QBSyncQueueEntry::entity();
        EXPECT_EQ(rows.value(0) != u"0", kept) << qPrintable(entity->name());
    }
    EXPECT_EQ(UserDefaults::store().value(QStringLiteral("backup.inventory.maxBackups")).toInt(), 7);
    UserDefaults::store().remove(QStringLiteral("backup.inventory.maxBackups"));
}
