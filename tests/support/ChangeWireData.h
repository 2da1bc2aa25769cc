#pragma once

#include "Services/Sync/Wire/CloudSyncChange.h"

#include <QMap>
#include <QString>

// A change's data as it goes on the wire: bytes as Base64.
inline QMap<QString, QString> wireData(const CloudSyncChange& change)
{
    QMap<QString, QString> texts;
    for (auto entry = change.data.cbegin(); entry != change.data.cend(); ++entry)
        texts.insert(entry.key(), CloudSyncChange::wireText(entry.value()));
    return texts;
}
