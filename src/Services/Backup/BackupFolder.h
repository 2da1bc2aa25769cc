#pragma once

#include "Platform/Result.h"

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <functional>

// The backup files lying in one folder, as retention and the listing see
// them: alike, so the listing shows exactly what retention would keep.
namespace BackupFolder {

// A file counts when it lies directly in the folder (hidden ones too), its
// suffix is exactly "quenbridge" and its name begins with the prefix, both
// in this letter case. Newest first by fileTime(); files of one time keep
// the folder's own order. Fails with the reason when the folder cannot be
// read (it is missing, or this user may not list it).
Result<QList<QFileInfo>> backupsIn(const QString& folder, const QString& prefix);

// Deletes the oldest backups of the folder beyond `limit`, keeping
// `keptFile` (a name in the folder: the backup just written) whatever its
// time says, with the newest `limit` - 1 others. A file that cannot be
// deleted is skipped. Fails only when the folder cannot be read.
Result<void> pruneBackups(const QString& folder, const QString& prefix, int limit, const QString& keptFile);

// Removes what exports cut short left in the folder: the temporary file a
// backup of the prefix is written into before it takes its name
// ("<name>.quenbridge.AbC123", on file systems that cannot make it without
// a name), once nothing has written to it since `idleSince`. An export
// writing into the folder meanwhile, from another machine too, keeps
// writing its own. A file that cannot be removed is skipped.
void removeAbandonedPartialBackups(const QString& folder, const QString& prefix, const QDateTime& idleSince);

// The time a backup file sorts by: its birth time where the file system
// keeps one, else the time it was last written, which a finished backup
// keeps; invalid, the most distant past, when neither can be read.
QDateTime fileTime(const QFileInfo& file);

// Tests set the times files sort by; an empty reader gives the file
// system's back.
using FileTimeReader = std::function<QDateTime(const QFileInfo& file)>;
void setFileTimeReader(FileTimeReader reader);

}
