#pragma once

#include "Models/SyncStatus.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// Records already in the store, found by one exact text of theirs (a SKU, a
// customer's full name), for the restores that link a file's forms to
// records of another scope. Built once, so a file of a hundred thousand
// forms never scans the store per form. Of several records with one text, a
// live one wins over one marked deleted, and otherwise the first given.
template <typename T>
class StoredRecordIndex {
public:
    StoredRecordIndex() = default;

    template <typename KeyOf>
    StoredRecordIndex(const QList<T*>& records, KeyOf keyOf)
    {
        m_records.reserve(records.size());
        for (T* record : records)
            add(keyOf(*record), record);
    }
    // Only the records whose text is among `wanted`: a few texts looked up
    // among a hundred thousand records leave the others out of the index.
    template <typename KeyOf>
    StoredRecordIndex(const QList<T*>& records, KeyOf keyOf, const QSet<QString>& wanted)
    {
        if (wanted.isEmpty())
            return;
        for (T* record : records) {
            const auto& key = keyOf(*record);
            if (wanted.contains(key))
                add(key, record);
        }
    }

    // Null when no record has exactly this text.
    T* find(const QString& key) const { return m_records.value(key, nullptr); }

    void add(const QString& key, T* record)
    {
        T*& slot = m_records[key];
        if (!slot || (isMarkedDeleted(*slot) && !isMarkedDeleted(*record)))
            slot = record;
    }

private:
    static bool isMarkedDeleted(const T& record) { return record.syncStatus() == SyncStatus::Deleted; }

    QHash<QString, T*> m_records;
};
