#pragma once

#include "Views/Settings/Backups/BackupSettingsModel.h"

#include <functional>

class QVBoxLayout;

// The backup files of a list, one row each: date and size, and for files
// that can be put back, a "Restore…" button.
namespace BackupFileList {

using Restore = std::function<void(const QString& path)>;

// Without `restore` the rows carry no button; with one, the buttons are
// enabled as `canRestore` says.
void fill(QVBoxLayout* layout, const QList<BackupSettingsModel::FileRow>& files, const Restore& restore = {},
          bool canRestore = false);

}
