#pragma once

#include "Models/SyncStatus.h"

#include <QHash>
#include <QList>
#include <QString>

// Records already in the store, found by one exact text of theirs (a SKU, a
// customer's full name), for the restores that link a file's forms to
// records of another scope. Built once, so a file of a hundred thousand
// forms never scans the store per form. Of several records with one text, a
// live one wins over one marked deleted, and otherwise the first given.
template <typename T>
class StoredRecordIndex {
public:
    template <typename KeyOf>
    StoredRecordIndex(const QList<T*>& records, KeyOf keyOf)
    {
        m_records.reserve(records.size());
        for (T* record : records) {
            T*& slot = m_records[keyOf(*record)];
            if (!slot || (isMarkedDeleted(*slot) && !isMarkedDeleted(*record)))
                slot = record;
        }
    }

    // Null when no record has exactly this text.
    T* find(const QString& key) const { return m_records.value(key, nullptr); }

private:
    static bool isMarkedDeleted(const T& record) { return record.syncStatus() == SyncStatus::Deleted; }

    QHash<QString, T*> m_records;
};
