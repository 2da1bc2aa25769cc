/*
 * Describes the two test types and the schema that holds them. The descriptors are function-local
 * statics, built on the first call and shared afterwards. The types refer to each other, so each
 * passes the other's entity function instead of calling it; a call would re-enter a static still
 * being built.
 */
#include "StoreTestTypes.h"

#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& TestRecord::entity()
{
    // Each builder call ties an enum value to a stored name. Tests use names such as count and
    // parent in raw SQL and change sets, so renaming one breaks them.
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("TestRecord"),
                      [] { return std::unique_ptr<PersistentModel>(new TestRecord(LoadTag{})); })
            .field(Title, QStringLiteral("title"), FieldKind::Text, FieldDefault::of(QStringLiteral("untitled")))
            .optional(Note, QStringLiteral("note"), FieldKind::Text)
            .earlierName(QStringLiteral("remark"))
            .field(Count, QStringLiteral("count"), FieldKind::Integer, FieldDefault::of(qint64(7)))
            .field(Ratio, QStringLiteral("ratio"), FieldKind::Real)
            .field(Enabled, QStringLiteral("enabled"), FieldKind::Flag, FieldDefault::of(true))
            .field(When, QStringLiteral("when"), FieldKind::Time, FieldDefault::now())
            .optional(Maybe, QStringLiteral("maybe"), FieldKind::Time)
            .optional(Blob, QStringLiteral("blob"), FieldKind::Bytes)
            .field(Token, QStringLiteral("token"), FieldKind::Uuid, FieldDefault::randomUuid())
            .field(Amount, QStringLiteral("amount"), FieldKind::Decimal)
            .link(Parent, QStringLiteral("parent"), &TestOwner::entity)
            .build();
    return descriptor;
}

const EntityDescriptor& TestOwner::entity()
{
    // The parts list is found through TestRecord's parent link, and its cascade rule makes
    // removing an owner remove the records that still link to it.
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("TestOwner"),
                      [] { return std::unique_ptr<PersistentModel>(new TestOwner(LoadTag{})); })
            .field(Name, QStringLiteral("name"), FieldKind::Text)
            .list(QStringLiteral("parts"), &TestRecord::entity, QStringLiteral("parent"),
                  DeleteRule::Cascade)
            .build();
    return descriptor;
}

const Schema& testSchema()
{
    static const Schema schema({&TestOwner::entity(), &TestRecord::entity()}, SchemaVersion{1, 0, 0});
    return schema;
}
