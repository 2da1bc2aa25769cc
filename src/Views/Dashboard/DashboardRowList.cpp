#include "Views/Dashboard/DashboardRowList.h"

#include "Theme/AppTheme.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

DashboardRowList::DashboardRowList(bool clickable, QWidget* parent)
    : QWidget(parent)
    , m_clickable(clickable)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(clickable);
}

void DashboardRowList::reset(int rowCount, bool comfortable)
{
    m_rowCount = rowCount;
    m_comfortable = comfortable;
    setFixedHeight(totalHeight());
    updateGeometry();
    update();
}

int DashboardRowList::totalHeight() const
{
    return m_rowCount == 0 ? 0 : m_rowCount * pitch() - 2 * kRowSpacing - 1;
}

QRect DashboardRowList::rowRect(int row) const
{
    return {0, row * pitch(), width(), rowHeight()};
}

int DashboardRowList::rowAt(const QPoint& point) const
{
    if (point.y() < 0 || point.x() < 0 || point.x() >= width())
        return -1;
    const int row = point.y() / pitch();
    return row < m_rowCount && rowRect(row).contains(point) ? row : -1;
}

QSize DashboardRowList::sizeHint() const
{
    return {0, totalHeight()};
}

QSize DashboardRowList::minimumSizeHint() const
{
    return sizeHint();
}

void DashboardRowList::paintEvent(QPaintEvent* event)
{
    m_paintedRows = 0;
    if (m_rowCount == 0)
        return;
    QPainter painter(this);
    const QRect exposed = event->rect();
    const int first = std::max(0, exposed.top() / pitch());
    const int last = std::min(m_rowCount - 1, exposed.bottom() / pitch());
    const QColor divider = AppTheme::border().resolved(*this);
    for (int row = first; row <= last; ++row) {
        const QRect whole = rowRect(row);
        paintRow(painter, whole.adjusted(0, inset(), 0, -inset()), row);
        ++m_paintedRows;
        if (row + 1 < m_rowCount)
            painter.fillRect(QRect(0, whole.bottom() + 1 + kRowSpacing, width(), 1), divider);
    }
}

void DashboardRowList::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!m_clickable)
        return;
    if (rowAt(event->position().toPoint()) >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void DashboardRowList::leaveEvent(QEvent* event)
{
    unsetCursor();
    QWidget::leaveEvent(event);
}

void DashboardRowList::changeEvent(QEvent* event)
{
    // Rows read their texts when drawn: a new language needs only a redraw.
    if (event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}

void DashboardRowList::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (!m_clickable || event->button() != Qt::LeftButton)
        return;
    const int row = rowAt(event->position().toPoint());
    if (row >= 0)
        Q_EMIT rowClicked(row);
}
