#pragma once

#include "Services/Backup/Format/BackupScope.h"

#include <QByteArray>

// A backup file's text with what differs from run to run and store to store
// set aside: each backup id and store key (a picture's too) becomes the
// array and position of the record it names, and the time of the backup
// goes. Two stores with the same records give the same text.
QByteArray comparableBackupText(BackupScope scope, const QByteArray& text);
