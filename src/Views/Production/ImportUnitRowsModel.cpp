/*
 * Maps list rows to unit positions through a filtered index list: with indices 0, 3 and 5, row 1
 * stands for unit 3. The list is the one thing stored; serials and customer flags are read from
 * the preview at each call. After a change in the preview, refresh must run before the view can
 * learn of it.
 */
#include "Views/Production/ImportUnitRowsModel.h"

#include "Views/Production/ImportUnitRowDelegate.h"
#include "Views/Production/ProductionImportPreviewModel.h"

ImportUnitRowsModel::ImportUnitRowsModel(ProductionImportPreviewModel& preview, int groupIdx, QObject* parent)
    : QAbstractListModel(parent)
    , m_preview(preview)
    , m_groupIdx(groupIdx)
{
    m_indices = m_preview.filteredIndices(m_groupIdx);
}

void ImportUnitRowsModel::refresh()
{
    QList<int> indices = m_preview.filteredIndices(m_groupIdx);
    // A reset makes the view drop its current index, so it is kept for a real change of rows.
    // Otherwise dataChanged redraws them and the keyboard position survives.
    if (indices != m_indices) {
        beginResetModel();
        m_indices = std::move(indices);
        endResetModel();
        return;
    }
    if (!m_indices.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_indices.size()) - 1));
}

int ImportUnitRowsModel::contentHeight() const
{
    int height = 0;
    for (int unitIdx : m_indices)
        height += ImportUnitRowDelegate::rowHeight(hasCustomerRow(unitIdx));
    return height;
}

int ImportUnitRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_indices.size());
}

QVariant ImportUnitRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_indices.size())
        return {};
    const int unitIdx = m_indices[index.row()];
    const auto& groups = m_preview.groups();
    // The groups may have shrunk since the last refresh, so stored positions are checked before
    // use.
    if (m_groupIdx >= groups.size() || unitIdx >= groups[m_groupIdx].units.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return groups[m_groupIdx].units[unitIdx].serialNumber;
    case UnitIndexRole:
        return unitIdx;
    case HasCustomerRowRole:
        return hasCustomerRow(unitIdx);
    default:
        return {};
    }
}

bool ImportUnitRowsModel::hasCustomerRow(int unitIdx) const
{
    const auto& groups = m_preview.groups();
    if (m_groupIdx >= groups.size() || unitIdx >= groups[m_groupIdx].units.size())
        return false;
    return ProductionImportPreviewModel::hasCustomerRow(groups[m_groupIdx].units[unitIdx]);
}
