#include "Services/BackupService.h"

#include "Platform/MappedFile.h"
#include "Platform/Store/ContextWork.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/WorkerThread.h"
#include "Services/Backup/BOMRestore.h"
#include "Services/Backup/BackupError.h"
#include "Services/Backup/CustomerRestore.h"
#include "Services/Backup/FullSystemRestore.h"
#include "Services/Backup/InventoryRestore.h"
#include "Services/Backup/ProductionRestore.h"
#include "Services/Backup/WorkOrderRestore.h"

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

    // Decoding a large file takes seconds: the window keeps painting.
    std::optional<Result<AnyBackupFile>> decoded;
    co_await WorkerThread::run([&decoded, &mapped, scope] {
        decoded.emplace(AnyBackupFiles::decode(scope, mapped.value().bytes(), mapped.value().readableAfterEnd()));
    });
    if (!*decoded)
        co_return decoded->error();
    auto held = std::make_unique<AnyBackupFile>(std::move(decoded->value()));
    decoded.reset();
    const AnyBackupFile& backup = *held;
    // The import ends as soon as the store is written, before the forms go.
    const auto formsGo = qScopeGuard([&held] { AnyBackupFiles::releaseOnPool(std::move(held)); });
    if (const auto* full = std::get_if<BackupFile>(&backup); full && backupHoldsNoData(*full))
        co_return BackupError::invalidFile(QCoreApplication::translate("BackupService", "Backup contains no data"));

    // What the main context holds unsaved is written first: afterwards it
    // would either be lost or name records that are gone.
    if (auto saved = container.mainContext().save(); !saved)
        co_return saved;
    co_return ContextWork::run<void>(container, [&](ModelContext& context) {
        return restoreScope(backup, context, progress);
    });
}

Result<void> BackupService::restoreScope(const AnyBackupFile& backup, ModelContext& context,
                                         const BackupProgress& progress)
{
    return std::visit(
        [&](const auto& file) -> Result<void> {
            using File = std::decay_t<decltype(file)>;
            if constexpr (std::is_same_v<File, BackupFile>)
                return restoreFullSystem(file, context, progress);
            else if constexpr (std::is_same_v<File, InventoryBackupFile>)
                return restoreInventory(file, context, progress);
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
                                              const BackupProgress& progress)
{
    FullSystemRestore restore(context, progress);
    return restore.run(backup);
}

Result<void> BackupService::restoreInventory(const InventoryBackupFile& backup, ModelContext& context,
                                             const BackupProgress& progress)
{
    return InventoryRestore(context, progress).run(backup);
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
