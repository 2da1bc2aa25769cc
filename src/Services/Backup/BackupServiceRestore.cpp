#include "Services/Backup/BackupService.h"

#include "Platform/Store/ContextWork.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/WorkerThread.h"
#include "Platform/WorkTurns.h"
#include "Services/Backup/BOMRestore.h"
#include "Services/Backup/CustomerRestore.h"
#include "Services/Backup/Format/BackupError.h"
#include "Services/Backup/Format/Json/BackupJsonReader.h"
#include "Services/Backup/Format/Json/BackupOutline.h"
#include "Services/Backup/Format/Json/BackupStreamedLists.h"
#include "Services/Backup/Format/Json/BackupTextSource.h"
#include "Services/Backup/FullSystemRestore.h"
#include "Services/Backup/InventoryRestore.h"
#include "Services/Backup/ProductionRestore.h"
#include "Services/Backup/RestoreLists.h"
#include "Services/Backup/WorkOrderRestore.h"
#include "Services/Sync/APISyncService.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <atomic>

namespace {

bool backupHoldsNoData(const BackupFile& file, const RestoreLists& lists)
{
    return lists.count(file.categories) == 0 && lists.count(file.inventoryItems) == 0
        && lists.count(file.customers) == 0 && lists.count(file.workOrders) == 0;
}

// A file read whole, or outlined with its lists left in it.
struct ImportedBackup {
    std::optional<BackupTextSource> source;
    std::unique_ptr<BackupOutline> outline;
    std::unique_ptr<BackupStreamedLists> lists;
    std::unique_ptr<AnyBackupFile> file;

    // The outlined file's first fault, or `otherwise` when a reading in
    // order finds none.
    Error firstFault(BackupScope scope, const Error& otherwise) const
    {
        if (!outline)
            return otherwise;
        const Result<void> checked = AnyBackupFiles::checkInOrder(scope, *source, *outline);
        return checked ? otherwise : checked.error();
    }
};

// Reads the file of `scope` at `path`: a short one whole; a long one is
// outlined, everything but its lists read, and the lists left to be read as
// the restore reaches them, so that it is never held whole.
Result<void> readImportedBackup(const QString& path, BackupScope scope, ImportedBackup& imported)
{
    Result<BackupTextSource> opened = BackupTextSource::openFile(path);
    if (!opened)
        return opened.error();
    imported.source.emplace(std::move(opened.value()));
    const BackupTextSource& source = *imported.source;
    if (source.size() == 0)
        return BackupError::invalidFile(QCoreApplication::translate("BackupService", "Backup file is empty"));
    if (source.size() < BackupJsonDocument::kInPartsFrom) {
        QByteArray text(qsizetype(source.size()) + BackupJsonDocument::kReadPadding, Qt::Uninitialized);
        if (const int error = source.read(0, source.size(), text.data()))
            return Error{source.readError(error)};
        text.resize(qsizetype(source.size()));
        Result<AnyBackupFile> file = AnyBackupFiles::decode(scope, text);
        if (!file)
            return file.error();
        imported.file = std::make_unique<AnyBackupFile>(std::move(file.value()));
        return {};
    }
    imported.outline = std::make_unique<BackupOutline>();
    BackupFault fault;
    if (!BackupJsonDocument::outline(source, BackupJsonDocument::kPartBytes, *imported.outline, fault))
        return BackupError::invalidFile(fault.message());
    imported.lists = std::make_unique<BackupStreamedLists>(source, *imported.outline);
    Result<std::unique_ptr<AnyBackupFile>> file =
        AnyBackupFiles::decodeOutlined(scope, source, *imported.outline, *imported.lists);
    if (!file)
        return imported.firstFault(scope, file.error());
    imported.file = std::move(file.value());
    return {};
}

}

