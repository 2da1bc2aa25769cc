#pragma once

#include <QLatin1StringView>

#include <span>

// A blob of a record type that keeps a field snapshot: its key in the change
// map and the key of its hash in the snapshot, which never holds the bytes.
struct SnapshotBlob {
    QLatin1StringView key;
    QLatin1StringView hashKey;
};

using SnapshotBlobs = std::span<const SnapshotBlob>;
