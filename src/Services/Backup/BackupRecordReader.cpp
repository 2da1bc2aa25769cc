#include "Services/Backup/BackupRecordReader.h"

#include "Platform/Store/Value.h"

#include <algorithm>

namespace {

// Often enough for a progress bar, rarely enough to cost nothing.
constexpr qint64 kBackupProgressEvery = 512;

}

BackupRecordReader::BackupRecordReader(ModelContainer& container, Progress progress)
    : m_container(container), m_progress(std::move(progress))
{
}

std::optional<QString> BackupRecordReader::linkOf(const PersistentModel& record, int linkField) const
{
    return linkTo(record.entity().field(linkField).linkTarget(), optionalFrom<qint64>(record.value(linkField)));
}

std::optional<QString> BackupRecordReader::linkTo(const EntityDescriptor& target, std::optional<qint64> storeId) const
{
    if (!storeId)
        return std::nullopt;
    const auto map = m_idMaps.find(&target);
    if (map == m_idMaps.end())
        return std::nullopt;
    const auto id = map->second.constFind(PersistentIdentifier{&target, *storeId});
    if (id == map->second.constEnd())
        return std::nullopt;
    return *id;
}

void BackupRecordReader::finish()
{
    m_total = std::max(m_total, m_done);
    if (m_progress)
        m_progress(m_total, m_total);
}

const BackupIdMap& BackupRecordReader::keepIdMap(const EntityDescriptor& entity, BackupIdMap map)
{
    BackupIdMap& kept = m_idMaps[&entity];
    kept = std::move(map);
    return kept;
}

QString BackupRecordReader::ownIdOf(const PersistentModel& record, BackupOwnId ownId, const BackupIdMap* map) const
{
    switch (ownId) {
    case BackupOwnId::Mapped:
        if (const auto id = map->constFind(record.persistentModelID()); id != map->constEnd())
            return *id;
        return BackupIds::fresh();
    case BackupOwnId::Fresh:
        return BackupIds::fresh();
    case BackupOwnId::None:
        break;
    }
    return {};
}

void BackupRecordReader::advance()
{
    ++m_done;
    if (m_progress && m_done % kBackupProgressEvery == 0 && m_done < m_total)
        m_progress(m_done, m_total);
}

Result<void> runBackupSteps(std::initializer_list<std::function<Result<void>()>> steps)
{
    for (const auto& step : steps) {
        if (Result<void> done = step(); !done)
            return done;
    }
    return {};
}
