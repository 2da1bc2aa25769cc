#pragma once

#include "Platform/Result.h"
#include "Services/Backup/AnyBackupFile.h"
#include "Services/Backup/BackupScope.h"

#include <QString>

#include <functional>

class ModelContainer;

// The writers of the six scopes: every record of each type the scope
// carries, deleted ones included, as forms under fresh backup ids, with the
// links between them and the metadata's counts. They only read the store,
// each type through a working context of its own, and report progress over
// every record they read (counted before the first is read).
namespace BackupWriters {

using Progress = std::function<void(qint64 done, qint64 total)>;

Result<AnyBackupFile> write(BackupScope scope, ModelContainer& container, const QString& appVersion,
                            const Progress& progress);

Result<BackupFile> fullSystem(ModelContainer& container, const QString& appVersion, const Progress& progress);
Result<InventoryBackupFile> inventory(ModelContainer& container, const QString& appVersion, const Progress& progress);
Result<WorkOrderBackupFile> workOrders(ModelContainer& container, const QString& appVersion, const Progress& progress);
Result<CustomerBackupFile> customers(ModelContainer& container, const QString& appVersion, const Progress& progress);
Result<BOMBackupFile> billsOfMaterials(ModelContainer& container, const QString& appVersion, const Progress& progress);
// Customers are read only for the links of units and orders: their ids name
// no record of the file.
Result<ProductionBackupFile> production(ModelContainer& container, const QString& appVersion, const Progress& progress);

}
