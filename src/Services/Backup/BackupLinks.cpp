#include "Services/Backup/BackupLinks.h"

#include <algorithm>

namespace {

// Store ids may spread over at most this many times as many slots as there
// are records before a type's map is searched as a hash instead.
constexpr qint64 kBackupDenseIdsSpan = 4;

}

std::optional<QString> BackupLinks::to(const EntityDescriptor& target, std::optional<qint64> storeId) const
{
    if (!storeId)
        return std::nullopt;
    return idOf(target, *storeId);
}

std::optional<QString> BackupLinks::idOf(const EntityDescriptor& entity, qint64 storeId) const
{
    const auto map = m_maps.find(&entity);
    if (map == m_maps.end())
        return std::nullopt;
    return map->second->find(entity, storeId);
}

void BackupLinks::keep(const EntityDescriptor& entity, BackupIdMap map)
{
    auto kept = std::make_shared<Index>();
    if (!map.isEmpty()) {
        const auto [lowest, highest] = std::minmax_element(
            map.keyBegin(), map.keyEnd(),
            [](const PersistentIdentifier& left, const PersistentIdentifier& right) { return left.id < right.id; });
        const qint64 span = highest->id - lowest->id + 1;
        if (span <= kBackupDenseIdsSpan * map.size()) {
            kept->firstStoreId = lowest->id;
            kept->byStoreId.resize(size_t(span));
            for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
                kept->byStoreId[size_t(entry.key().id - lowest->id)] = UuidText::parse(entry.value()).value_or(QUuid());
            m_maps[&entity] = std::move(kept);
            return;
        }
    }
    kept->map = std::move(map);
    m_maps[&entity] = std::move(kept);
}

std::optional<QString> BackupLinks::Index::find(const EntityDescriptor& entity, qint64 storeId) const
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
