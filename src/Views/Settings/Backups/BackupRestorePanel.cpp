/*
 * Lets the user restore a backup, either from a file chosen here or from a path passed to
 * restoreFile(). Both ways meet in restoreFile(), which asks for confirmation and then starts a
 * task that shows progress while the actions object does the work. The user can turn back at the
 * file, scope or confirmation step, and nothing has been changed by then. The panel may be
 * destroyed during the restore, so the later steps hold it and the dialog through guarded
 * pointers.
 */
#include "Views/Settings/Backups/BackupRestorePanel.h"

#include "Theme/AppTheme.h"
#include "Views/Settings/Backups/BackupRestoreActions.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/FileDialogs.h"
#include "Views/Shared/ThemedLabel.h"
#include "Views/Shared/WorkProgressDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Gives no value when the user cancels. Names are listed in the order of the scopes, so a name's
// position leads back to its scope.
std::optional<BackupScope> askRestoreScope(QWidget* parent, const QList<BackupScope>& scopes, BackupScope suggested)
{
    QStringList names;
    for (BackupScope scope : scopes)
        names.append(BackupScopes::displayName(scope));
    bool chosen = false;
    // A suggestion missing from the list has index -1, which is raised to 0 so that the first
    // entry is preselected.
    const QString name = QInputDialog::getItem(parent, BackupRestorePanel::tr("Restore from File"),
                                               BackupRestorePanel::tr("Restore the file as:"), names,
                                               int(std::max<qsizetype>(scopes.indexOf(suggested), 0)), false,
                                               &chosen);
    const qsizetype index = names.indexOf(name);
    if (!chosen || index < 0)
        return std::nullopt;
    return scopes.at(index);
}

}

// The restore runs on after the section is left; the dialog goes with it.
struct BackupRestorePanelTasks {
    // The parameters are taken by value because the task outlives the call that starts it. The
    // panel must still exist at the start, as it is used without a check up to the wait.
    static QCoro::Task<> restore(QPointer<BackupRestorePanel> panel, QString path, BackupScope scope)
    {
        auto* dialog = new WorkProgressDialog(BackupRestorePanel::tr("Restoring backup…"), 0, panel->window());
        const QPointer<WorkProgressDialog> progress(dialog);
        // Named, not made inside the awaited call: the compiler would destroy
        // such a temporary twice.
        const BackupProgress showProgress = [progress](qint64 done, qint64 total) {
            // The dialog may have been destroyed along with its window, and a total of zero or
            // less gives no usable scale.
            if (!progress || total <= 0)
                return;
            // The dialog counts in int; a restore of millions is shown in thousands.
            const qint64 unit = total > std::numeric_limits<int>::max() / 2 ? 1000 : 1;
            // Both numbers are divided by the same unit, which keeps the proportion. A total of
            // 3,000,000,000 does not fit an int and becomes 3,000,000, and 1,500,000,000 done
            // becomes 1,500,000, still half.
            progress->setMaximum(int(total / unit));
            progress->setValue(int(done / unit));
        };
        // The result is dropped because restore() has already shown its toast. The callback above
        // stays alive in this coroutine during the wait, as restore() needs.
        co_await panel->m_actions.restore(path, scope, showProgress);
        if (progress)
            progress->deleteLater();
    }
};

// The scope question is held in a member, so chooseFileToRestore() calls whatever is stored there,
// by default the input dialog above.
BackupRestorePanel::BackupRestorePanel(BackupRestoreActions& actions, FileDialogs& files, QWidget* parent)
    : QWidget(parent)
    , m_actions(actions)
    , m_files(files)
    , m_chooseScope(askRestoreScope)
{
    auto* group = new QGroupBox(tr("Restore"), this);
    auto* column = new QVBoxLayout(group);
    QLabel* caption = ThemedLabel::make(
        tr("Put a backup back in place of what this computer holds now. Use \"Restore…\" beside a backup above, "
           "or choose a backup file anywhere and say what kind of backup it is."),
        AppTheme::font(AppTheme::TextStyle::Caption), ThemedText::Level::Tertiary, group);
    caption->setWordWrap(true);
    column->addWidget(caption);
    m_restoreFromFile = new QPushButton(tr("Restore from File…"), group);
    m_restoreFromFile->setObjectName(QStringLiteral("restoreFromFile"));
    column->addWidget(m_restoreFromFile, 0, Qt::AlignLeft);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);

    connect(m_restoreFromFile, &QPushButton::clicked, this, &BackupRestorePanel::chooseFileToRestore);
    connect(&m_actions, &BackupRestoreActions::availabilityChanged, this, &BackupRestorePanel::updateAvailability);
    // The signal reports changes only, so the button's first state is set here in case a backup is
    // already running.
    updateAvailability();
}

void BackupRestorePanel::updateAvailability()
{
    m_restoreFromFile->setEnabled(m_actions.isAvailable());
}

void BackupRestorePanel::chooseFileToRestore()
{
    const std::optional<QString> path =
        m_files.chooseFileToOpen(window(), tr("Restore from File"), tr("Quenbridge backups (*.quenbridge)"));
    if (!path)
        return;
    const std::optional<BackupScope> scope = m_chooseScope(window(), BackupRestoreActions::restorableScopes(),
                                                           BackupRestoreActions::likelyScope(*path));
    if (scope)
        restoreFile(*path, *scope);
}

void BackupRestorePanel::restoreFile(const QString& path, BackupScope scope)
{
    // A confirmation that is still held blocks a second one, so two restores cannot be waiting for
    // an answer together.
    if (!m_actions.isAvailable() || m_confirmation)
        return;
    m_confirmation = ConfirmationAlert::open(window(), tr("Restore this backup?"),
                                             BackupRestoreActions::restoreWarning(scope), tr("Restore"),
                                             [panel = QPointer<BackupRestorePanel>(this), path, scope](bool confirmed) {
                                                 // The question belongs to the window and may outlast
                                                 // the panel, hence the check. Availability is tested
                                                 // again inside restore(), since a backup may have
                                                 // started while the question was open.
                                                 if (confirmed && panel)
                                                     BackupRestorePanelTasks::restore(panel, path, scope);
                                             });
}
