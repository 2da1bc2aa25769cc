#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/AnyBackupFile.h"
#include "Services/Backup/Format/BackupScope.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class ModelContainer;
class ModelContext;
class QTimer;
class RestoreLists;

// How often a scope is backed up on its own; the raw value is the interval in
// minutes.
enum class BackupFrequency { Manual = 0, Hourly = 60, EverySixHours = 360, Daily = 1440, Weekly = 10080 };

namespace BackupFrequencies {

std::optional<BackupFrequency> fromRaw(int minutes);
QList<BackupFrequency> allCases();
QString displayName(BackupFrequency frequency);

}

// One backup file of a listing.
struct BackupFileEntry {
    QString path;
    QDateTime date; // invalid when the file's time cannot be read
    qint64 size = 0;
};

// Reports how many of the records being read or written are done.
using BackupProgress = std::function<void(qint64 done, qint64 total)>;

// The one object through which the shop's backups are written, listed,
// restored and deleted. Main thread only.
class BackupService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isBackingUp READ isBackingUp NOTIFY isBackingUpChanged)
    Q_PROPERTY(bool isRestoring READ isRestoring NOTIFY isRestoringChanged)
    Q_PROPERTY(QString backupFolder READ backupFolder NOTIFY backupFolderChanged)

public:
    static BackupService& shared();

    ModelContainer* modelContainer() const { return m_container; }
    void setModelContainer(ModelContainer* container) { m_container = container; }

    bool isBackingUp() const { return m_isBackingUp; }
    bool isRestoring() const { return m_isRestoring; }

    // Settings and folder.
    // The chosen folder's absolute path, resolved anew at every read; empty
    // when none is chosen or it can no longer be found.
    QString backupFolder();
    void saveBookmark(const QString& folder);
    std::optional<QString> resolveBookmark();
    void clearBookmark();
    std::optional<QDateTime> lastBackupDate(BackupScope scope) const;
    void setLastBackupDate(const std::optional<QDateTime>& date, BackupScope scope);
    BackupFrequency autoBackupFrequency(BackupScope scope) const;
    void setAutoBackupFrequency(BackupFrequency frequency, BackupScope scope);
    int maxBackups(BackupScope scope) const;
    void setMaxBackups(int count, BackupScope scope);

    // The folder a stored bookmark names, and whether the bookmark must be
    // stored anew. Linux has no stale bookmarks of its own; the resolver is a
    // seam so that renewal stays exercised.
    struct ResolvedBookmark {
        QString folder;
        bool isStale = false;
    };
    using BookmarkResolver = std::function<Result<ResolvedBookmark>(const QString& bookmark)>;
    // An empty resolver restores the file system's own.
    void setBookmarkResolver(BookmarkResolver resolver);

    // Schedule.
    // Replaces the schedule timer; safe to call again.
    void startAutoBackupTimer();
    void stopAutoBackupTimer();
    QCoro::Task<> checkAndRunAutoBackup();
    // The schedule's timer, null while every scope is manual.
    const QTimer* autoBackupTimer() const { return m_autoBackupTimer; }

    // Writers: every record the scope carries, read through a working context
    // of the container, with fresh backup ids. They only read the store.
    Result<AnyBackupFile> readBackup(BackupScope scope, ModelContainer& container, const QString& appVersion,
                                     const BackupProgress& progress = {});
    Result<QByteArray> buildBackup(BackupScope scope, ModelContainer& container, const QString& appVersion);

    // Export and listing.
    QCoro::Task<Result<void>> exportBackup(QString folder, ModelContainer& container, BackupScope scope,
                                           BackupProgress progress = {});
    QList<BackupFileEntry> listBackups(BackupScope scope);
    QList<BackupFileEntry> listLegacyBackups();

    // Import, restore and deletion.
    QCoro::Task<Result<void>> importBackup(QString file, ModelContainer& container, BackupScope scope,
                                           BackupProgress progress = {});
    Result<void> deleteAllData(ModelContainer& container);

Q_SIGNALS:
    void isBackingUpChanged();
    void isRestoringChanged();
    void backupFolderChanged();

private:
    // Tests raise the flags that only the export and the import set.
    friend class BackupServiceTestAccess;

    BackupService() = default;

    void setBackingUp(bool on);
    void setRestoring(bool on);

    void restartTimerIfNeeded();
    bool isAutoBackupDue(BackupScope scope) const;

    // Replaces every record a full-system backup carries with the file's, in
    // the working context given; the caller saves it once or drops it. The
    // file's lists are read through `lists`.
    Result<void> restoreFullSystem(const BackupFile& backup, ModelContext& context, const BackupProgress& progress,
                                   const RestoreLists& lists);
    // Replace the records of one scope with the file's, in the working
    // context given, keeping the rest of the store and its links to them;
    // the caller saves once or drops the context.
    Result<void> restoreInventory(const InventoryBackupFile& backup, ModelContext& context,
                                  const BackupProgress& progress, const RestoreLists& lists);
    Result<void> restoreWorkOrders(const WorkOrderBackupFile& backup, ModelContext& context,
                                   const BackupProgress& progress, const RestoreLists& lists);
    Result<void> restoreCustomers(const CustomerBackupFile& backup, ModelContext& context,
                                  const BackupProgress& progress, const RestoreLists& lists);
    Result<void> restoreBOM(const BOMBackupFile& backup, ModelContext& context, const BackupProgress& progress,
                            const RestoreLists& lists);
    Result<void> restoreProduction(const ProductionBackupFile& backup, ModelContext& context,
                                   const BackupProgress& progress, const RestoreLists& lists);
    // The restore of the file's own scope.
    Result<void> restoreScope(const AnyBackupFile& backup, ModelContext& context, const BackupProgress& progress,
                              const RestoreLists& lists);

    ModelContainer* m_container = nullptr;
    QTimer* m_autoBackupTimer = nullptr;
    BookmarkResolver m_bookmarkResolver;
    bool m_isBackingUp = false;
    bool m_isRestoring = false;
};
