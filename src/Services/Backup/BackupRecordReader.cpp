#include "Services/Backup/BackupRecordReader.h"

#include "Platform/Store/Value.h"

#include <algorithm>

namespace {

// Often enough for a progress bar, rarely enough to cost nothing.
constexpr qint64 kBackupProgressEvery = 512;
// Store ids may spread over at most this many times as many slots as there
// are records before a type's map is searched as a hash instead.
constexpr qint64 kBackupDenseIdsSpan = 4;

}

BackupRecordReader::BackupRecordReader(ModelContainer& container, Progress progress, BackupFormFeed* feed)
    : m_container(container), m_progress(std::move(progress)), m_feed(feed)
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
    return map->second.find(target, *storeId);
}

void BackupRecordReader::finish()
{
    m_total = std::max(m_total, m_done);
    if (m_progress)
        m_progress(m_total, m_total);
}

std::optional<QString> BackupRecordReader::BackupIdIndex::find(const EntityDescriptor& entity, qint64 storeId) const
{
    if (!byStoreId.empty()) {
        const qint64 at = storeId - firstStoreId;
        // A drawn id is never the nil UUID, which marks a store id without a record.
        if (at < 0 || at >= qint64(byStoreId.size()) || byStoreId[size_t(at)].isNull())
            return std::nullopt;
        return UuidText::format(byStoreId[size_t(at)]);
    }
    const auto id = map.constFind(PersistentIdentifier{&entity, storeId});
    return id == map.constEnd() ? std::nullopt : std::optional<QString>(*id);
}

const BackupRecordReader::BackupIdIndex& BackupRecordReader::keepIdMap(const EntityDescriptor& entity, BackupIdMap map)
{
    BackupIdIndex& kept = m_idMaps[&entity];
    kept = BackupIdIndex{};
    if (!map.isEmpty()) {
        const auto [lowest, highest] = std::minmax_element(
            map.keyBegin(), map.keyEnd(),
            [](const PersistentIdentifier& left, const PersistentIdentifier& right) { return left.id < right.id; });
        const qint64 span = highest->id - lowest->id + 1;
        if (span <= kBackupDenseIdsSpan * map.size()) {
            kept.firstStoreId = lowest->id;
            kept.byStoreId.resize(size_t(span));
            for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
                kept.byStoreId[size_t(entry.key().id - lowest->id)] = UuidText::parse(entry.value()).value_or(QUuid());
            return kept;
        }
    }
    kept.map = std::move(map);
    return kept;
}

BackupIdMap BackupRecordReader::buildIdMapOfRows(const EntityDescriptor& entity, const ValueRows& rows)
{
    BackupIdMap map;
    map.reserve(rows.size());
    for (qsizetype row = 0; row < rows.size(); ++row)
        map.insert(PersistentIdentifier{&entity, rows.id(row)}, BackupIds::fresh());
    return map;
}

QString BackupRecordReader::ownIdOf(const PersistentModel& record, BackupOwnId ownId, const BackupIdIndex* map) const
{
    switch (ownId) {
    case BackupOwnId::Mapped:
        return map->find(record.entity(), record.persistentModelID().id).value_or(BackupIds::fresh());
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
