#pragma once

#include "Services/Integrations/Records/ExclusionDTO.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <optional>

class IntegrationService;
class ToastManager;

// The import selection of one provider: every remote item with whether
// imports offer it unticked, edited in a sheet and stored as the provider's
// exclusion list only by save(). The list shows the rows whose name holds
// the search text, letter case aside (the text is not trimmed); a row's
// check state is "included". A catalog can hold thousands of items.
//
// A listing that failed is told from an empty catalog: saving then, or
// while the listing loads, would replace the stored list with one the user
// never chose, so save() is refused in both states.
class ImportSelectionModel : public QAbstractListModel {
    Q_OBJECT

public:
    // One remote item of the sheet.
    struct Row {
        QString id;
        QString name;
        bool isExcluded = false;
    };
    enum Roles { ExcludedRole = Qt::UserRole + 1 };
    // What the sheet's body shows.
    enum class State { Loading, ListingFailed, NoItems, Rows };

    ImportSelectionModel(QString provider, IntegrationService& integrations, ToastManager& toasts,
                         QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool isShowing() const { return m_showing; }
    // "Manage": a new load, and the sheet at once.
    void open();
    // Closes the sheet; nothing is stored, the edits stay until the next load.
    void cancel();
    bool canSave() const;
    // Stores the excluded rows in row order, closes the sheet and says so.
    void save();

    State state() const;
    bool isLoading() const { return m_loading; }
    const QList<Row>& rows() const { return m_rows; }
    int includedCount() const;
    const QString& search() const { return m_search; }
    void setSearch(const QString& search);
    // The positions in rows() that the search finds, ascending.
    const QList<int>& filteredIndices() const { return m_filtered; }
    // Every row, the ones the search hides included.
    void selectAll();
    void deselectAll();
    void setExcluded(int row, bool excluded);

Q_SIGNALS:
    void stateChanged();

private:
    friend struct ImportSelectionTasks;

    void finishLoad(const QList<ExclusionDTO>& stored, const std::optional<QList<ExclusionDTO>>& listed);
    void setAllExcluded(bool excluded);
    void refilter();

    QString m_provider;
    IntegrationService& m_integrations;
    ToastManager& m_toasts;
    bool m_showing = false;
    bool m_loading = false;
    bool m_listingFailed = false;
    QList<Row> m_rows;
    QString m_search;
    QList<int> m_filtered;
};
