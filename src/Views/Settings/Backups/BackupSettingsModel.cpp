#include "Views/Settings/Backups/BackupSettingsModel.h"

#include "Platform/LocaleFormatter.h"

#include <QFileInfo>
#include <QLocale>
#include <QPointer>

struct BackupSettingsTasks {
    // Runs apart from the model, which may be gone (the user left the
    // section) before the file is written: the toast still tells the result.
    static QCoro::Task<> backUp(QPointer<BackupSettingsModel> model, BackupService& service, ToastManager& toasts,
                                ModelContainer& container, BackupScope scope, BackupProgress progress)
    {
        const QString folder = service.backupFolder();
        if (folder.isEmpty() || service.isBackingUp() || service.isRestoring())
            co_return;
        const Result<void> exported = co_await service.exportBackup(folder, container, scope, std::move(progress));
        if (exported)
            toasts.show(BackupSettingsModel::tr("Backup saved"), QStringLiteral("checkmark.circle.fill"),
                        ToastStyle::Success);
        else
            toasts.show(BackupSettingsModel::tr("Backup failed: %1").arg(exported.error().message),
                        QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
        if (model)
            model->refresh();
    }
};

BackupSettingsModel::BackupSettingsModel(ModelContainer& container, BackupService& service, ToastManager& toasts,
                                         QObject* parent)
    : QObject(parent), m_container(container), m_service(service), m_toasts(toasts)
{
    connect(&m_service, &BackupService::backupFolderChanged, this, &BackupSettingsModel::refresh);
    connect(&m_service, &BackupService::isBackingUpChanged, this, &BackupSettingsModel::refresh);
    connect(&m_service, &BackupService::isRestoringChanged, this, &BackupSettingsModel::refresh);
    refresh();
}

bool BackupSettingsModel::isBusy() const
{
    return m_service.isBackingUp() || m_service.isRestoring();
}

void BackupSettingsModel::chooseFolder(const QString& folder)
{
    // The service says so when the folder cannot be kept; the earlier one stays.
    m_service.saveBookmark(folder);
    refresh();
}

void BackupSettingsModel::clearFolder()
{
    m_service.clearBookmark();
}

void BackupSettingsModel::setFrequency(BackupScope scope, BackupFrequency frequency)
{
    m_service.setAutoBackupFrequency(frequency, scope);
    refresh();
}

void BackupSettingsModel::setKeep(BackupScope scope, int keep)
{
    m_service.setMaxBackups(std::clamp(keep, 1, kMaxKeep), scope);
    refresh();
}

QCoro::Task<> BackupSettingsModel::backUpNow(BackupScope scope, BackupProgress progress)
{
    return BackupSettingsTasks::backUp(this, m_service, m_toasts, m_container, scope, std::move(progress));
}

QString BackupSettingsModel::progressLabel(BackupScope scope)
{
    return tr("Backing up %1…").arg(BackupScopes::displayName(scope));
}

void BackupSettingsModel::refresh()
{
    m_folder = m_service.backupFolder();
    m_scopes.clear();
    const LocaleFormatter& formatter = LocaleFormatter::shared();
    for (BackupScope scope : BackupScopes::allCases()) {
        ScopeRow row{scope, BackupScopes::displayName(scope), m_service.autoBackupFrequency(scope),
                     std::clamp(m_service.maxBackups(scope), 1, kMaxKeep), tr("Never backed up"), {}};
        if (const std::optional<QDateTime> last = m_service.lastBackupDate(scope))
            row.lastBackupText = tr("Last backup: %1").arg(formatter.abbreviatedDateShortTime(*last));
        if (hasFolder()) {
            for (const BackupFileEntry& entry : m_service.listBackups(scope))
                row.files.append(fileRow(entry));
        }
        m_scopes.append(row);
    }
    m_legacyFiles.clear();
    if (hasFolder()) {
        for (const BackupFileEntry& entry : m_service.listLegacyBackups())
            m_legacyFiles.append(fileRow(entry));
    }
    Q_EMIT changed();
}

BackupSettingsModel::FileRow BackupSettingsModel::fileRow(const BackupFileEntry& entry) const
{
    // Backups of one minute (a manual one beside a scheduled one) differ in their seconds.
    const QString date = LocaleFormatter::shared().abbreviatedDateTimeWithSeconds(entry.date);
    return {entry.path, QFileInfo(entry.path).fileName(), date.isEmpty() ? tr("Unknown date") : date,
            QLocale().formattedDataSize(entry.size)};
}
