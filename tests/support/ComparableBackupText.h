#pragma once

#include "Services/Backup/BackupScope.h"

#include <QByteArray>

// A backup file's text with what differs from run to run and store to store
// set aside, so two backups of the same records compare equal: each backup
// id becomes the array and position of the record it names (an id naming no
// record of the file, as a production file's customer ids, becomes the
// order of its first appearance), picture keys of label images the position
// of their image, and the time of the backup goes.
namespace ComparableBackupText {

QByteArray of(BackupScope scope, const QByteArray& text);

}
