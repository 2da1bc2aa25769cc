#include "Views/Shared/ChangedFields.h"

#include "Platform/Store/ChangeSet.h"

#include <algorithm>

namespace ChangedFields {

bool touch(const ChangeSet& changes, const EntityDescriptor& entity, const QList<int>& fields)
{
    const auto ofEntity = [&](const PersistentIdentifier& id) { return id.entity == &entity; };
    if (std::any_of(changes.inserted.cbegin(), changes.inserted.cend(), ofEntity)
        || std::any_of(changes.removed.cbegin(), changes.removed.cend(), ofEntity))
        return true;
    for (auto it = changes.updated.cbegin(); it != changes.updated.cend(); ++it) {
        if (!ofEntity(it.key()))
            continue;
        if (it.value().isEmpty())
            return true;
        for (const int field : fields) {
            if (it.value().contains(entity.field(field).name))
                return true;
        }
    }
    return false;
}

}
