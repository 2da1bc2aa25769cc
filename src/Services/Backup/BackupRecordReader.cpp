/*
 * Gives records their ids and links, and keeps the progress count. Mapped ids and links both come
 * from m_links, so a record and the forms linking to it agree on its id. Counting sets the total,
 * reading advances the done count, and finish() closes it.
 */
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
    return m_links.to(record.entity().field(linkField).linkTarget(), optionalFrom<qint64>(record.value(linkField)));
}

void BackupRecordReader::finish()
{
    // If more was read than counted, the total rises to match.
    m_total = std::max(m_total, m_done);
    if (m_progress)
        m_progress(m_total, m_total);
}

std::vector<qint64> BackupRecordReader::storeIdsOf(const ValueRows& rows)
{
    std::vector<qint64> storeIds;
    storeIds.reserve(size_t(rows.size()));
    for (qsizetype row = 0; row < rows.size(); ++row)
        storeIds.push_back(rows.id(row));
    return storeIds;
}

QString BackupRecordReader::ownIdOf(const EntityDescriptor& entity, qint64 storeId, BackupOwnId ownId) const
{
    switch (ownId) {
    case BackupOwnId::Mapped:
        // A store id the map lacks still gets an id, though no link can find it.
        return m_links.idOf(entity, storeId).value_or(BackupIds::fresh());
    case BackupOwnId::Fresh:
        return BackupIds::fresh();
    case BackupOwnId::None:
        break;
    }
    return {};
}

// The writer that stopped names its own fault; this only ends the reading.
Error BackupRecordReader::writingStopped()
{
    return Error{QStringLiteral("the backup's text was not written")};
}

void BackupRecordReader::advance(qint64 records)
{
    const qint64 before = m_done;
    m_done += records;
    // Reports once when a multiple of 512 is crossed, even if a block jumps several: 500 to 2548
    // takes the quotient from 0 to 4. Reaching the total is left to finish().
    if (m_progress && m_done / kBackupProgressEvery != before / kBackupProgressEvery && m_done < m_total)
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
