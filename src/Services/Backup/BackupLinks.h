#pragma once

#include "Services/Backup/BackupIdMap.h"

#include <QUuid>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class EntityDescriptor;

// The backup ids of the types a writer has read so far, each looked up by
// the store id of a record of its type: where a link's target is found.
// A copy holds the maps as they stood when it was made, so values read
// earlier can be made into forms on another thread while the reader goes
// on and maps the next types.
class BackupLinks {
public:
    // The backup id of the target's record with that store id: none when
    // the link is empty or its target type has no map or no such entry.
    std::optional<QString> to(const EntityDescriptor& target, std::optional<qint64> storeId) const;
    std::optional<QString> idOf(const EntityDescriptor& entity, qint64 storeId) const;

    bool has(const EntityDescriptor& entity) const { return m_maps.count(&entity) != 0; }
    // The type's map, replacing one it had.
    void keep(const EntityDescriptor& entity, BackupIdMap map);

private:
    // A type's map, looked up by store id alone: in a list indexed by it
    // when the type's ids are dense enough (they count up from 1 and are
    // never reused), which takes one memory access where a hash takes
    // several, else in the map. The list keeps each id as its UUID, a
    // sixteenth of its text, and gives a new text for each link: a million
    // links to a hundred thousand ids cost less so than sharing their texts,
    // each a reach into memory far from the last.
    struct Index {
        BackupIdMap map;
        qint64 firstStoreId = 0;
        std::vector<QUuid> byStoreId;

        std::optional<QString> find(const EntityDescriptor& entity, qint64 storeId) const;
    };

    // Shared by the copies; a map, once made, is never changed.
    std::unordered_map<const EntityDescriptor*, std::shared_ptr<const Index>> m_maps;
};
