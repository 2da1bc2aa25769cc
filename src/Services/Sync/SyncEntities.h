#pragma once

#include "Services/Sync/Changes/ChangeMapKey.h"
#include "Services/Sync/Changes/SnapshotBlob.h"

#include <QLatin1StringView>
#include <QStringView>

#include <array>

class EntityDescriptor;

// The record types cloud sync carries, in the order both directions walk
// them: every type after the types its links name.
namespace SyncEntities {

struct Entry {
    // The record type's name on the wire and in its switch ("customers").
    QLatin1StringView wireName;
    const EntityDescriptor& (*entity)();
    // The full map of its changes.
    ChangeMap (*changeMap)();
    // What its deletions carry: the full map, or an empty one for the types
    // the server drops by id alone.
    enum class Deletion { FullMap, EmptyMap } deletion = Deletion::FullMap;
    // For the types that keep a field snapshot, whose updates carry only
    // what the server does not hold yet: their blobs. Null for the rest.
    SnapshotBlobs (*snapshotBlobs)() = nullptr;
};

const std::array<Entry, 21>& ordered();
// The entry of the record type; null for a type cloud sync does not carry.
const Entry* find(const EntityDescriptor& entity);
// The entry whose wire name is `wireName`; null for any other name.
const Entry* named(QStringView wireName);

}
