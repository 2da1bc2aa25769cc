#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/AnyBackupFile.h"
#include "Services/Backup/Format/BackupScope.h"

#include <QString>

#include <functional>

class BackupFormFeed;
class ModelContainer;

// The writers of the six scopes: every record of each type the scope
// carries, deleted ones included, as forms under fresh backup ids, with the
// links between them and the metadata's counts. They only read the store,
// each type through a working context of its own, and report progress over
// every record they read (counted before the first is read). They fill a
// file in place, so that with a feed an encoder on another thread can write
// its members while the rest is read.
namespace BackupWriters {

using Progress = std::function<void(qint64 done, qint64 total)>;

Result<AnyBackupFile> write(BackupScope scope, ModelContainer& container, const QString& appVersion,
                            const Progress& progress);
// A file of the scope with nothing read into it yet, for fill().
AnyBackupFile emptyFile(BackupScope scope);
// Reads the store into `file`, whose kind names the scope; the feed, when
// given, hears of every list filled and of the end of the reading.
Result<void> fill(AnyBackupFile& file, ModelContainer& container, const QString& appVersion, const Progress& progress,
                  BackupFormFeed* feed = nullptr);

Result<void> fullSystem(ModelContainer& container, const QString& appVersion, const Progress& progress,
                        BackupFile& file, BackupFormFeed* feed);
Result<void> inventory(ModelContainer& container, const QString& appVersion, const Progress& progress,
                       InventoryBackupFile& file, BackupFormFeed* feed);
Result<void> workOrders(ModelContainer& container, const QString& appVersion, const Progress& progress,
                        WorkOrderBackupFile& file, BackupFormFeed* feed);
Result<void> customers(ModelContainer& container, const QString& appVersion, const Progress& progress,
                       CustomerBackupFile& file, BackupFormFeed* feed);
Result<void> billsOfMaterials(ModelContainer& container, const QString& appVersion, const Progress& progress,
                              BOMBackupFile& file, BackupFormFeed* feed);
// Customers are read only for the links of units and orders: their ids name
// no record of the file.
Result<void> production(ModelContainer& container, const QString& appVersion, const Progress& progress,
                        ProductionBackupFile& file, BackupFormFeed* feed);

}
