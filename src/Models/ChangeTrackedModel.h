#pragma once

#include "Models/SyncStatus.h"
#include "Platform/Store/PersistentModel.h"

// A record with change tracking: the five sync fields plus createdAt and
// updatedAt, the sync state and the change stamp. Cloud sync finds what
// changed on this machine through these.
class ChangeTrackedModel : public PersistentModel {
public:
    std::optional<QString> serverId() const { return optionalText(field(Tracking::ServerId)); }
    void setServerId(const std::optional<QString>& id) { setValue(field(Tracking::ServerId), optionalValue(id)); }
    QString syncStatusRaw() const { return text(field(Tracking::SyncStatusRaw)); }
    void setSyncStatusRaw(const QString& raw) { setValue(field(Tracking::SyncStatusRaw), raw); }
    QDateTime lastModifiedLocally() const { return time(field(Tracking::LastModifiedLocally)); }
    void setLastModifiedLocally(const QDateTime& when) { setValue(field(Tracking::LastModifiedLocally), when); }
    std::optional<QDateTime> lastSyncedAt() const { return optionalTime(field(Tracking::LastSyncedAt)); }
    void setLastSyncedAt(const std::optional<QDateTime>& when)
    {
        setValue(field(Tracking::LastSyncedAt), optionalValue(when));
    }
    qint64 syncVersion() const { return integer(field(Tracking::SyncVersion)); }
    void setSyncVersion(qint64 version) { setValue(field(Tracking::SyncVersion), version); }
    QDateTime createdAt() const { return time(field(Tracking::CreatedAt)); }
    void setCreatedAt(const QDateTime& when) { setValue(field(Tracking::CreatedAt), when); }
    QDateTime updatedAt() const { return time(field(Tracking::UpdatedAt)); }
    void setUpdatedAt(const QDateTime& when) { setValue(field(Tracking::UpdatedAt), when); }

    // Any stored text other than the four raw values reads as created.
    SyncStatus syncStatus() const;
    // The change stamp: updatedAt and lastModifiedLocally to now, synced
    // becomes modified. It does not save.
    void markModified();

protected:
    using Tracking = EntityDescriptor::Tracking;
    using PersistentModel::PersistentModel;

    // Stamps createdAt, updatedAt and lastModifiedLocally, one clock reading each.
    void stampCreationTimes();
    int field(Tracking which) const { return entity().trackingField(which); }
};
