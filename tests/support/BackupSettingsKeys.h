#pragma once

#include "Platform/UserDefaults.h"

#include <QStringList>

// The backup service keeps its settings under "backup." keys; tests start
// and end without any.
namespace BackupSettingsKeys {

inline void clear()
{
    QSettings& store = UserDefaults::store();
    const QStringList keys = store.allKeys();
    for (const QString& key : keys) {
        if (key.startsWith(QStringLiteral("backup.")))
            store.remove(key);
    }
}

}
