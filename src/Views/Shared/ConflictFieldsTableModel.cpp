/*
 * Presents one conflict as a table with a row per conflicting field: its title, the local value
 * and the server value. setConflict() replaces the conflict and its field list together, and
 * data() formats each cell on request through text(), so no shown text is stored here. Without a
 * conflict the list is empty and the table has no rows.
 */
#include "Views/Shared/ConflictFieldsTableModel.h"

#include "Theme/AppTheme.h"
#include "Views/Shared/ConflictResolutionModel.h"

#include <QBrush>

namespace {

constexpr qreal kConflictFieldPoints = 11;
constexpr qreal kConflictColumnTitlePoints = 10;

}

QFont ConflictFieldsTableModel::fieldFont()
{
    return AppTheme::fontOfSize(kConflictFieldPoints, QFont::Normal, true);
}

void ConflictFieldsTableModel::setConflict(const std::optional<SyncConflictDetail>& conflict)
{
    // The reset makes views drop their old indexes while the conflict and the rows derived from it
    // change together.
    beginResetModel();
    m_conflict = conflict;
    m_fields = conflict ? conflict->conflictingFields() : QStringList();
    endResetModel();
}

int ConflictFieldsTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_fields.size());
}

int ConflictFieldsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The row must be in range, which data() checks beforehand. Rows exist only while a conflict is
// set, so m_conflict can be dereferenced here.
QString ConflictFieldsTableModel::text(int row, int column) const
{
    const QString& key = m_fields.at(row);
    switch (column) {
    case Field:
        return ConflictResolutionModel::fieldTitle(m_conflict->entity, key);
    case Local:
        return ConflictResolutionModel::shownValue(*m_conflict, m_conflict->localData, key);
    // Every column other than Field and Local reads the server's side.
    default:
        return ConflictResolutionModel::shownValue(*m_conflict, m_conflict->serverData, key);
    }
}

QVariant ConflictFieldsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_fields.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::ForegroundRole:
        if (index.column() == Local)
            return QBrush(AppTheme::accent());
        if (index.column() == Server)
            return QBrush(AppTheme::info());
        return QBrush(AppTheme::textSecondary().current());
    case Qt::FontRole:
        return fieldFont();
    default:
        return {};
    }
}

QVariant ConflictFieldsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        switch (section) {
        case Field:
            return tr("Field");
        case Local:
            return tr("Local");
        default:
            return tr("Server");
        }
    case Qt::ForegroundRole:
        return QBrush(AppTheme::textTertiary().current());
    case Qt::FontRole:
        return AppTheme::fontOfSize(kConflictColumnTitlePoints, QFont::Bold, true);
    case Qt::TextAlignmentRole:
        // AlignLeading follows the layout direction, so titles move to the right in a
        // right-to-left language.
        return QVariant::fromValue(Qt::AlignLeading | Qt::AlignVCenter);
    default:
        return {};
    }
}
