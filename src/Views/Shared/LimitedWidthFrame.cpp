#include "Views/Shared/LimitedWidthFrame.h"

#include <QEvent>

// No layout of its own on purpose: a parent layout asks a widget's layout
// for its height directly, with the whole column's width, and would miss
// the limit.
LimitedWidthFrame::LimitedWidthFrame(int widthLimit, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_widthLimit(widthLimit)
    , m_content(content)
{
    m_content->setParent(this);
    setMaximumWidth(widthLimit);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize LimitedWidthFrame::sizeHint() const
{
    return {m_widthLimit, heightForWidth(m_widthLimit)};
}

// Narrower only when the window is; the height is then asked for that width.
QSize LimitedWidthFrame::minimumSizeHint() const
{
    return {qMin(m_widthLimit, m_content->minimumSizeHint().width()), heightForWidth(m_widthLimit)};
}

int LimitedWidthFrame::heightForWidth(int width) const
{
    const int height = m_content->hasHeightForWidth() ? m_content->heightForWidth(qMin(width, m_widthLimit)) : -1;
    return height >= 0 ? height : m_content->sizeHint().height();
}

bool LimitedWidthFrame::event(QEvent* event)
{
    // The content's size hint changed (a new text, a new language).
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        m_content->setGeometry(rect());
    }
    return QWidget::event(event);
}

void LimitedWidthFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_content->setGeometry(rect());
}
