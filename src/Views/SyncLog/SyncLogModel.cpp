#include "Views/SyncLog/SyncLogModel.h"

#include "Services/Sync/APISyncService.h"
#include "Views/SyncLog/SyncLogRows.h"

#include <QCoroTask>
#include <QPointer>

#include <algorithm>

// A load runs detached: it outlives a screen closed meanwhile and hands
// its reply back only while the screen's state still exists.
struct SyncLogTasks {
    static QCoro::Task<> load(QPointer<SyncLogModel> model, APISyncService& sync, int page, quint64 load,
                              std::optional<QString> integration, std::optional<QString> deviceType)
    {
        const NetworkResult<SyncLogResponseDTO> result =
            co_await sync.fetchSyncLog(page, SyncLogModel::kPerPage, std::move(integration), std::move(deviceType));
        if (model)
            model->finishPage(page, load, result);
    }
};

const QStringList& SyncLogModel::integrationOptions()
{
    static const QStringList options{QStringLiteral("cloud"), QStringLiteral("google"), QStringLiteral("square"),
                                     QStringLiteral("shopify")};
    return options;
}

const QStringList& SyncLogModel::deviceTypeOptions()
{
    static const QStringList options{QStringLiteral("macOS"), QStringLiteral("Linux"), QStringLiteral("iPad"),
                                     QStringLiteral("web")};
    return options;
}

SyncLogModel::SyncLogModel(APISyncService& sync, QObject* parent)
    : QObject(parent), m_sync(sync), m_rows(new SyncLogRows(this))
{
}

const QList<SyncLogEntryDTO>& SyncLogModel::logs() const
{
    return m_rows->entries();
}

SyncLogModel::Content SyncLogModel::content() const
{
    if (!logs().isEmpty())
        return Content::List;
    if (m_isLoading)
        return Content::Loading;
    return m_errorMessage ? Content::Error : Content::Empty;
}

qint64 SyncLogModel::remainingCount() const
{
    return std::max<qint64>(m_totalCount - m_received, 0);
}

void SyncLogModel::toggleExpanded(const QUuid& id)
{
    const std::optional<QUuid> previous = m_expandedId;
    if (m_expandedId == id)
        m_expandedId.reset();
    else
        m_expandedId = id;
    Q_EMIT expandedChanged(previous);
}

void SyncLogModel::showAll()
{
    m_integrationFilter.reset();
    m_deviceTypeFilter.reset();
    Q_EMIT filtersChanged();
    refresh();
}

void SyncLogModel::toggleIntegration(const QString& integration)
{
    toggleFilter(m_integrationFilter, integration);
}

void SyncLogModel::toggleDeviceType(const QString& deviceType)
{
    toggleFilter(m_deviceTypeFilter, deviceType);
}

void SyncLogModel::toggleFilter(std::optional<QString>& filter, const QString& value)
{
    if (filter == value)
        filter.reset();
    else
        filter = value;
    Q_EMIT filtersChanged();
    refresh();
}

void SyncLogModel::refresh()
{
    m_currentPage = 1;
    m_received = 0;
    m_rows->clear();
    loadPage(1);
}

void SyncLogModel::loadMore()
{
    if (m_isLoading)
        return;
    ++m_currentPage;
    loadPage(m_currentPage);
}

void SyncLogModel::loadPage(int page)
{
    m_isLoading = true;
    m_errorMessage.reset();
    Q_EMIT stateChanged();
    SyncLogTasks::load(this, m_sync, page, ++m_loads, m_integrationFilter, m_deviceTypeFilter);
}

void SyncLogModel::finishPage(int page, quint64 load, const NetworkResult<SyncLogResponseDTO>& result)
{
    if (load != m_loads)
        return;
    if (result) {
        const SyncLogResponseDTO& reply = result.value();
        // A refresh emptied the list when it started; page 1 fills it.
        m_rows->append(reply.logs);
        m_received += reply.logs.size();
        m_totalCount = reply.totalCount;
    } else {
        // Nobody is signed in, or the session has ended: the log is the account's.
        const bool signedOut = result.failure().is(NetworkError::Kind::Unauthorized) && !m_sync.hasSession();
        m_errorMessage = signedOut ? tr("Sign in to see the sync log") : result.failure().description();
        // The next "Load More" asks for the failed page again.
        if (page > 1)
            m_currentPage = page - 1;
    }
    m_isLoading = false;
    m_rows->setFooterShown(!logs().isEmpty() && remainingCount() > 0);
    Q_EMIT stateChanged();
}
