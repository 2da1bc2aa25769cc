#pragma once

#include "Platform/Store/EntityDescriptor.h"
#include "Platform/Store/SchemaVersion.h"

#include <QHash>
#include <QList>

// The record types a store holds, in table order, with the schema version.
class Schema {
public:
    // A to-one link of some record type that points at a given type, with the
    // rule that applies when the target is removed for good.
    struct IncomingLink {
        const EntityDescriptor* source = nullptr;
        int field = -1;
        DeleteRule rule = DeleteRule::Nullify;
    };

    Schema(QList<const EntityDescriptor*> entities, SchemaVersion version);

    const QList<const EntityDescriptor*>& entities() const { return m_entities; }
    SchemaVersion version() const { return m_version; }
    bool contains(const EntityDescriptor& entity) const;
    const EntityDescriptor* entityNamed(QStringView name) const;
    const QList<IncomingLink>& incomingLinks(const EntityDescriptor& target) const;
    // The inverse link field (on the list's target type) of a to-many list.
    int inverseField(const EntityDescriptor& owner, int listIndex) const;
    // How many cascading links lie between the type and a type that goes
    // with nothing: a type's rows go with those of a lower rank.
    int cascadeDepth(const EntityDescriptor& entity) const { return m_cascadeDepths.value(&entity); }

private:
    QList<const EntityDescriptor*> m_entities;
    SchemaVersion m_version;
    QHash<const EntityDescriptor*, QList<IncomingLink>> m_incoming;
    QHash<const EntityDescriptor*, QList<int>> m_inverseFields;
    QHash<const EntityDescriptor*, int> m_cascadeDepths;

    int settleCascadeDepth(const EntityDescriptor& entity, QList<const EntityDescriptor*>& walked);
};
