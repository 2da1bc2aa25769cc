#include "Services/Backup/BackupLinks.h"

#include "Platform/UuidText.h"

#include <algorithm>

namespace {

// Store ids may spread over at most this many times as many slots as there
// are records before a type's ids are kept in order instead of as flags.
constexpr qint64 kBackupDenseIdsSpan = 8;

// The run's id with the type's number over its first field and the store id
// over its last eight bytes: a different id for every pair, and a UUID still,
// as store ids stay below 2^62 and leave the variant bits as they are.
QUuid derivedId(const QUuid& run, quint32 number, qint64 storeId)
{
    QUuid id = run;
    id.data1 ^= number;
    const auto low = quint64(storeId);
    for (int byte = 0; byte < 8; ++byte)
        id.data4[byte] ^= uchar(low >> (8 * (7 - byte)));
    return id;
}

}

BackupLinks::BackupLinks() : m_run(UuidText::random())
{
}

std::optional<QString> BackupLinks::to(const EntityDescriptor& target, std::optional<qint64> storeId) const
{
    if (!storeId)
        return std::nullopt;
    return idOf(target, *storeId);
}

std::optional<QString> BackupLinks::idOf(const EntityDescriptor& entity, qint64 storeId) const
{
    const auto type = m_types.find(&entity);
    if (type == m_types.end() || !type->second->contains(storeId))
        return std::nullopt;
    return UuidText::format(derivedId(m_run, type->second->number, storeId));
}

void BackupLinks::keep(const EntityDescriptor& entity, std::vector<qint64> storeIds)
{
    auto kept = std::make_shared<Type>();
    const auto known = m_types.find(&entity);
    kept->number = known != m_types.end() ? known->second->number : quint32(m_types.size() + 1);
    std::sort(storeIds.begin(), storeIds.end());
    if (!storeIds.empty() && storeIds.back() - storeIds.front() + 1 <= kBackupDenseIdsSpan * qint64(storeIds.size())) {
        kept->firstStoreId = storeIds.front();
        kept->present.resize(size_t(storeIds.back() - storeIds.front() + 1));
        for (const qint64 storeId : storeIds)
            kept->present[size_t(storeId - kept->firstStoreId)] = true;
    } else {
        kept->sorted = std::move(storeIds);
    }
    m_types[&entity] = std::move(kept);
}

bool BackupLinks::Type::contains(qint64 storeId) const
{
    if (!present.empty()) {
        const qint64 at = storeId - firstStoreId;
        return at >= 0 && at < qint64(present.size()) && present[size_t(at)];
    }
    return std::binary_search(sorted.cbegin(), sorted.cend(), storeId);
}
