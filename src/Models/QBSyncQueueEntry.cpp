#include "Models/QBSyncQueueEntry.h"

#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBSyncQueueEntry::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBSyncQueueEntry"),
                      [] { return std::unique_ptr<PersistentModel>(new QBSyncQueueEntry(LoadTag{})); })
            .field(Id, QStringLiteral("id"), FieldKind::Uuid)
            .field(OperationType, QStringLiteral("operationType"), FieldKind::Text)
            .field(Direction, QStringLiteral("direction"), FieldKind::Text)
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(Attempts, QStringLiteral("attempts"), FieldKind::Integer)
            .optional(LastError, QStringLiteral("lastError"), FieldKind::Text)
            .build();
    return descriptor;
}

QBSyncQueueEntry::QBSyncQueueEntry(const QString& operationType, const QString& direction)
    : PersistentModel(entity(), Construction::Create)
{
    setId(QUuid::createUuid());
    setOperationType(operationType);
    setDirection(direction);
    setCreatedAt(Clock::now());
    setAttempts(0);
}
