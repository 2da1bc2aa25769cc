#pragma once

#include <QList>
#include <QString>

class EntityDescriptor;
class Schema;

// The secondary indexes a store keeps: one for each link, unique field and
// field marked for an index, named "<type>_<field>".
struct StoreIndex {
    QString name;
    const EntityDescriptor* entity = nullptr;
    int field = -1;

    // The statement that makes the index, as the store writes it.
    QString createSql() const;
    bool isUnique() const;
    // A link of the record type to itself.
    bool isSelfLink() const;
};

namespace StoreIndexes {

QList<StoreIndex> ofSchema(const Schema& schema);
QList<StoreIndex> ofEntity(const EntityDescriptor& entity);

}
