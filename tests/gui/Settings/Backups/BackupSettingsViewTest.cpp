#include "AnsweringFileDialogs.h"
#include "BackupServiceTestAccess.h"
#include "BackupSettingsKeys.h"
#include "GuiTestSupport.h"
#include "TempStore.h"

#include "Models/QBCustomer.h"
#include "Platform/LocaleFormatter.h"
#include "Services/Backup/BackupService.h"
#include "Views/Settings/Backups/BackupRestorePanel.h"
#include "Views/Settings/Backups/BackupScopeCard.h"
#include "Views/Settings/Backups/BackupSettingsView.h"
#include "Views/Settings/SettingsSections.h"
#include "Views/Shared/ToastManager.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

class BackupSettingsViewTest : public ::testing::Test {
protected:
    void SetUp() override { BackupSettingsKeys::clear(); }
    void TearDown() override
    {
        BackupSettingsKeys::clear();
        BackupService::shared().stopAutoBackupTimer();
    }

    std::unique_ptr<BackupSettingsView> makeView()
    {
        auto view = std::make_unique<BackupSettingsView>(store.context(), dialogs, BackupService::shared(), toasts);
        view->resize(900, 700);
        view->show();
        return view;
    }

    static QPushButton* backUpNow(BackupScopeCard* card)
    {
        return card->findChild<QPushButton*>(u"backUpNowButton"_s);
    }

    static QString lastBackup(BackupScopeCard* card) { return card->findChild<QLabel*>(u"lastBackup"_s)->text(); }

    TempStore store;
    AnsweringFileDialogs dialogs;
    ToastManager toasts;
};

TEST_F(BackupSettingsViewTest, JoinsTheDataGroupAsBackups)
{
    const SettingsSection* section = SettingsSections::find(u"backups"_s);
    ASSERT_TRUE(section);
    EXPECT_EQ(SettingsSections::title(*section), u"Backups"_s);
    EXPECT_EQ(SettingsSections::groupTitle(*section), u"Data"_s);
    const QList<SettingsSection>& all = SettingsSections::all();
    const auto position =
        std::find_if(all.begin(), all.end(), [](const SettingsSection& entry) { return entry.id == u"backups"; });
    const auto next = std::next(position);
    EXPECT_TRUE(next == all.end() || SettingsSections::groupTitle(*next) != u"Data"_s) << "last of its group";
    std::unique_ptr<QWidget> screen(section->build({store.context(), {}}));
    EXPECT_TRUE(qobject_cast<BackupSettingsView*>(screen.get()));
}

TEST_F(BackupSettingsViewTest, WithoutAFolderNothingCanBeBackedUp)
{
    const QDateTime backedUp(QDate(2025, 2, 3), QTime(9, 5, 7), Qt::UTC);
    BackupService::shared().setLastBackupDate(backedUp, BackupScope::Customers);
    auto view = makeView();

    EXPECT_EQ(view->findChild<QLabel*>(u"backupFolder"_s)->text(), u"No folder chosen"_s);
    EXPECT_FALSE(view->findChild<QPushButton*>(u"clearFolderButton"_s)->isEnabled());
    QStringList titles;
    for (BackupScopeCard* card : view->cards()) {
        titles.append(card->title());
        EXPECT_FALSE(backUpNow(card)->isEnabled());
    }
    EXPECT_EQ(titles, (QStringList{u"Full System"_s, u"Inventory"_s, u"Work Orders"_s, u"Customers"_s,
                                   u"Bill of Materials"_s, u"Production"_s}));
    EXPECT_EQ(lastBackup(view->cards().at(0)), u"Never backed up"_s);
    EXPECT_EQ(lastBackup(view->cards().at(3)),
              u"Last backup: "_s + LocaleFormatter::shared().abbreviatedDateShortTime(backedUp));
    EXPECT_FALSE(view->findChild<QGroupBox*>(u"olderBackups"_s)->isVisible()) << "no legacy files";

    QCoro::waitFor(view->backUpNow(BackupScope::Inventory));
    EXPECT_FALSE(toasts.currentToast()) << "nothing started";
}

