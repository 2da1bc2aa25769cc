#include "FullDiskVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace {

std::atomic<bool> diskIsFull{false};
std::atomic<int> writesRefused{0};
sqlite3_vfs* underlying = nullptr;
sqlite3_vfs fullDisk;

// The underlying file lives right after this header.
struct FullDiskFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool isStoreFile;
};

sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<FullDiskFile*>(file)->real;
}

int fullDiskWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    if (reinterpret_cast<FullDiskFile*>(file)->isStoreFile && diskIsFull) {
        ++writesRefused;
        return SQLITE_FULL;
    }
    return realOf(file)->pMethods->xWrite(realOf(file), data, amount, offset);
}

const sqlite3_io_methods fullDiskMethods = {
    3,
    [](sqlite3_file* f) { return realOf(f)->pMethods->xClose(realOf(f)); },
    [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) { return realOf(f)->pMethods->xRead(realOf(f), d, n, o); },
    &fullDiskWrite,
    [](sqlite3_file* f, sqlite3_int64 s) { return realOf(f)->pMethods->xTruncate(realOf(f), s); },
    [](sqlite3_file* f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* s) { return realOf(f)->pMethods->xFileSize(realOf(f), s); },
    [](sqlite3_file* f, int l) { return realOf(f)->pMethods->xLock(realOf(f), l); },
    [](sqlite3_file* f, int l) { return realOf(f)->pMethods->xUnlock(realOf(f), l); },
    [](sqlite3_file* f, int* r) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), r); },
    [](sqlite3_file* f, int op, void* a) { return realOf(f)->pMethods->xFileControl(realOf(f), op, a); },
    [](sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); },
    [](sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); },
    [](sqlite3_file* f, int p, int s, int e, void volatile** m) {
        return realOf(f)->pMethods->xShmMap(realOf(f), p, s, e, m);
    },
    [](sqlite3_file* f, int o, int n, int flags) { return realOf(f)->pMethods->xShmLock(realOf(f), o, n, flags); },
    [](sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); },
    [](sqlite3_file* f, int d) { return realOf(f)->pMethods->xShmUnmap(realOf(f), d); },
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return realOf(f)->pMethods->xFetch(realOf(f), o, n, p); },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) { return realOf(f)->pMethods->xUnfetch(realOf(f), o, p); },
};

int fullDiskOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* wrapper = reinterpret_cast<FullDiskFile*>(file);
    wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    wrapper->isStoreFile = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int rc = underlying->xOpen(underlying, name, wrapper->real, flags, outFlags);
    wrapper->base.pMethods = wrapper->real->pMethods ? &fullDiskMethods : nullptr;
    return rc;
}

}

FullDiskVfs::FullDiskVfs()
{
    underlying = sqlite3_vfs_find(nullptr);
    std::memcpy(&fullDisk, underlying, sizeof fullDisk);
    fullDisk.zName = "fullDisk";
    fullDisk.pNext = nullptr;
    fullDisk.szOsFile = int(sizeof(FullDiskFile)) + underlying->szOsFile;
    fullDisk.xOpen = &fullDiskOpen;
    sqlite3_vfs_register(&fullDisk, 1);
}

FullDiskVfs::~FullDiskVfs()
{
    sqlite3_vfs_unregister(&fullDisk);
    sqlite3_vfs_register(underlying, 1);
    diskIsFull = false;
}

void FullDiskVfs::setFull(bool full)
{
    diskIsFull = full;
}

int FullDiskVfs::refusedWrites() const
{
    return writesRefused;
}
