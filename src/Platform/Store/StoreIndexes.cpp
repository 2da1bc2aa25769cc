#include "Platform/Store/StoreIndexes.h"

#include "Platform/Store/EntityDescriptor.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/Schema.h"

using RowCodec::quoted;

namespace {

bool isSyncStateField(const EntityDescriptor& entity, int field)
{
    return entity.isSyncable() && field == entity.syncStatusField();
}

}

// A link index leaves out the records without a link: most links are empty
// (wholesale links, subcategories), and entries for them would only cost
// every insert. Lookups by link compare with "=", which such an index serves.
// The sync state's index holds only the records cloud sync still has to
// send, so finding nothing to send reads nothing. SQLite serves a query from
// a partial index only when its condition matches the index's: the store
// asks for "IS NOT ?" bound to 'synced', which this form serves and "<>"
// would not.
QString StoreIndex::createSql() const
{
    const FieldDescriptor& described = entity->field(field);
    QString sql = (described.unique ? u"CREATE UNIQUE INDEX " : u"CREATE INDEX ") + quoted(name) + u" ON "
        + quoted(entity->name()) + u'(' + quoted(described.name) + u')';
    if (described.isLink())
        sql += u" WHERE " + quoted(described.name) + u" IS NOT NULL";
    else if (isSyncStateField(*entity, field))
        sql += u" WHERE " + quoted(described.name) + u" IS NOT 'synced'";
    return sql;
}

bool StoreIndex::isUnique() const
{
    return entity->field(field).unique;
}

bool StoreIndex::isSelfLink() const
{
    const FieldDescriptor& described = entity->field(field);
    return described.isLink() && &described.linkTarget() == entity;
}

QList<StoreIndex> StoreIndexes::ofEntity(const EntityDescriptor& entity)
{
    QList<StoreIndex> indexes;
    for (int i = 0; i < entity.fieldCount(); ++i) {
        const FieldDescriptor& field = entity.field(i);
        if (field.isLink() || field.unique || field.indexed || isSyncStateField(entity, i))
            indexes.append({entity.name() + u'_' + field.name, &entity, i});
    }
    return indexes;
}

QList<StoreIndex> StoreIndexes::ofSchema(const Schema& schema)
{
    QList<StoreIndex> indexes;
    for (const EntityDescriptor* entity : schema.entities())
        indexes.append(ofEntity(*entity));
    return indexes;
}
