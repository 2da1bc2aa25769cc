#pragma once

#include "Platform/Store/FieldDescriptor.h"
#include "Platform/Store/FieldStorage.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

class PersistentModel;

// The schema entry of one record type: stored fields in declaration order,
// to-many lists, and how to build an empty record for loading. DDL, row
// binding, loading, backups and sync all read records through this.
class EntityDescriptor {
public:
    using Factory = std::unique_ptr<PersistentModel> (*)();

    const QString& name() const { return m_name; }
    const QList<FieldDescriptor>& fields() const { return m_fields; }
    const FieldDescriptor& field(int index) const { return m_fields.at(index); }
    int fieldCount() const { return int(m_fields.size()); }
    int fieldIndex(QStringView name) const;
    const QList<ListDescriptor>& lists() const { return m_lists; }
    std::unique_ptr<PersistentModel> makeForLoad() const;

    // The change-tracking fields, found by name; -1 where a type lacks one.
    enum class Tracking {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        CreatedAt,
        UpdatedAt,
        SyncSnapshot,
    };
    int trackingField(Tracking which) const { return m_tracking[size_t(which)]; }
    bool hasChangeTracking() const { return syncStatusField() >= 0; }
    bool isSyncable() const { return m_syncable; }
    int syncStatusField() const { return trackingField(Tracking::SyncStatusRaw); }
    const QList<int>& uniqueFields() const { return m_uniqueFields; }
    // Byte fields that stay in the store until a record's value is read.
    const QList<int>& lazyFields() const { return m_lazyFields; }
    // Fields the store numbers when a row is first written.
    const QList<int>& numberedFields() const { return m_numberedFields; }
    const FieldLayout& layout() const { return *m_layout; }
    // A new record's values: the declared literal defaults, and for fields
    // whose default is evaluated per record (the clock, a random UUID),
    // what freshDefaultFields() lists to be set on each.
    const FieldStorage& initialValues() const { return *m_initialValues; }
    const QList<int>& freshDefaultFields() const { return m_freshDefaultFields; }

private:
    friend class EntityBuilder;

    QString m_name;
    QList<FieldDescriptor> m_fields;
    QList<ListDescriptor> m_lists;
    Factory m_factory = nullptr;
    std::array<int, 8> m_tracking{-1, -1, -1, -1, -1, -1, -1, -1};
    bool m_syncable = false;
    QList<int> m_uniqueFields;
    QList<int> m_lazyFields;
    QList<int> m_numberedFields;
    // Shared so that its address, which storage blocks keep, survives the
    // descriptor's move out of its builder.
    std::shared_ptr<const FieldLayout> m_layout;
    std::shared_ptr<const FieldStorage> m_initialValues;
    QList<int> m_freshDefaultFields;
};
