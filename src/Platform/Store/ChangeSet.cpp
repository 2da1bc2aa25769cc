#include "Platform/Store/ChangeSet.h"

#include <algorithm>

bool ChangeSet::touches(const EntityDescriptor& entity) const
{
    const auto sameType = [&](const PersistentIdentifier& id) { return id.entity == &entity; };
    return inserted.touches(entity) || removed.touches(entity)
        || std::any_of(updated.keyBegin(), updated.keyEnd(), sameType);
}

void ChangeSet::clear()
{
    inserted.clear();
    updated.clear();
    removed.clear();
}
