#include "Platform/Store/ChangeSet.h"

bool ChangeSet::touches(const EntityDescriptor& entity) const
{
    const auto sameType = [&](const PersistentIdentifier& id) { return id.entity == &entity; };
    return std::any_of(inserted.cbegin(), inserted.cend(), sameType)
        || std::any_of(updated.keyBegin(), updated.keyEnd(), sameType)
        || std::any_of(removed.cbegin(), removed.cend(), sameType);
}

void ChangeSet::clear()
{
    inserted.clear();
    updated.clear();
    removed.clear();
}
