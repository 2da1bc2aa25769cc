#include "Platform/Store/Schema.h"

#include <QtGlobal>

#include <algorithm>

namespace {

DeleteRule ruleForLink(const EntityDescriptor& source, const FieldDescriptor& link)
{
    const EntityDescriptor& target = link.linkTarget();
    for (const ListDescriptor& list : target.lists()) {
        if (&list.target() == &source && list.inverse == link.name)
            return list.rule;
    }
    return DeleteRule::Nullify;
}

}

Schema::Schema(QList<const EntityDescriptor*> entities, SchemaVersion version)
    : m_entities(std::move(entities)), m_version(version)
{
    for (const EntityDescriptor* entity : std::as_const(m_entities)) {
        QList<int> inverses;
        for (const ListDescriptor& list : entity->lists()) {
            const EntityDescriptor& target = list.target();
            const int inverse = target.fieldIndex(list.inverse);
            if (inverse < 0 || !target.field(inverse).isLink()
                || &target.field(inverse).linkTarget() != entity) {
                qFatal("%s.%s names no link %s.%s back to it", qUtf8Printable(entity->name()),
                       qUtf8Printable(list.name), qUtf8Printable(target.name()),
                       qUtf8Printable(list.inverse));
            }
            inverses.append(inverse);
        }
        m_inverseFields.insert(entity, inverses);

        for (int i = 0; i < entity->fieldCount(); ++i) {
            const FieldDescriptor& field = entity->field(i);
            if (field.isLink()) {
                m_incoming[&field.linkTarget()].append(
                    IncomingLink{entity, i, ruleForLink(*entity, field)});
            }
        }
    }
    for (const EntityDescriptor* entity : std::as_const(m_entities)) {
        QList<const EntityDescriptor*> walked;
        settleCascadeDepth(*entity, walked);
    }
}

int Schema::settleCascadeDepth(const EntityDescriptor& entity, QList<const EntityDescriptor*>& walked)
{
    if (const auto settled = m_cascadeDepths.constFind(&entity); settled != m_cascadeDepths.cend())
        return *settled;
    // A type that goes with itself, or around a circle, counts each type once.
    if (walked.contains(&entity))
        return 0;
    walked.append(&entity);
    int depth = 0;
    for (int i = 0; i < entity.fieldCount(); ++i) {
        const FieldDescriptor& field = entity.field(i);
        if (field.isLink() && ruleForLink(entity, field) == DeleteRule::Cascade && &field.linkTarget() != &entity)
            depth = std::max(depth, settleCascadeDepth(field.linkTarget(), walked) + 1);
    }
    walked.removeLast();
    m_cascadeDepths.insert(&entity, depth);
    return depth;
}

bool Schema::contains(const EntityDescriptor& entity) const
{
    return m_entities.contains(&entity);
}

const EntityDescriptor* Schema::entityNamed(QStringView name) const
{
    for (const EntityDescriptor* entity : m_entities) {
        if (entity->name() == name)
            return entity;
    }
    return nullptr;
}

const QList<Schema::IncomingLink>& Schema::incomingLinks(const EntityDescriptor& target) const
{
    static const QList<IncomingLink> none;
    const auto it = m_incoming.constFind(&target);
    return it == m_incoming.cend() ? none : *it;
}

int Schema::inverseField(const EntityDescriptor& owner, int listIndex) const
{
    return m_inverseFields.value(&owner).value(listIndex, -1);
}
