#include "AnsweringFileDialogs.h"
#include "BackupFixture.h"
#include "GuiTestSupport.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Services/Backup/BackupService.h"
#include "Services/Backup/Format/AnyBackupFile.h"
#include "Views/Settings/Backups/BackupRestoreActions.h"
#include "Views/Settings/Backups/BackupRestorePanel.h"
#include "Views/Settings/Backups/DangerZonePanel.h"
#include "Views/Shared/ToastManager.h"

#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using GuiTestSupport::clickButton;
using GuiTestSupport::waitUntil;

namespace {

class BackupRestorePanels : public ::testing::Test {
protected:
    QString writeBackup(const QByteArray& text, const QString& name = QStringLiteral("chosen.quenbridge"))
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }
    QString toastText() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    BackupFixture fixture;
    QTemporaryDir folder;
    ToastManager toasts{std::chrono::minutes(1)};
    BackupRestoreActions actions{BackupService::shared(), fixture.store().container(), toasts};
    AnsweringFileDialogs files;
};

}

TEST_F(BackupRestorePanels, AChosenFileIsRestoredAfterConfirmationOrTheReasonShown)
{
    const BackupFile file = fixture.fullSystemFile();
    QWidget window;
    auto* panel = new BackupRestorePanel(actions, files, &window);
    QList<BackupScope> offered;
    panel->setScopeChooser([&](QWidget*, const QList<BackupScope>& scopes, BackupScope) -> std::optional<BackupScope> {
        offered = scopes;
        return scopes.value(0);
    });
    window.show();

    files.answer = writeBackup({});
    panel->restoreFromFileButton()->click();
    EXPECT_EQ(offered, BackupScopes::allCases());
    ASSERT_NE(panel->pendingConfirmation(), nullptr);
    clickButton(panel->pendingConfirmation(), QStringLiteral("Restore"));
    ASSERT_TRUE(waitUntil([&] { return !toastText().isEmpty(); }));
    EXPECT_EQ(toastText(), QStringLiteral("Restore failed: Invalid backup file: Backup file is empty"));

    BackupFile oneCustomer = file;
    oneCustomer.customers = {file.customers.first()};
    files.answer = writeBackup(AnyBackupFiles::encode(AnyBackupFile(oneCustomer)).value());
    panel->restoreFromFileButton()->click();
    ASSERT_NE(panel->pendingConfirmation(), nullptr);
    clickButton(panel->pendingConfirmation(), QStringLiteral("Cancel"));
    EXPECT_EQ(fixture.context().fetchCount<QBCustomer>().value(), file.customers.size());

    panel->restoreFile(*files.answer, BackupScope::FullSystem);
    ASSERT_NE(panel->pendingConfirmation(), nullptr);
    clickButton(panel->pendingConfirmation(), QStringLiteral("Restore"));
    ASSERT_TRUE(waitUntil([&] { return toastText() == u"Backup restored"; }));
    EXPECT_EQ(fixture.context().fetchCount<QBCustomer>().value(), 1);
    EXPECT_TRUE(panel->restoreFromFileButton()->isEnabled());
}

TEST_F(BackupRestorePanels, AChosenFileIsRestoredAsTheScopeChosenWhichItsNameSuggests)
{
    const struct {
        const char* name;
        BackupScope suggested;
    } names[] = {
        {"Quenbridge_Customers_2025-03-01_093007.quenbridge", BackupScope::Customers},
        {"Quenbridge_BOM_2025-03-01_093007.quenbridge", BackupScope::Bom},
        {"Quenbridge_Backup_2024-01-01_000000.quenbridge", BackupScope::FullSystem},
        {"copied from the shop.quenbridge", BackupScope::FullSystem},
        {"customers.quenbridge", BackupScope::FullSystem},
    };
    for (const auto& file : names) {
        EXPECT_EQ(BackupRestoreActions::likelyScope(u"/backups/"_s + QString::fromUtf8(file.name)), file.suggested)
            << file.name;
    }

    CustomerBackupFile customers;
    const BackupFile full = fixture.fullSystemFile();
    customers.customers = {full.customers.first()};
    customers.customers.first().lastName = u"Restored"_s;
    customers.metadata = BackupMetadata{full.metadata.appVersion, full.metadata.backupDate, customers.modelCounts()};
    QWidget window;
    auto* panel = new BackupRestorePanel(actions, files, &window);
    std::optional<BackupScope> suggested;
    panel->setScopeChooser([&](QWidget*, const QList<BackupScope>&, BackupScope scope) -> std::optional<BackupScope> {
        suggested = scope;
        return BackupScope::Customers;
    });
    window.show();
    files.answer = writeBackup(AnyBackupFiles::encode(AnyBackupFile(customers)).value(),
                               u"Quenbridge_Customers_2025-03-01_093007.quenbridge"_s);
    panel->restoreFromFileButton()->click();
    EXPECT_EQ(suggested, BackupScope::Customers);
    ASSERT_NE(panel->pendingConfirmation(), nullptr);
    EXPECT_TRUE(panel->pendingConfirmation()->text().contains(u"Every customer on this computer"_s))
        << qPrintable(panel->pendingConfirmation()->text());
    clickButton(panel->pendingConfirmation(), QStringLiteral("Restore"));
    ASSERT_TRUE(waitUntil([&] { return !toastText().isEmpty(); }));
    EXPECT_EQ(toastText(), u"Backup restored"_s);
    const QList<QBCustomer*> restored = fixture.context().fetch<QBCustomer>().value();
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored.first()->lastName(), u"Restored"_s);
    EXPECT_GT(fixture.context().fetchCount<QBInventoryItem>().value(), 0) << "the rest of the store stays";
}

TEST_F(BackupRestorePanels, DeletingAllDataIsArmedThenConfirmed)
{
    QWidget window;
    auto* panel = new DangerZonePanel(actions, &window);
    window.show();
    EXPECT_FALSE(panel->deleteButton()->isEnabled());

    panel->armingBox()->setChecked(true);
    ASSERT_TRUE(panel->deleteButton()->isEnabled());
    panel->deleteButton()->click();
    ASSERT_NE(panel->pendingConfirmation(), nullptr);
    clickButton(panel->pendingConfirmation(), QStringLiteral("Cancel"));
    EXPECT_GT(fixture.context().fetchCount<QBInventoryItem>().value(), 0);
    EXPECT_FALSE(panel->armingBox()->isChecked());
    EXPECT_FALSE(panel->deleteButton()->isEnabled());

    panel->armingBox()->setChecked(true);
    panel->deleteButton()->click();
    ASSERT_NE(panel->pendingConfirmation(), nullptr);
    clickButton(panel->pendingConfirmation(), QStringLiteral("Delete All Data"));
    EXPECT_EQ(toastText(), QStringLiteral("All data deleted"));
    EXPECT_EQ(fixture.context().fetchCount<QBInventoryItem>().value(), 0);
    EXPECT_EQ(fixture.context().fetchCount<QBCustomer>().value(), 0);
    EXPECT_FALSE(panel->armingBox()->isChecked());
}
