#include "Models/QBSyncPushJournalEntry.h"

#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBSyncPushJournalEntry::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBSyncPushJournalEntry"),
                      [] { return std::unique_ptr<PersistentModel>(new QBSyncPushJournalEntry(LoadTag{})); })
            .field(RequestId, QStringLiteral("requestId"), FieldKind::Text)
            .field(Body, QStringLiteral("body"), FieldKind::Bytes)
            .field(SentChanges, QStringLiteral("sentChanges"), FieldKind::Bytes)
            .field(CollectedAt, QStringLiteral("collectedAt"), FieldKind::Time)
            .build();
    return descriptor;
}

QBSyncPushJournalEntry::QBSyncPushJournalEntry(const QString& requestId, const QByteArray& body,
                                               const QByteArray& sentChanges, const QDateTime& collectedAt)
    : PersistentModel(entity(), Construction::Create)
{
    setRequestId(requestId);
    setBody(body);
    setSentChanges(sentChanges);
    setCollectedAt(collectedAt);
}
