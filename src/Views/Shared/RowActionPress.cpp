#include "Views/Shared/RowActionPress.h"

#include <QAbstractItemView>

void RowActionPress::press(const QAbstractItemView& view, const QPoint& point, const QString& action)
{
    const QModelIndex index = action.isEmpty() ? QModelIndex() : view.indexAt(point);
    m_index = index;
    m_action = index.isValid() ? action : QString();
    m_viewportOrigin = view.viewport()->mapToGlobal(QPoint(0, 0));
    m_cell = index.isValid() ? view.visualRect(index) : QRect();
}

QModelIndex RowActionPress::release(const QAbstractItemView& view, const QPoint& point, const QString& action)
{
    const QPersistentModelIndex pressed = m_index;
    const QString pressedAction = m_action;
    m_index = QPersistentModelIndex();
    m_action.clear();
    if (!pressed.isValid() || action.isEmpty() || action != pressedAction)
        return {};
    const QModelIndex released = view.indexAt(point);
    const bool sameRow = released.isValid() && released.row() == pressed.row()
        && released.column() == pressed.column() && released.model() == pressed.model();
    const bool stayed = view.viewport()->mapToGlobal(QPoint(0, 0)) == m_viewportOrigin
        && view.visualRect(pressed) == m_cell;
    return sameRow && stayed ? QModelIndex(pressed) : QModelIndex();
}
