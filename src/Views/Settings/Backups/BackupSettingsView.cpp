#include "Views/Settings/Backups/BackupSettingsView.h"

#include "Platform/Store/ModelContext.h"
#include "Theme/AppTheme.h"
#include "Views/Settings/Backups/BackupFileList.h"
#include "Views/Settings/Backups/BackupRestoreActions.h"
#include "Views/Settings/Backups/BackupRestorePanel.h"
#include "Views/Settings/Backups/BackupScopeCard.h"
#include "Views/Settings/Backups/DangerZonePanel.h"
#include "Views/Shared/FileDialogs.h"
#include "Views/Shared/ScrollingPage.h"
#include "Views/Shared/ThemedLabel.h"
#include "Views/Shared/WorkProgressDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

int backupProgressStep(qint64 count)
{
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

QLabel* backupSettingsCaption(const QString& text, QWidget* parent)
{
    QLabel* label =
        ThemedLabel::make(text, AppTheme::font(AppTheme::TextStyle::Caption), ThemedText::Level::Tertiary, parent);
    label->setWordWrap(true);
    return label;
}

}

struct BackupSettingsViewTasks {
    // The dialog belongs to the window, so it closes even when the section
    // is left before the backup ends.
    static QCoro::Task<> closeAfter(QCoro::Task<> backup, QPointer<WorkProgressDialog> dialog)
    {
        co_await std::move(backup);
        delete dialog.data();
    }
};

FileDialogs& BackupSettingsView::defaultFileDialogs()
{
    return FileDialogs::shared();
}

BackupSettingsView::BackupSettingsView(ModelContext& context, FileDialogs& dialogs, BackupService& service,
                                       ToastManager& toasts, QWidget* parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_model(new BackupSettingsModel(context.container(), service, toasts, this))
    , m_restoreActions(new BackupRestoreActions(service, context.container(), toasts, this))
{
    setObjectName(QStringLiteral("backupSettings"));
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(24, 24, 24, 24);
    stack->setSpacing(16);
    stack->addWidget(backupSettingsCaption(
        tr("Back up your data into a folder of your choice, now or on a schedule. Each kind of backup keeps its "
           "newest files in a subfolder of its own."),
        content));
    stack->addWidget(buildFolderSection());
    for (BackupScope scope : BackupScopes::allCases()) {
        auto* card = new BackupScopeCard(*m_model, scope, content);
        connect(card, &BackupScopeCard::backUpRequested, this, [this](BackupScope requested) { backUpNow(requested); });
        card->setRestore([this, scope](const QString& path) { m_restorePanel->restoreFile(path, scope); });
        m_cards.append(card);
        stack->addWidget(card);
    }
    stack->addWidget(buildLegacySection());
    m_restorePanel = new BackupRestorePanel(*m_restoreActions, m_dialogs, content);
    stack->addWidget(m_restorePanel);
    m_dangerZone = new DangerZonePanel(*m_restoreActions, content);
    stack->addWidget(m_dangerZone);
    stack->addStretch(1);
    ScrollingPage::wrap(this, content);

    connect(m_model, &BackupSettingsModel::changed, this, &BackupSettingsView::refresh);
    refresh();
}

QWidget* BackupSettingsView::buildFolderSection()
{
    auto* group = new QGroupBox(tr("Backup Folder"));
    auto* column = new QVBoxLayout(group);
    m_folder = ThemedLabel::make(QString(), AppTheme::font(AppTheme::TextStyle::Body), ThemedText::Level::Primary,
                                 group);
    m_folder->setObjectName(QStringLiteral("backupFolder"));
    m_folder->setWordWrap(true);
    m_folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_folder);
    auto* buttons = new QHBoxLayout;
    m_chooseFolder = new QPushButton(tr("Choose Folder…"), group);
    m_chooseFolder->setObjectName(QStringLiteral("chooseFolderButton"));
    m_chooseFolder->setAutoDefault(false);
    connect(m_chooseFolder, &QPushButton::clicked, this, &BackupSettingsView::chooseFolder);
    buttons->addWidget(m_chooseFolder);
    m_clearFolder = new QPushButton(tr("Clear"), group);
    m_clearFolder->setObjectName(QStringLiteral("clearFolderButton"));
    m_clearFolder->setAutoDefault(false);
    connect(m_clearFolder, &QPushButton::clicked, m_model, &BackupSettingsModel::clearFolder);
    buttons->addWidget(m_clearFolder);
    buttons->addStretch(1);
    column->addLayout(buttons);
    return group;
}

QWidget* BackupSettingsView::buildLegacySection()
{
    m_legacy = new QGroupBox(tr("Older backups"));
    m_legacy->setObjectName(QStringLiteral("olderBackups"));
    auto* column = new QVBoxLayout(m_legacy);
    column->addWidget(backupSettingsCaption(tr("Full backups written before each kind had a subfolder of its own."),
                                            m_legacy));
    m_legacyFiles = new QVBoxLayout;
    m_legacyFiles->setSpacing(2);
    column->addLayout(m_legacyFiles);
    return m_legacy;
}

void BackupSettingsView::chooseFolder()
{
    const std::optional<QString> folder = m_dialogs.chooseFolder(window(), tr("Choose Backup Folder"));
    if (folder)
        m_model->chooseFolder(*folder);
}

QCoro::Task<> BackupSettingsView::backUpNow(BackupScope scope)
{
    QPointer<WorkProgressDialog> dialog;
    if (m_model->canBackUp())
        dialog = new WorkProgressDialog(BackupSettingsModel::progressLabel(scope), 0, window());
    // The export reports from the main thread while it reads; a report from
    // elsewhere reaches the dialog through its event queue.
    BackupProgress progress = [dialog](qint64 done, qint64 total) {
        if (!dialog)
            return;
        QMetaObject::invokeMethod(dialog.data(), [dialog, done, total] {
            if (!dialog)
                return;
            dialog->setMaximum(backupProgressStep(total));
            dialog->setValue(backupProgressStep(done));
        });
    };
    return BackupSettingsViewTasks::closeAfter(m_model->backUpNow(scope, std::move(progress)), dialog);
}

void BackupSettingsView::restoreFullSystem(const QString& path)
{
    // Older backups are full-system files from before the subfolders.
    m_restorePanel->restoreFile(path, BackupScope::FullSystem);
}

void BackupSettingsView::refresh()
{
    const bool busy = m_model->isBusy();
    m_folder->setText(m_model->hasFolder() ? m_model->folder() : tr("No folder chosen"));
    m_chooseFolder->setEnabled(!busy);
    m_clearFolder->setEnabled(m_model->hasFolder() && !busy);
    for (qsizetype index = 0; index < m_cards.size(); ++index)
        m_cards.at(index)->update(m_model->scopes().at(index));
    BackupFileList::fill(
        m_legacyFiles, m_model->legacyFiles(), [this](const QString& path) { restoreFullSystem(path); }, !busy);
    m_legacy->setVisible(!m_model->legacyFiles().isEmpty());
}
