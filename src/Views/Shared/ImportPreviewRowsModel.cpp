#include "Views/Shared/ImportPreviewRowsModel.h"

#include "Views/Shared/ImportPreviewModel.h"
#include "Views/Shared/ImportPreviewRowLayout.h"

#include <algorithm>

ImportPreviewRowsModel::ImportPreviewRowsModel(ImportPreviewModel& preview, QObject* parent)
    : QAbstractListModel(parent)
    , m_preview(preview)
{
    const QList<ImportPreviewItem>& items = preview.items();
    m_heights.reserve(size_t(items.size()));
    for (const ImportPreviewItem& item : items)
        m_heights.push_back(ImportPreviewRowLayout::height(item));

    connect(&preview, &ImportPreviewModel::filterChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&preview, &ImportPreviewModel::itemEdited, this, &ImportPreviewRowsModel::redrawItem);
    connect(&preview, &ImportPreviewModel::shownItemsEdited, this, &ImportPreviewRowsModel::redrawAll);
}

int ImportPreviewRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_preview.filteredIndices().size());
}

QVariant ImportPreviewRowsModel::data(const QModelIndex& index, int role) const
{
    const QList<int>& shown = m_preview.filteredIndices();
    if (!index.isValid() || index.row() >= shown.size())
        return {};
    const int itemIndex = shown.at(index.row());
    switch (role) {
    case ItemIndexRole:
        return itemIndex;
    case HeightRole:
        return m_heights[size_t(itemIndex)];
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_preview.items().at(itemIndex).name;
    default:
        return {};
    }
}

QModelIndex ImportPreviewRowsModel::indexOfItem(int itemIndex) const
{
    // Shown positions ascend, so the item's row is found by halving.
    const QList<int>& shown = m_preview.filteredIndices();
    const auto found = std::lower_bound(shown.cbegin(), shown.cend(), itemIndex);
    if (found == shown.cend() || *found != itemIndex)
        return {};
    return index(int(found - shown.cbegin()));
}

void ImportPreviewRowsModel::redrawItem(int itemIndex)
{
    const QModelIndex row = indexOfItem(itemIndex);
    if (row.isValid())
        Q_EMIT dataChanged(row, row);
}

void ImportPreviewRowsModel::redrawAll()
{
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}
