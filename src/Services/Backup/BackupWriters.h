#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/AnyBackupFile.h"
#include "Services/Backup/Format/BackupScope.h"

#include <QString>

#include <functional>

class ModelContainer;
class QIODevice;

// The writers of the six scopes: every record of each type the scope
// carries, deleted ones included, as forms under fresh backup ids, with the
// links between them and the metadata's counts. They only read the store,
// a page at a time through working contexts of their own, and report
// progress over every record they read (counted before the first is read).
namespace BackupWriters {

using Progress = std::function<void(qint64 done, qint64 total)>;

// The scope's file with every form held at once.
Result<AnyBackupFile> write(BackupScope scope, ModelContainer& container, const QString& appVersion,
                            const Progress& progress);
// The same file's text written into `device` in the order of the text,
// each list read when its turn comes, a part at a time, and let go of once
// written: the memory it takes does not grow with the shop but for the
// records' backup ids. The metadata's time is taken when the metadata is written, between the
// lists, all of which show one state of the store.
Result<void> writeTo(BackupScope scope, ModelContainer& container, const QString& appVersion,
                     const Progress& progress, QIODevice& device);

}
