#pragma once

#include "Services/NetworkError.h"
#include "Services/Sync/Wire/SyncLogResponseDTO.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

class APISyncService;
class SyncLogRows;

// What the sync log screen knows and does, without widgets: the backend's
// log read fifty entries a page, narrowed by integration and device type,
// with the one entry whose details are open. Loads may overlap, since the
// filters stay usable during one: only the reply of the newest load is
// applied, so a filter's list never mixes with the one it replaced. A
// further page that fails leaves the next "Load More" to ask for it again.
class SyncLogModel : public QObject {
    Q_OBJECT

public:
    static constexpr int kPerPage = 50;

    // The values sent as filters, in the order of the pills.
    static const QStringList& integrationOptions();
    // This machine reports "Linux", so its own runs can be picked out too.
    static const QStringList& deviceTypeOptions();

    enum class Content { Loading, Error, Empty, List };

    explicit SyncLogModel(APISyncService& sync, QObject* parent = nullptr);

    SyncLogRows& rows() const { return *m_rows; }
    const QList<SyncLogEntryDTO>& logs() const;
    qint64 totalCount() const { return m_totalCount; }
    // The page last asked for and not failed, counted from 1.
    int currentPage() const { return m_currentPage; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    Content content() const;
    // Entries the server holds beyond those received; "Load More" is
    // offered while above 0. Counted on what arrived, so an entry dropped
    // as listed already does not keep the button for good.
    qint64 remainingCount() const;

    const std::optional<QUuid>& expandedId() const { return m_expandedId; }
    // Opens the entry's details, closing any other, or closes them when open.
    void toggleExpanded(const QUuid& id);

    const std::optional<QString>& integrationFilter() const { return m_integrationFilter; }
    const std::optional<QString>& deviceTypeFilter() const { return m_deviceTypeFilter; }
    // Each filter change starts again from page 1.
    void showAll();
    void toggleIntegration(const QString& integration);
    void toggleDeviceType(const QString& deviceType);

    // Empties the list at once and loads page 1.
    void refresh();
    // The page after the last one received; ignored while a load runs.
    void loadMore();

Q_SIGNALS:
    // Loading, the error or the counts changed.
    void stateChanged();
    void filtersChanged();
    // From `previous` to the entry now open; either may be none.
    void expandedChanged(const std::optional<QUuid>& previous);

private:
    friend struct SyncLogTasks;

    // The other filter stays as it is.
    void toggleFilter(std::optional<QString>& filter, const QString& value);
    void loadPage(int page);
    void finishPage(int page, quint64 load, const NetworkResult<SyncLogResponseDTO>& result);

    APISyncService& m_sync;
    SyncLogRows* m_rows;
    qint64 m_totalCount = 0;
    qint64 m_received = 0;
    int m_currentPage = 1;
    bool m_isLoading = false;
    std::optional<QString> m_errorMessage;
    std::optional<QUuid> m_expandedId;
    std::optional<QString> m_integrationFilter;
    std::optional<QString> m_deviceTypeFilter;
    // Counts the loads started; a reply is applied only for the newest.
    quint64 m_loads = 0;
};
