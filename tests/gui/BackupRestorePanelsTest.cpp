#include "AnsweringFileDialogs.h"
#include "BackupFixture.h"
#include "GuiTestSupport.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Services/Backup/AnyBackupFile.h"
#include "Services/BackupService.h"
#include "Views/Settings/BackupRestoreActions.h"
#include "Views/Settings/BackupRestorePanel.h"
#include "Views/Settings/DangerZonePanel.h"
#include "Views/Shared/ToastManager.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using GuiTestSupport::clickButton;
using GuiTestSupport::waitUntil;

namespace {

class BackupRestorePanels : public ::testing::Test {
protected:
    QString writeBackup(const QByteArray& text)
    {
        const QString path = folder.filePath(QStringLiteral("chosen.quenbridge"));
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
    panel->setScopeChooser([&](QWidget*, const QList<BackupScope>& scopes) -> std::optional<BackupScope> {
        offered = scopes;
        return scopes.value(0);
    });
    window.show();

    files.answer = writeBackup({});
    panel->restoreFromFileButton()->click();
    EXPECT_EQ(offered, QList<BackupScope>{BackupScope::FullSystem});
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