TEST_F(BackupSettingsViewTest, ChosenFolderEnablesBackupsUntilClearedOrBusy)
{
    QTemporaryDir folder;
    auto view = makeView();
    dialogs.answer = std::nullopt;
    view->findChild<QPushButton*>(u"chooseFolderButton"_s)->click();
    EXPECT_EQ(BackupService::shared().backupFolder(), QString()) << "cancelled";

    dialogs.answer = folder.path();
    view->findChild<QPushButton*>(u"chooseFolderButton"_s)->click();
    EXPECT_EQ(BackupService::shared().backupFolder(), folder.path());
    EXPECT_EQ(view->findChild<QLabel*>(u"backupFolder"_s)->text(), folder.path());
    for (BackupScopeCard* card : view->cards())
        EXPECT_TRUE(backUpNow(card)->isEnabled());

    for (auto flag : {BackupServiceTestAccess::Flag::BackingUp, BackupServiceTestAccess::Flag::Restoring}) {
        const BackupServiceTestAccess busy(BackupService::shared(), flag);
        for (BackupScopeCard* card : view->cards())
            EXPECT_FALSE(backUpNow(card)->isEnabled());
        EXPECT_FALSE(view->findChild<QPushButton*>(u"chooseFolderButton"_s)->isEnabled());
    }
    EXPECT_TRUE(backUpNow(view->cards().at(0))->isEnabled());

    view->findChild<QPushButton*>(u"clearFolderButton"_s)->click();
    EXPECT_EQ(view->findChild<QLabel*>(u"backupFolder"_s)->text(), u"No folder chosen"_s);
    EXPECT_FALSE(backUpNow(view->cards().at(0))->isEnabled());
}

TEST_F(BackupSettingsViewTest, PickersKeepEachScopesScheduleAndLimit)
{
    auto view = makeView();
    BackupScopeCard* inventory = view->cards().at(1);
    auto* frequency = inventory->findChild<QComboBox*>(u"frequencyPicker"_s);
    QStringList choices;
    for (int index = 0; index < frequency->count(); ++index)
        choices.append(frequency->itemText(index));
    EXPECT_EQ(choices, (QStringList{u"Manual Only"_s, u"Every Hour"_s, u"Every 6 Hours"_s, u"Daily"_s, u"Weekly"_s}));
    EXPECT_EQ(frequency->currentText(), u"Manual Only"_s);

    frequency->setCurrentIndex(3);
    Q_EMIT frequency->activated(3);
    EXPECT_EQ(BackupService::shared().autoBackupFrequency(BackupScope::Inventory), BackupFrequency::Daily);
    EXPECT_EQ(BackupService::shared().autoBackupFrequency(BackupScope::FullSystem), BackupFrequency::Manual);
    EXPECT_NE(BackupService::shared().autoBackupTimer(), nullptr);

    auto* keep = inventory->findChild<QSpinBox*>(u"keepField"_s);
    EXPECT_EQ(keep->value(), 5);
    EXPECT_EQ(keep->minimum(), 1);
    EXPECT_EQ(keep->maximum(), 100);
    keep->setValue(3);
    EXPECT_EQ(BackupService::shared().maxBackups(BackupScope::Inventory), 3);

    BackupService::shared().setMaxBackups(200, BackupScope::Bom);
    view->model().refresh();
    EXPECT_EQ(view->cards().at(4)->findChild<QSpinBox*>(u"keepField"_s)->value(), 100);
    EXPECT_EQ(BackupService::shared().maxBackups(BackupScope::Bom), 200) << "showing it writes nothing";
}

TEST_F(BackupSettingsViewTest, FailedBackupSaysWhy)
{
    QTemporaryDir folder;
    // A plain file where the scope's subfolder belongs: the backup cannot be written.
    QFile blocker(folder.filePath(BackupScopes::subfolder(BackupScope::Inventory)));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    BackupService::shared().saveBookmark(folder.path());
    auto view = makeView();

    QCoro::waitFor(view->backUpNow(BackupScope::Inventory));

    ASSERT_TRUE(toasts.currentToast());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Backup failed: "))
        << toasts.currentToast()->message.toStdString();
    EXPECT_GT(toasts.currentToast()->message.size(), qsizetype(qstrlen("Backup failed: ")));
    EXPECT_EQ(lastBackup(view->cards().at(1)), u"Never backed up"_s);
    EXPECT_TRUE(backUpNow(view->cards().at(1))->isEnabled());
}

TEST_F(BackupSettingsViewTest, BackUpNowListsTheNewFileAndItsDate)
{
    QTemporaryDir folder;
    auto view = makeView();
    dialogs.answer = folder.path();
    view->findChild<QPushButton*>(u"chooseFolderButton"_s)->click();
    BackupScopeCard* inventory = view->cards().at(1);

    backUpNow(inventory)->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));

    EXPECT_EQ(toasts.currentToast()->message, u"Backup saved"_s);
    const std::optional<QDateTime> last = BackupService::shared().lastBackupDate(BackupScope::Inventory);
    ASSERT_TRUE(last);
    EXPECT_EQ(lastBackup(inventory), u"Last backup: "_s + LocaleFormatter::shared().abbreviatedDateShortTime(*last));
    // Rows a refresh replaced stay children until the event loop deletes them.
    QList<QWidget*> rows;
    ASSERT_TRUE(waitUntil([&] {
        rows = inventory->findChildren<QWidget*>(u"backupFileRow"_s);
        return rows.size() == 1;
    })) << rows.size() << " rows";
    const QList<BackupFileEntry> listed = BackupService::shared().listBackups(BackupScope::Inventory);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(rows.first()->toolTip(), listed.first().path);
    EXPECT_EQ(rows.first()->findChild<QLabel*>(u"backupFileDate"_s)->text(),
              LocaleFormatter::shared().abbreviatedDateTimeWithSeconds(listed.first().date));
    EXPECT_FALSE(rows.first()->findChild<QLabel*>(u"backupFileSize"_s)->text().isEmpty());
    for (BackupScopeCard* other : view->cards()) {
        if (other != inventory) {
            EXPECT_TRUE(other->findChildren<QWidget*>(u"backupFileRow"_s).isEmpty());
        }
    }
    EXPECT_TRUE(backUpNow(inventory)->isEnabled()) << "free again once the file is in place";
}

