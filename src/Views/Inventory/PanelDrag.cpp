#include "Views/Inventory/PanelDrag.h"

#include <QLineF>

void PanelDrag::press(const QPointF& globalPoint)
{
    m_pressedAt = globalPoint;
    m_dragStart.reset();
}

bool PanelDrag::move(const QPointF& globalPoint)
{
    if (!m_pressedAt)
        return false;
    if (!m_dragStart) {
        if (QLineF(*m_pressedAt, globalPoint).length() < kMinimumDistance)
            return false;
        m_dragStart = *m_pressedAt - m_position;
    }
    const QPointF next = globalPoint - *m_dragStart;
    if (next == m_position)
        return false;
    m_position = next;
    return true;
}

void PanelDrag::release()
{
    m_pressedAt.reset();
    m_dragStart.reset();
}
