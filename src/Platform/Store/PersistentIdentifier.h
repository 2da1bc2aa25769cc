#pragma once

#include "Platform/Store/EntityDescriptor.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

// A record's identity in the store: its type and its store id. The id is
// assigned when the record is inserted and never reused, so its text form
// ("QBLabelImage/42") can be kept in other records.
struct PersistentIdentifier {
    const EntityDescriptor* entity = nullptr;
    qint64 id = 0;

    bool isValid() const { return entity && id > 0; }
    QString text() const;

    bool operator==(const PersistentIdentifier&) const = default;
};

inline size_t qHash(const PersistentIdentifier& identifier, size_t seed = 0)
{
    return qHashMulti(seed, identifier.entity, identifier.id);
}
