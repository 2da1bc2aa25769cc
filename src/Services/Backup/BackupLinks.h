#pragma once

#include <QUuid>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class EntityDescriptor;

// The backup ids of the types a writer has read so far, each found by the
// store id of a record of its type: where a link's target is found. A
// record's id is made from its type's number and its store id over an id
// drawn once for the writer: unique in the file, new on every run, and
// nothing to keep of a type but which store ids it has, so the writer's
// memory does not grow with the shop by an id a record. A copy holds the
// types as they stood when it was made, so values read earlier can be made
// into forms on another thread while the reader goes on with the next types.
class BackupLinks {
public:
    BackupLinks();

    // The backup id of the target's record with that store id: none when
    // the link is empty or its target type was not read or has no such record.
    std::optional<QString> to(const EntityDescriptor& target, std::optional<qint64> storeId) const;
    std::optional<QString> idOf(const EntityDescriptor& entity, qint64 storeId) const;

    bool has(const EntityDescriptor& entity) const { return m_types.count(&entity) != 0; }
    // The type's records by their store ids, in any order, replacing those it had.
    void keep(const EntityDescriptor& entity, std::vector<qint64> storeIds);

private:
    // Which store ids a type has: a flag for each id from the lowest when
    // they are dense enough (they count up from 1 and are never reused),
    // else the ids in order.
    struct Type {
        quint32 number = 0;
        qint64 firstStoreId = 0;
        std::vector<bool> present;
        std::vector<qint64> sorted;

        bool contains(qint64 storeId) const;
    };

    QUuid m_run;
    // Shared by the copies; a type, once kept, is never changed.
    std::unordered_map<const EntityDescriptor*, std::shared_ptr<const Type>> m_types;
};
