/*
 * Declares the two linked record types and the schema that the store tests share. Both types pass
 * their static descriptor to PersistentModel, together with a flag that tells a newly created
 * record from one being loaded.
 */
#pragma once

#include "Platform/Store/PersistentModel.h"
#include "Platform/Store/Schema.h"

// Small record types that exercise every field kind and both delete rules.
class TestRecord : public PersistentModel {
public:
    enum Field { Title, Note, Count, Ratio, Enabled, When, Maybe, Blob, Token, Amount, Parent };

    static const EntityDescriptor& entity();
    TestRecord() : PersistentModel(entity(), Construction::Create) {}
    explicit TestRecord(LoadTag) : PersistentModel(entity(), Construction::Load) {}

    using PersistentModel::bytes;
    using PersistentModel::decimal;
    using PersistentModel::flag;
    using PersistentModel::integer;
    using PersistentModel::optionalText;
    using PersistentModel::optionalTime;
    using PersistentModel::real;
    using PersistentModel::text;
    using PersistentModel::time;
    using PersistentModel::uuid;
};

class TestOwner : public PersistentModel {
public:
    enum Field { Name };
    // Lists are numbered apart from fields: Parts and Name are both 0 and must not be mixed up.
    enum List { Parts };

    static const EntityDescriptor& entity();
    explicit TestOwner(const QString& name) : PersistentModel(entity(), Construction::Create)
    {
        setValue(Name, name);
    }
    // The descriptor's factory uses this constructor, which sets no name.
    explicit TestOwner(LoadTag) : PersistentModel(entity(), Construction::Load) {}

    QString name() const { return text(Name); }
    QList<TestRecord*> parts() const { return list<TestRecord>(Parts); }
};

// The same table as TestRecord, for stores that predate some columns.
const Schema& testSchema();
