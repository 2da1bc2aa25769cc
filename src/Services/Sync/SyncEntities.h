#pragma once

#include "Services/Sync/ChangeMapKey.h"

#include <QLatin1StringView>

#include <array>

class EntityDescriptor;

// The record types cloud sync carries, in the order both directions walk
// them: every type after the types its links name.
namespace SyncEntities {

struct Entry {
    // The record type's name on the wire and in its switch ("customers").
    QLatin1StringView wireName;
    const EntityDescriptor& (*entity)();
    // The full map its changes carry; null for the types whose updates
    // carry only what changed since the server last held the record.
    ChangeMap (*changeMap)();
};

const std::array<Entry, 21>& ordered();

}
