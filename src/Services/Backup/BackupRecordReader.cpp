#include "Services/Backup/BackupRecordReader.h"

#include "Platform/Store/Value.h"

#include <algorithm>

namespace {

// Often enough for a progress bar, rarely enough to cost nothing.
constexpr qint64 kBackupProgressEvery = 512;

}

BackupRecordReader::BackupRecordReader(ModelContainer& container, Progress progress, BackupFormFeed* feed)
    : m_container(container), m_progress(std::move(progress)), m_feed(feed)
{
}

std::optional<QString> BackupRecordReader::linkOf(const PersistentModel& record, int linkField) const
{
    return m_links.to(record.entity().field(linkField).linkTarget(), optionalFrom<qint64>(record.value(linkField)));
}

void BackupRecordReader::waitForForms()
{
    m_maker.wait();
}

void BackupRecordReader::finish()
{
    m_total = std::max(m_total, m_done);
    if (m_progress)
        m_progress(m_total, m_total);
}

BackupIdMap BackupRecordReader::buildIdMapOfRows(const EntityDescriptor& entity, const ValueRows& rows)
{
    BackupIdMap map;
    map.reserve(rows.size());
    for (qsizetype row = 0; row < rows.size(); ++row)
        map.insert(PersistentIdentifier{&entity, rows.id(row)}, BackupIds::fresh());
    return map;
}

QString BackupRecordReader::ownIdOf(const PersistentModel& record, BackupOwnId ownId) const
{
    switch (ownId) {
    case BackupOwnId::Mapped:
        return m_links.idOf(record.entity(), record.persistentModelID().id).value_or(BackupIds::fresh());
    case BackupOwnId::Fresh:
        return BackupIds::fresh();
    case BackupOwnId::None:
        break;
    }
    return {};
}

void BackupRecordReader::advance(qint64 records)
{
    const qint64 before = m_done;
    m_done += records;
    if (m_progress && m_done / kBackupProgressEvery != before / kBackupProgressEvery && m_done < m_total)
        m_progress(m_done, m_total);
}

void BackupRecordReader::completeOnMaker(const Result<void>& read, const void* list)
{
    if (!read) {
        m_maker.wait();
        return;
    }
    if (m_feed)
        m_maker.post([feed = m_feed, list] { feed->complete(list); });
}

Result<void> runBackupSteps(std::initializer_list<std::function<Result<void>()>> steps)
{
    for (const auto& step : steps) {
        if (Result<void> done = step(); !done)
            return done;
    }
    return {};
}
