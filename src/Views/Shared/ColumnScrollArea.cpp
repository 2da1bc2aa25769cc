#include "Views/Shared/ColumnScrollArea.h"

#include <QEvent>
#include <QScrollBar>

ColumnScrollArea::ColumnScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

int ColumnScrollArea::columnMinimumWidth() const
{
    const QWidget* column = widget();
    if (!column)
        return 0;
    // Room for the vertical scroll bar, so that its coming never squeezes the column.
    return column->minimumSizeHint().width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

QSize ColumnScrollArea::minimumSizeHint() const
{
    QSize hint = QScrollArea::minimumSizeHint();
    hint.setWidth(qMax(hint.width(), columnMinimumWidth()));
    return hint;
}

QSize ColumnScrollArea::sizeHint() const
{
    QSize hint = QScrollArea::sizeHint();
    hint.setWidth(qMax(hint.width(), columnMinimumWidth()));
    return hint;
}

bool ColumnScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The column's rows changed their needs (new texts, rows shown or hidden).
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
