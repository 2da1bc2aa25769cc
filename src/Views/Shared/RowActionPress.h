#pragma once

#include <QPersistentModelIndex>
#include <QPoint>
#include <QRect>
#include <QString>

class QAbstractItemView;

// An action button drawn in a row of an item view (a row's pencil, eye or
// trash) acts on release, and only when the release lands on the same
// button of the same row, with the row still where it was pressed. A press
// that selects a row can bring a bar that moves the view down by a row or
// more: the release would otherwise land on the neighbour's button and act
// on the wrong record.
class RowActionPress {
public:
    // A press at `point` (the view's viewport coordinates) on `action` of the
    // row under it; an empty action forgets any earlier press.
    void press(const QAbstractItemView& view, const QPoint& point, const QString& action);
    // The row whose `action` the release at `point` runs: invalid unless it
    // is the one pressed, on the same action, and neither row nor view moved.
    // Forgets the press either way.
    QModelIndex release(const QAbstractItemView& view, const QPoint& point, const QString& action);

private:
    QPersistentModelIndex m_index;
    QString m_action;
    QPoint m_viewportOrigin;
    QRect m_cell;
};
