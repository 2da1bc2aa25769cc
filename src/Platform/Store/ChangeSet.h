#pragma once

#include "Platform/Store/IdentifierSet.h"
#include "Platform/Store/PersistentIdentifier.h"

#include <QHash>
#include <QMetaType>
#include <QSet>
#include <QString>

// What changed in a context since it last said so: records inserted, updated
// (with the names of the changed fields) and removed for good.
struct ChangeSet {
    IdentifierSet inserted;
    QHash<PersistentIdentifier, QSet<QString>> updated;
    IdentifierSet removed;

    bool isEmpty() const { return inserted.isEmpty() && updated.isEmpty() && removed.isEmpty(); }
    bool touches(const EntityDescriptor& entity) const;
    void clear();
};

Q_DECLARE_METATYPE(ChangeSet)
