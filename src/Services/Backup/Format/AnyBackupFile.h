#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/BOMBackupFile.h"
#include "Services/Backup/Format/BackupFile.h"
#include "Services/Backup/Format/BackupScope.h"
#include "Services/Backup/Format/CustomerBackupFile.h"
#include "Services/Backup/Format/InventoryBackupFile.h"
#include "Services/Backup/Format/ProductionBackupFile.h"
#include "Services/Backup/Format/WorkOrderBackupFile.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <memory>
#include <variant>

class QIODevice;

// The file of one scope. A file carries no mark of its scope: the caller
// names the scope and the file is read as that scope's envelope, so a
// full-system file reads as any scope and a work-order file as a customer
// file, each dropping the arrays it does not declare.
using AnyBackupFile = std::variant<BackupFile, InventoryBackupFile, WorkOrderBackupFile, CustomerBackupFile,
                                   BOMBackupFile, ProductionBackupFile>;

class BackupOutline;
class BackupStreamedLists;
class BackupTextSource;

namespace AnyBackupFiles {

BackupScope scopeOf(const AnyBackupFile& file);
// Fails with BackupError::invalidFile naming the member that is missing or
// unreadable.
Result<AnyBackupFile> decode(BackupScope scope, const QByteArray& text);
// The same over text that `readableAfterText` more bytes follow in memory
// (a mapped file's rest of its page), read in place when they are enough.
Result<AnyBackupFile> decode(BackupScope scope, QByteArrayView text, qsizetype readableAfterText);
Result<AnyBackupFile> decodeInOrder(BackupScope scope, QByteArrayView text, qsizetype readableAfterText);
// A long file as the import reads it, outlined first: everything but its
// lists of records is read on return, and those are left in `lists`, read
// a part at a time as the restore reaches them (BackupStreamedLists), which
// knows them by their place in the file returned. A fault found here or
// later is named by checkInOrder.
Result<std::unique_ptr<AnyBackupFile>> decodeOutlined(BackupScope scope, const BackupTextSource& source,
                                                      const BackupOutline& outline, BackupStreamedLists& lists);
// The first fault of an outlined file, found reading it in order a part at
// a time, none of its forms kept; success when it has none.
Result<void> checkInOrder(BackupScope scope, const BackupTextSource& source, const BackupOutline& outline);

Result<QByteArray> encode(const AnyBackupFile& file);
// The same text streamed into `device`; see BackupJson::encodeTo.
Result<void> encodeTo(const AnyBackupFile& file, QIODevice& device, std::function<void(qint64 records)> recordsWritten);
// The records the file's arrays hold, whether counted or not, those of
// lists left in `lists` included.
qint64 recordCount(const AnyBackupFile& file, const BackupStreamedLists* lists = nullptr);
// The counts the writer puts into the metadata of this file.
QMap<QString, qint64> modelCounts(const AnyBackupFile& file);
// Letting go of a million forms takes a while: a pooled thread does it, so
// neither the window nor the work that follows waits for it.
void releaseOnPool(std::unique_ptr<AnyBackupFile> file);

}
