/*
 * Converts sync states to and from their raw text through one table, so both directions agree;
 * unlisted text gives none.
 */
#include "Models/SyncStatus.h"

#include "Platform/RawEnum.h"

namespace {

constexpr auto kTable = makeRawEnum<SyncStatus>({
    {SyncStatus::Synced, u"synced"},
    {SyncStatus::Created, u"created"},
    {SyncStatus::Modified, u"modified"},
    {SyncStatus::Deleted, u"deleted"},
});

}

std::optional<SyncStatus> syncStatusFromRaw(QStringView raw)
{
    return kTable.fromRaw(raw);
}

QString rawValue(SyncStatus status)
{
    return kTable.raw(status);
}
