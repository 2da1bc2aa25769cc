/*
 * Holds the remote items twice over: m_rows has every item of the last finished load, and
 * m_filtered has the positions in m_rows that match the search. Views count in m_filtered, while
 * setExcluded() and the stored flags count in m_rows, so a view's row is translated on the way in
 * and out. open() starts a load that ends in finishLoad(), the edits then change only the flags in
 * memory, and save() sends the excluded rows to the service. Listeners hear of changes through
 * stateChanged(), emitted once the fields agree again.
 */
#include "Views/Settings/Integrations/ImportSelectionModel.h"

#include "Services/Integrations/IntegrationService.h"
#include "Views/Shared/ToastManager.h"

#include <QPointer>
#include <QSet>

#include <QCoroTask>

// Two loads may overlap (the sheet reopened meanwhile): the one that ends
// last gives the rows.
struct ImportSelectionTasks {
    // The model may be destroyed while the fetch is awaited, so it is held by QPointer and tested
    // again afterwards. The provider is taken by value because the coroutine outlives the caller's
    // argument; the service is only a reference and must outlive the load.
    static QCoro::Task<> load(QPointer<ImportSelectionModel> model, IntegrationService& integrations, QString provider)
    {
        const QList<ExclusionDTO> stored = integrations.getExclusions(provider);
        const std::optional<QList<ExclusionDTO>> listed = co_await integrations.fetchAllRemoteItems(provider);
        if (model)
            model->finishLoad(stored, listed);
    }
};

ImportSelectionModel::ImportSelectionModel(QString provider, IntegrationService& integrations, ToastManager& toasts,
                                           QObject* parent)
    : QAbstractListModel(parent), m_provider(std::move(provider)), m_integrations(integrations), m_toasts(toasts)
{
}

int ImportSelectionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_filtered.size());
}

QVariant ImportSelectionModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // With m_filtered = {2, 5}, view row 1 is m_rows[5].
    const Row& row = m_rows[m_filtered[index.row()]];
    switch (role) {
    case Qt::DisplayRole:
        return row.isExcluded ? row.name + u'\n' + tr("Not imported") : row.name;
    case Qt::CheckStateRole:
        return row.isExcluded ? Qt::Unchecked : Qt::Checked;
    case Qt::AccessibleTextRole:
        return row.name;
    case ExcludedRole:
        return row.isExcluded;
    default:
        return {};
    }
}

bool ImportSelectionModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    // The check mark means "included", so the flag is its opposite: any value but Qt::Checked
    // excludes the row.
    setExcluded(m_filtered[index.row()], value.value<Qt::CheckState>() != Qt::Checked);
    return true;
}

Qt::ItemFlags ImportSelectionModel::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}

void ImportSelectionModel::open()
{
    // Set before the load starts: a QCoro task runs at once up to its first suspension, so a fetch
    // that is already done would call finishLoad() inside this call, and setting the flag later
    // would leave it stuck.
    m_loading = true;
    m_showing = true;
    Q_EMIT stateChanged();
    ImportSelectionTasks::load(this, m_integrations, m_provider);
}

void ImportSelectionModel::finishLoad(const QList<ExclusionDTO>& stored, const std::optional<QList<ExclusionDTO>>& listed)
{
    QSet<QString> excluded;
    for (const ExclusionDTO& exclusion : stored)
        excluded.insert(exclusion.externalId);
    // Rows and filter change together inside one reset, so views never see positions that point
    // into the old rows. The search text survives a reload and is applied to the new rows.
    beginResetModel();
    m_rows.clear();
    for (const ExclusionDTO& item : listed.value_or(QList<ExclusionDTO>())) {
        // An item without a name is shown, and searched, by its id.
        m_rows.append({item.externalId, item.name.value_or(item.externalId), excluded.contains(item.externalId)});
    }
    m_listingFailed = !listed.has_value();
    m_loading = false;
    refilter();
    endResetModel();
    Q_EMIT stateChanged();
}

void ImportSelectionModel::cancel()
{
    m_showing = false;
    Q_EMIT stateChanged();
}

bool ImportSelectionModel::canSave() const
{
    return !m_loading && !m_listingFailed;
}

// Stored ids no longer listed drop out: the list is replaced whole.
void ImportSelectionModel::save()
{
    if (!canSave())
        return;
    QList<ExclusionDTO> exclusions;
    for (const Row& row : std::as_const(m_rows)) {
        if (row.isExcluded)
            exclusions.append({row.id, row.name});
    }
    m_integrations.updateExclusions(m_provider, exclusions);
    m_showing = false;
    Q_EMIT stateChanged();
    m_toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Import selection updated")),
                  QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
}

ImportSelectionModel::State ImportSelectionModel::state() const
{
    // Loading is tested first because m_listingFailed keeps the last load's outcome until the next
    // one finishes. A search without matches still gives Rows, since m_rows is what counts.
    if (m_loading)
        return State::Loading;
    if (m_listingFailed)
        return State::ListingFailed;
    return m_rows.isEmpty() ? State::NoItems : State::Rows;
}

int ImportSelectionModel::includedCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row& row) { return !row.isExcluded; }));
}

void ImportSelectionModel::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    beginResetModel();
    refilter();
    endResetModel();
    Q_EMIT stateChanged();
}

void ImportSelectionModel::refilter()
{
    m_filtered.clear();
    const QString wanted = m_search.toLower();
    for (int row = 0; row < m_rows.size(); ++row) {
        if (wanted.isEmpty() || m_rows[row].name.toLower().contains(wanted))
            m_filtered.append(row);
    }
}

void ImportSelectionModel::selectAll()
{
    setAllExcluded(false);
}

void ImportSelectionModel::deselectAll()
{
    setAllExcluded(true);
}

void ImportSelectionModel::setAllExcluded(bool excluded)
{
    for (Row& row : m_rows)
        row.isExcluded = excluded;
    // Only shown rows have an index to report, though hidden ones change too. Three shown rows
    // give the range 0 to 2; with none, there is no valid range.
    if (!m_filtered.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_filtered.size()) - 1));
    Q_EMIT stateChanged();
}

void ImportSelectionModel::setExcluded(int row, bool excluded)
{
    if (row < 0 || row >= m_rows.size() || m_rows[row].isExcluded == excluded)
        return;
    m_rows[row].isExcluded = excluded;
    // Translates back to the view's row: with m_filtered = {2, 5, 9}, row 5 is shown at 1. A
    // hidden row gives -1 and reports no dataChanged, but the counts still need stateChanged().
    const int shown = int(m_filtered.indexOf(row));
    if (shown >= 0)
        Q_EMIT dataChanged(index(shown), index(shown));
    Q_EMIT stateChanged();
}
