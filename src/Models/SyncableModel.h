#pragma once

#include "Models/ChangeTrackedModel.h"

#include <functional>

// A record that cloud sync carries: it can be soft-deleted, and the backend's
// confirmation of a pushed change is applied through confirmSynced().
class SyncableModel : public ChangeTrackedModel {
public:
    using SnapshotBuilder = std::function<std::optional<QString>(const SyncableModel&)>;

    // Soft deletion: only a field write; links stay and nothing is removed.
    void markDeleted();

    // The backend confirmed this record. A record soft-deleted here is removed
    // for good (its delete rules apply); any other takes the server's id and
    // becomes synced, keeping its version when the server gives none. Types
    // that keep a field snapshot store what `snapshot` builds.
    void confirmSynced(const QString& serverId, std::optional<qint64> version,
                       const SnapshotBuilder& snapshot = {});

    std::optional<QString> syncSnapshot() const;
    void setSyncSnapshot(const std::optional<QString>& snapshot);

protected:
    using ChangeTrackedModel::ChangeTrackedModel;
};
