#pragma once

#include "Platform/Store/PersistentModel.h"

// The cloud push's chunk in flight: saved before its first attempt and
// removed in the save that applies its reply, so that a chunk whose reply
// was never applied (the program killed, the run failed) is sent again byte
// for byte under its own "request_id". Local to this machine: never synced,
// in no backup, gone with "Delete All Data…" and a full restore.
class QBSyncPushJournalEntry : public PersistentModel {
public:
    enum Field { RequestId, Body, SentChanges, CollectedAt };

    static const EntityDescriptor& entity();
    QBSyncPushJournalEntry(const QString& requestId, const QByteArray& body, const QByteArray& sentChanges,
                           const QDateTime& collectedAt);
    explicit QBSyncPushJournalEntry(LoadTag) : PersistentModel(entity(), Construction::Load) {}

    const QString& requestId() const { return text(RequestId); }
    void setRequestId(const QString& requestId) { setValue(RequestId, requestId); }
    // The request exactly as encoded for its first attempt.
    QByteArray body() const { return bytes(Body).value_or(QByteArray()); }
    void setBody(const QByteArray& body) { setValue(Body, body); }
    // A JSON object: per local id of the chunk, the row it was built from
    // (wire entity name and store id), the action sent, the row's
    // lastModifiedLocally at collection (milliseconds since the epoch) and
    // whether it left out a link waiting for a server id.
    QByteArray sentChanges() const { return bytes(SentChanges).value_or(QByteArray()); }
    void setSentChanges(const QByteArray& sent) { setValue(SentChanges, sent); }
    // When the run collected the chunk's changes; entries go out oldest first.
    QDateTime collectedAt() const { return time(CollectedAt); }
    void setCollectedAt(const QDateTime& when) { setValue(CollectedAt, when); }
};
