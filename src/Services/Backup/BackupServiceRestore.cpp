#include "Services/Backup/BackupService.h"

#include "Platform/MappedFile.h"
#include "Platform/Store/ContextWork.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/WorkerThread.h"
#include "Services/Backup/BOMRestore.h"
#include "Services/Backup/CustomerRestore.h"
#include "Services/Backup/Format/BackupError.h"
#include "Services/Backup/Format/Json/BackupJsonReader.h"
#include "Services/Backup/FullSystemRestore.h"
#include "Services/Backup/InventoryRestore.h"
#include "Services/Backup/ProductionRestore.h"
#include "Services/Backup/WorkOrderRestore.h"
#include "Services/Sync/APISyncService.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

bool backupHoldsNoData(const BackupFile& file)
{
    return file.categories.isEmpty() && file.inventoryItems.isEmpty() && file.customers.isEmpty()
        && file.workOrders.isEmpty();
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

    Result<MappedFile> mapped = MappedFile::open(file);
    if (!mapped)
        co_return mapped.error();
    if (mapped.value().bytes().isEmpty())
        co_return BackupError::invalidFile(QCoreApplication::translate("BackupService", "Backup file is empty"));

    // Decoding a large file takes seconds: the window keeps painting. The
    // store work starts once all but the file's longest arrays is read, and
    // waits for each of those where it reaches it.
    const QByteArrayView text = mapped.value().bytes();
    const qsizetype readableAfterText = mapped.value().readableAfterEnd();
    std::optional<Result<AnyBackupFile>> decoded;
    std::unique_ptr<BackupPartsInFlight> inFlight;
    co_await WorkerThread::run([&decoded, &inFlight, text, readableAfterText, scope] {
        decoded.emplace(AnyBackupFiles::decodeAhead(scope, text, readableAfterText, inFlight));
    });
    if (!*decoded)
        co_return decoded->error();
    auto held = std::make_unique<AnyBackupFile>(std::move(decoded->value()));
    decoded.reset();
    // The import ends as soon as the store is written, before the forms go;
    // the parts still being read write into them until then.
    const auto formsGo = qScopeGuard([&held, &inFlight] {
        inFlight.reset();
        AnyBackupFiles::releaseOnPool(std::move(held));
    });
    // A file's fault found while the store work runs is named as a reading
    // in order names it, and a file whose reading in order succeeds after
    // all is restored from that reading.
    const auto readInOrder = [&held, &inFlight, text, readableAfterText, scope]() -> QCoro::Task<Result<void>> {
        inFlight.reset();
        std::optional<Result<AnyBackupFile>> reread;
        co_await WorkerThread::run([&reread, text, readableAfterText, scope] {
            reread.emplace(AnyBackupFiles::decodeInOrder(scope, text, readableAfterText));
        });
        if (!*reread)
            co_return reread->error();
        *held = std::move(reread->value());
        co_return Result<void>::success();
    };

    for (;;) {
        const AnyBackupFile& backup = *held;
        const auto* full = std::get_if<BackupFile>(&backup);
        // Nothing is saved for a file that turns out unreadable: pending
        // changes of the main context, and the verdict on a file without
        // data, wait for the whole file.
        if (inFlight && (container.mainContext().hasChanges() || (full && backupHoldsNoData(*full)))) {
            bool whole = false;
            co_await WorkerThread::run([&whole, &inFlight] { whole = inFlight->finish(); });
            if (whole)
                inFlight.reset();
            else if (auto reread = co_await readInOrder(); !reread)
                co_return reread;
            continue;
        }
        if (full && backupHoldsNoData(*full))
            co_return BackupError::invalidFile(QCoreApplication::translate("BackupService", "Backup contains no data"));

        // What the main context holds unsaved is written first: afterwards it
        // would either be lost or name records that are gone.
        if (auto saved = container.mainContext().save(); !saved)
            co_return saved;
        Result<void> restored = ContextWork::run<void>(container, [&](ModelContext& context) -> Result<void> {
            Result<void> done = restoreScope(backup, context, progress, inFlight.get());
            // Nothing is kept of a file read only in part.
            if (done && inFlight && !inFlight->finish())
                return BackupPartsInFlight::unreadable();
            return done;
        });
        if (restored || !inFlight || inFlight->finish()) {
            // The store now holds the backup's records, not those the
            // watermark was reached with: server changes made since the
            // backup would never be pulled, so the next sync pulls them all.
            if (restored && full)
                APISyncService::setLastSyncedAt(std::nullopt);
            co_return restored;
        }
        if (auto reread = co_await readInOrder(); !reread)
            co_return reread;
    }
}

Result<void> BackupService::restoreScope(const AnyBackupFile& backup, ModelContext& context,
                                         const BackupProgress& progress, BackupPartsInFlight* inFlight)
{
    return std::visit(
        [&](const auto& file) -> Result<void> {
            using File = std::decay_t<decltype(file)>;
            if constexpr (std::is_same_v<File, BackupFile>)
                return restoreFullSystem(file, context, progress, inFlight);
            else if constexpr (std::is_same_v<File, InventoryBackupFile>)
                return restoreInventory(file, context, progress, inFlight);
            else if constexpr (std::is_same_v<File, WorkOrderBackupFile>)
                return restoreWorkOrders(file, context, progress);
            else if constexpr (std::is_same_v<File, CustomerBackupFile>)
                return restoreCustomers(file, context, progress);
            else if constexpr (std::is_same_v<File, BOMBackupFile>)
                return restoreBOM(file, context, progress);
            else
                return restoreProduction(file, context, progress);
        },
        backup);
}

Result<void> BackupService::restoreFullSystem(const BackupFile& backup, ModelContext& context,
                                              const BackupProgress& progress, BackupPartsInFlight* inFlight)
{
    FullSystemRestore restore(context, progress);
    return restore.run(backup, inFlight);
}

Result<void> BackupService::restoreInventory(const InventoryBackupFile& backup, ModelContext& context,
                                             const BackupProgress& progress, BackupPartsInFlight* inFlight)
{
    return InventoryRestore(context, progress).run(backup, inFlight);
}

Result<void> BackupService::restoreBOM(const BOMBackupFile& backup, ModelContext& context,
                                       const BackupProgress& progress)
{
    return BOMRestore(context, progress).run(backup);
}

Result<void> BackupService::restoreWorkOrders(const WorkOrderBackupFile& backup, ModelContext& context,
                                              const BackupProgress& progress)
{
    return WorkOrderRestore(context, progress).run(backup);
}

Result<void> BackupService::restoreCustomers(const CustomerBackupFile& backup, ModelContext& context,
                                             const BackupProgress& progress)
{
    return CustomerRestore(context, progress).run(backup);
}

Result<void> BackupService::restoreProduction(const ProductionBackupFile& backup, ModelContext& context,
                                              const BackupProgress& progress)
{
    return ProductionRestore(context, progress).run(backup);
}

Result<void> BackupService::deleteAllData(ModelContainer& container)
{
    if (auto saved = container.mainContext().save(); !saved)
        return saved;
    return ContextWork::run<void>(container, &FullSystemRestore::removeEverything);
}