TEST_F(BackupSettingsViewTest, OlderBackupsShowWhenTheFolderHoldsSome)
{
    QTemporaryDir folder;
    for (const QString& name : {u"Quenbridge_Backup_2024-01-01_000000.quenbridge"_s, u"notes.txt"_s}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
    }
    BackupService::shared().saveBookmark(folder.path());
    auto view = makeView();

    auto* older = view->findChild<QGroupBox*>(u"olderBackups"_s);
    EXPECT_TRUE(older->isVisible());
    const QList<QWidget*> rows = older->findChildren<QWidget*>(u"backupFileRow"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()->toolTip(), folder.filePath(u"Quenbridge_Backup_2024-01-01_000000.quenbridge"_s));
}

TEST_F(BackupSettingsViewTest, EveryFileIsRestoredFromItsRowAsItsCardsScope)
{
    QTemporaryDir folder;
    BackupService::shared().saveBookmark(folder.path());
    for (BackupScope scope : {BackupScope::FullSystem, BackupScope::Customers})
        ASSERT_TRUE(QCoro::waitFor(BackupService::shared().exportBackup(folder.path(), store.container(), scope)));
    ASSERT_TRUE(QFile::copy(BackupService::shared().listBackups(BackupScope::FullSystem).first().path,
                            folder.filePath(u"Quenbridge_Backup_2024-01-01_000000.quenbridge"_s)));
    auto view = makeView();
    ASSERT_TRUE(view->restorePanel());
    ASSERT_TRUE(view->dangerZone());

    const QList<QPushButton*> fullSystem = view->cards().at(0)->findChildren<QPushButton*>(u"restoreBackupFile"_s);
    const QList<QPushButton*> older =
        view->findChild<QGroupBox*>(u"olderBackups"_s)->findChildren<QPushButton*>(u"restoreBackupFile"_s);
    ASSERT_EQ(fullSystem.size(), 1);
    ASSERT_EQ(older.size(), 1);
    EXPECT_EQ(fullSystem.first()->text(), u"Restore…"_s);

    {
        const BackupServiceTestAccess busy(BackupService::shared(), BackupServiceTestAccess::Flag::BackingUp);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(view->cards().at(0)->findChild<QPushButton*>(u"restoreBackupFile"_s)->isEnabled());
    }

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    view->findChild<QGroupBox*>(u"olderBackups"_s)->findChild<QPushButton*>(u"restoreBackupFile"_s)->click();
    QMessageBox* confirmation = view->restorePanel()->pendingConfirmation();
    ASSERT_TRUE(confirmation);
    EXPECT_TRUE(confirmation->text().startsWith(u"Every item, stock movement, customer"_s))
        << qPrintable(confirmation->text());
    clickButton(confirmation, u"Restore"_s);
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));
    // The store was empty when it was backed up: the older file is read and
    // found to hold nothing to restore.
    EXPECT_EQ(toasts.currentToast()->message, u"Restore failed: Invalid backup file: Backup contains no data"_s);

    // A customer file of an empty store is read as one and holds no
    // customers, which a customer restore takes as it comes.
    store.context().create<QBCustomer>(u"Ann"_s, u"Lee"_s);
    ASSERT_TRUE(store.context().save());
    BackupScopeCard* customers = view->cards().at(3);
    ASSERT_EQ(customers->scope(), BackupScope::Customers);
    customers->findChild<QPushButton*>(u"restoreBackupFile"_s)->click();
    confirmation = view->restorePanel()->pendingConfirmation();
    ASSERT_TRUE(confirmation);
    EXPECT_TRUE(confirmation->text().startsWith(u"Every customer on this computer"_s))
        << qPrintable(confirmation->text());
    clickButton(confirmation, u"Restore"_s);
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast()->message == u"Backup restored"; }))
        << qPrintable(toasts.currentToast()->message);
    EXPECT_EQ(store.context().fetchCount<QBCustomer>().value(), 0);
}

}
