#include "Platform/Store/EntityBuilder.h"

#include "Platform/Store/FieldValues.h"

#include <QtGlobal>

EntityBuilder::EntityBuilder(QString name, EntityDescriptor::Factory factory)
{
    m_entity.m_name = std::move(name);
    m_entity.m_factory = factory;
}

EntityBuilder& EntityBuilder::add(int index, FieldDescriptor field)
{
    if (index != m_entity.m_fields.size()) {
        qFatal("%s.%s declared at index %d but stored at %d", qUtf8Printable(m_entity.m_name),
               qUtf8Printable(field.name), index, int(m_entity.m_fields.size()));
    }
    m_entity.m_fields.append(std::move(field));
    return *this;
}

EntityBuilder& EntityBuilder::field(int index, QString name, FieldKind kind, FieldDefault initial)
{
    FieldDescriptor f;
    f.name = std::move(name);
    f.kind = kind;
    f.initial = std::move(initial);
    return add(index, std::move(f));
}

EntityBuilder& EntityBuilder::optional(int index, QString name, FieldKind kind,
                                       FieldDefault initial)
{
    FieldDescriptor f;
    f.name = std::move(name);
    f.kind = kind;
    f.optional = true;
    f.initial = std::move(initial);
    return add(index, std::move(f));
}

EntityBuilder& EntityBuilder::link(int index, QString name, const EntityDescriptor& (*target)())
{
    FieldDescriptor f;
    f.name = std::move(name);
    f.kind = FieldKind::Link;
    f.optional = true;
    f.linkTarget = target;
    return add(index, std::move(f));
}

EntityBuilder& EntityBuilder::list(QString name, const EntityDescriptor& (*target)(),
                                   QString inverse, DeleteRule rule)
{
    m_entity.m_lists.append(ListDescriptor{std::move(name), target, std::move(inverse), rule});
    return *this;
}

EntityBuilder& EntityBuilder::unique()
{
    m_entity.m_fields.last().unique = true;
    return *this;
}

EntityBuilder& EntityBuilder::indexed()
{
    m_entity.m_fields.last().indexed = true;
    return *this;
}

EntityBuilder& EntityBuilder::loadedOnAccess()
{
    FieldDescriptor& field = m_entity.m_fields.last();
    if (field.kind != FieldKind::Bytes)
        qFatal("%s.%s: only byte fields load on access", qUtf8Printable(m_entity.m_name), qUtf8Printable(field.name));
    field.loadedOnAccess = true;
    return *this;
}

EntityBuilder& EntityBuilder::numberedOnInsert()
{
    FieldDescriptor& field = m_entity.m_fields.last();
    if (field.kind != FieldKind::Integer || !field.optional)
        qFatal("%s.%s: only optional integers are numbered", qUtf8Printable(m_entity.m_name),
               qUtf8Printable(field.name));
    field.numberedOnInsert = true;
    return *this;
}

EntityBuilder& EntityBuilder::earlierName(QString name)
{
    m_entity.m_fields.last().earlierName = std::move(name);
    return *this;
}

EntityBuilder& EntityBuilder::changeTrackingFields(int first, bool lastModifiedDefaultsToNow)
{
    optional(first, QStringLiteral("serverId"), FieldKind::Text);
    field(first + 1, QStringLiteral("syncStatusRaw"), FieldKind::Text,
          FieldDefault::of(QStringLiteral("created")));
    field(first + 2, QStringLiteral("lastModifiedLocally"), FieldKind::Time,
          lastModifiedDefaultsToNow ? FieldDefault::now() : FieldDefault::none());
    optional(first + 3, QStringLiteral("lastSyncedAt"), FieldKind::Time);
    return field(first + 4, QStringLiteral("syncVersion"), FieldKind::Integer,
                 FieldDefault::of(qint64(0)));
}

EntityBuilder& EntityBuilder::syncable()
{
    m_entity.m_syncable = true;
    return *this;
}

EntityDescriptor EntityBuilder::build()
{
    static const char16_t* const trackingNames[] = {
        u"serverId",  u"syncStatusRaw", u"lastModifiedLocally", u"lastSyncedAt",
        u"syncVersion", u"createdAt",   u"updatedAt",           u"syncSnapshot",
    };
    for (size_t i = 0; i < m_entity.m_tracking.size(); ++i)
        m_entity.m_tracking[i] = m_entity.fieldIndex(QStringView(trackingNames[i]));
    // Cloud sync finds the records the server names by their server id.
    if (const int serverId = m_entity.trackingField(EntityDescriptor::Tracking::ServerId);
        m_entity.m_syncable && serverId >= 0)
        m_entity.m_fields[serverId].indexed = true;
    for (int i = 0; i < m_entity.fieldCount(); ++i) {
        if (m_entity.field(i).unique)
            m_entity.m_uniqueFields.append(i);
        if (m_entity.field(i).loadedOnAccess)
            m_entity.m_lazyFields.append(i);
        if (m_entity.field(i).numberedOnInsert)
            m_entity.m_numberedFields.append(i);
    }
    m_entity.m_layout = std::make_shared<const FieldLayout>(FieldLayout::of(m_entity));
    auto initial = std::make_shared<FieldStorage>(m_entity);
    for (int i = 0; i < m_entity.fieldCount(); ++i) {
        const FieldDefault::Kind kind = m_entity.field(i).initial.kind;
        if (kind == FieldDefault::Kind::Now || kind == FieldDefault::Kind::RandomUuid)
            m_entity.m_freshDefaultFields.append(i);
        else
            initial->set(i, initialValue(m_entity.field(i)));
    }
    m_entity.m_initialValues = std::move(initial);
    return std::move(m_entity);
}
