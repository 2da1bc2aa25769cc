#pragma once

#include "Views/Settings/BackupSettingsModel.h"

class QVBoxLayout;

// The backup files of a list, one row each: date and size.
namespace BackupFileList {

void fill(QVBoxLayout* layout, const QList<BackupSettingsModel::FileRow>& files);

}
