#pragma once

#include <atomic>

// A disk that fills up on demand: SQLite's own file layer, except that
// writes into store files (not their logs) fail with "database or disk is
// full" while setFull(true) holds, as when a checkpoint must grow the store
// file on a full disk. It serves every connection opened while it lives.
class FullDiskVfs {
public:
    FullDiskVfs();
    ~FullDiskVfs();
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    void setFull(bool full);
    // Writes refused so far.
    int refusedWrites() const;
};
