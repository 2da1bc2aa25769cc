#include "Models/QBSyncPushJournalEntry.h"

#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBSyncPushJournalEntry::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBSyncPushJournalEntry"),
                      [] { return std::unique_ptr<PersistentModel>(new QBSyncPushJournalEntry(LoadTag{})); })
            .field(RequestId, QStringLiteral("requestId"), FieldKind::Text)
            // A chunk of pictures is tens of megabytes, needed only to send it again.
            .field(Body, QStringLiteral("body"), FieldKind::Bytes).loadedOnAccess()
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