QCoro::Task<Result<void>> BackupService::importBackup(QString file, ModelContainer& container, BackupScope scope,
                                                      BackupProgress progress)
{
    // One restore at a time, and none over a backup being written: the
    // file would show half of each.
    if (m_isRestoring || m_isBackingUp)
        co_return Result<void>::success();
    setRestoring(true);
    const auto restoringEnds = qScopeGuard([this] { setRestoring(false); });

    // Reading a large file takes seconds: the window keeps painting.
    ImportedBackup imported;
    std::optional<Result<void>> read;
    co_await WorkerThread::run([&read, &imported, &file, scope] { read.emplace(readImportedBackup(file, scope, imported)); });
    // The import ends as soon as the store is written; the forms go on a
    // pooled thread.
    const auto formsGo = qScopeGuard([&imported] {
        imported.lists.reset();
        if (imported.file)
            AnyBackupFiles::releaseOnPool(std::move(imported.file));
    });
    if (!*read)
        co_return *read;

    const AnyBackupFile& backup = *imported.file;
    const auto* full = std::get_if<BackupFile>(&backup);
    const RestoreLists counted(imported.lists.get(), nullptr);
    // Nothing is saved for a file that turns out unreadable: pending changes
    // of the main context, and the verdict on a file without data, wait for
    // a reading of the whole file.
    if (imported.outline && (container.mainContext().hasChanges() || (full && backupHoldsNoData(*full, counted)))) {
        std::optional<Result<void>> checked;
        co_await WorkerThread::run([&checked, &imported, scope] {
            checked.emplace(AnyBackupFiles::checkInOrder(scope, *imported.source, *imported.outline));
        });
        if (!*checked)
            co_return *checked;
    }
    if (full && backupHoldsNoData(*full, counted))
        co_return BackupError::invalidFile(QCoreApplication::translate("BackupService", "Backup contains no data"));

    // What the main context holds unsaved is written first: afterwards it
    // would either be lost or name records that are gone.
    if (auto saved = container.mainContext().save(); !saved)
        co_return saved;
    // The restore reports on its writer's thread; the progress is shown in
    // the turns it gives this one, and once more at the end.
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    qint64 shown = -1;
    const BackupProgress published = [&done, &total](qint64 doneNow, qint64 totalNow) {
        total.store(totalNow, std::memory_order_relaxed);
        done.store(doneNow, std::memory_order_release);
    };
    const auto show = [&] {
        shown = done.load(std::memory_order_acquire);
        if (progress)
            progress(shown, total.load(std::memory_order_relaxed));
    };
    Result<void> restored = ContextWork::runOnWriter(
        container,
        [&](ModelContext& context, WorkTurns& turns) -> Result<void> {
            const RestoreLists lists(imported.lists.get(), &turns);
            Result<void> ran = restoreScope(backup, context, published, lists);
            // Nothing is kept of a file that does not read whole.
            if (ran && !lists.finish())
                return RestoreLists::unreadable();
            return ran;
        },
        [&] { return done.load(std::memory_order_acquire) != shown; }, show);
    if (done.load() != shown)
        show();
    if (!restored && imported.lists && imported.lists->failed())
        co_return imported.firstFault(scope, restored.error());
    // The store now holds the backup's records, not those the watermark was
    // reached with: server changes made since the backup would never be
    // pulled, so the next sync pulls them all.
    if (restored && full)
        APISyncService::setLastSyncedAt(std::nullopt);
    co_return restored;
}

Result<void> BackupService::restoreScope(const AnyBackupFile& backup, ModelContext& context,
                                         const BackupProgress& progress, const RestoreLists& lists)
{
    return std::visit(
        [&](const auto& file) -> Result<void> {
            using File = std::decay_t<decltype(file)>;
            if constexpr (std::is_same_v<File, BackupFile>)
                return restoreFullSystem(file, context, progress, lists);
            else if constexpr (std::is_same_v<File, InventoryBackupFile>)
                return restoreInventory(file, context, progress, lists);
            else if constexpr (std::is_same_v<File, WorkOrderBackupFile>)
                return restoreWorkOrders(file, context, progress, lists);
            else if constexpr (std::is_same_v<File, CustomerBackupFile>)
                return restoreCustomers(file, context, progress, lists);
            else if constexpr (std::is_same_v<File, BOMBackupFile>)
                return restoreBOM(file, context, progress, lists);
            else
                return restoreProduction(file, context, progress, lists);
        },
        backup);
}

Result<void> BackupService::restoreFullSystem(const BackupFile& backup, ModelContext& context,
                                              const BackupProgress& progress, const RestoreLists& lists)
{
    return FullSystemRestore(context, progress).run(backup, lists);
}

Result<void> BackupService::restoreInventory(const InventoryBackupFile& backup, ModelContext& context,
                                             const BackupProgress& progress, const RestoreLists& lists)
{
    return InventoryRestore(context, progress).run(backup, lists);
}

Result<void> BackupService::restoreBOM(const BOMBackupFile& backup, ModelContext& context,
                                       const BackupProgress& progress, const RestoreLists& lists)
{
    return BOMRestore(context, progress).run(backup, lists);
}

Result<void> BackupService::restoreWorkOrders(const WorkOrderBackupFile& backup, ModelContext& context,
                                              const BackupProgress& progress, const RestoreLists& lists)
{
    return WorkOrderRestore(context, progress).run(backup, lists);
}

Result<void> BackupService::restoreCustomers(const CustomerBackupFile& backup, ModelContext& context,
                                             const BackupProgress& progress, const RestoreLists& lists)
{
    return CustomerRestore(context, progress).run(backup, lists);
}

Result<void> BackupService::restoreProduction(const ProductionBackupFile& backup, ModelContext& context,
                                              const BackupProgress& progress, const RestoreLists& lists)
{
    return ProductionRestore(context, progress).run(backup, lists);
}

Result<void> BackupService::deleteAllData(ModelContainer& container)
{
    if (auto saved = container.mainContext().save(); !saved)
        return saved;
    return ContextWork::run<void>(container, &FullSystemRestore::removeEverything);
}
