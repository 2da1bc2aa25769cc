#include "Services/Sync/APISyncService.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void breakFieldSnapshotRule(const char* rule)
{
    std::fprintf(stderr, "%s\n", rule);
    std::abort();
}

}

// Outside bytes as a record's stored field snapshot (a restored backup
// puts back whatever text it holds): read as a map of texts or as none,
// and a map read is written and read back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<APISyncService::TextMap> snapshot = APISyncService::loadSnapshot(text);
    if (!snapshot)
        return 0;
    const std::optional<QString> written = APISyncService::snapshotToJson(*snapshot);
    if (!written)
        breakFieldSnapshotRule("a snapshot read that cannot be written");
    if (APISyncService::loadSnapshot(written) != snapshot)
        breakFieldSnapshotRule("a snapshot that reads back changed");
    return 0;
}
