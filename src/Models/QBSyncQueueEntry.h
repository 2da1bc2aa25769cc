#pragma once

#include "Platform/Store/PersistentModel.h"

// One sync asked for while offline, waiting to be run again; oldest first.
// Local to this machine and deleted outright.
class QBSyncQueueEntry : public PersistentModel {
public:
    enum Field { Id, OperationType, Direction, CreatedAt, Attempts, LastError };

    static const EntityDescriptor& entity();
    // operationType: "cloud", "google", "shopify" or "square"; direction:
    // "push", "pull" or "twoWay".
    QBSyncQueueEntry(const QString& operationType, const QString& direction);
    explicit QBSyncQueueEntry(LoadTag) : PersistentModel(entity(), Construction::Load) {}

    // Identifies the entry in lists; not declared unique.
    QUuid id() const { return uuid(Id); }
    void setId(const QUuid& id) { setValue(Id, id); }
    const QString& operationType() const { return text(OperationType); }
    void setOperationType(const QString& operation) { setValue(OperationType, operation); }
    const QString& direction() const { return text(Direction); }
    void setDirection(const QString& direction) { setValue(Direction, direction); }
    QDateTime createdAt() const { return time(CreatedAt); }
    void setCreatedAt(const QDateTime& when) { setValue(CreatedAt, when); }
    // Runs started for this entry.
    qint64 attempts() const { return integer(Attempts); }
    void setAttempts(qint64 attempts) { setValue(Attempts, attempts); }
    std::optional<QString> lastError() const { return optionalText(LastError); }
    void setLastError(const std::optional<QString>& error) { setValue(LastError, optionalValue(error)); }
};
