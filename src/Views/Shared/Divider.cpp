/*
 * Fixes the height at one pixel plus the vertical insets: 8 above and 8 below give 17, and
 * painting fills only the row between them.
 */
#include "Views/Shared/Divider.h"

#include "Theme/AppTheme.h"

#include <QPainter>

Divider::Divider(QWidget* parent, QMargins insets)
    : QWidget(parent)
    , m_insets(insets)
{
    setFixedHeight(1 + insets.top() + insets.bottom());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Divider::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect().marginsRemoved(m_insets), AppTheme::border().resolved(*this));
}
