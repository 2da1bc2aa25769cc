#pragma once

#include "Platform/Store/PersistentIdentifier.h"
#include "Platform/UuidText.h"

#include <QHash>
#include <QList>
#include <QString>

// The backup ids of one writer run, by the store's identity of each record.
// Ids are made anew on every run and kept nowhere but in the file.
using BackupIdMap = QHash<PersistentIdentifier, QString>;

namespace BackupIds {

// A fresh backup id: a random UUID's upper-case text. The UUIDs are drawn
// from the system's random source a batch at a time.
QString fresh();

}

// A fresh backup id for every record of the list. A second record with the
// same identity would replace the first entry; a fetched list holds each once.
template <typename Record> BackupIdMap buildIdMap(const QList<Record*>& records)
{
    BackupIdMap map;
    map.reserve(records.size());
    for (const Record* record : records)
        map.insert(record->persistentModelID(), BackupIds::fresh());
    return map;
}
