#pragma once

#include "Models/ChangeTrackedModel.h"

// The five sync fields travel unchanged both ways, so a restored record keeps
// its server identity and sync state: no conversion stamps a record as
// changed. Works on every form that carries them under their own names.
namespace BackupSyncFields {

template <typename Form>
void copy(Form& form, const ChangeTrackedModel& record)
{
    form.serverId = record.serverId();
    form.syncStatusRaw = record.syncStatusRaw();
    form.lastModifiedLocally = record.lastModifiedLocally();
    form.lastSyncedAt = record.lastSyncedAt();
    form.syncVersion = record.syncVersion();
}

template <typename Form>
void apply(const Form& form, ChangeTrackedModel& record)
{
    record.setServerId(form.serverId);
    record.setSyncStatusRaw(form.syncStatusRaw);
    record.setLastModifiedLocally(form.lastModifiedLocally);
    record.setLastSyncedAt(form.lastSyncedAt);
    record.setSyncVersion(form.syncVersion);
}

}
