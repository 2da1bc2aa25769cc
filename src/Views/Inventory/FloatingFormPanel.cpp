/*
 * Fills the shared floating panel with a title bar and a caller's widget, which gets all the
 * height below the bar. Dragging, placing and closing stay with the base class.
 */
#include "Views/Inventory/FloatingFormPanel.h"

#include "Theme/AppTheme.h"
#include "Views/Shared/ThemedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

FloatingFormPanel::FloatingFormPanel(QWidget* content, std::function<void()> onClose, QWidget* host)
    : FloatingPanel(kCardSize, 6, std::move(onClose), host)
    , m_content(content)
{
    setObjectName(QStringLiteral("floatingFormPanel"));
    QHBoxLayout* bar = titleBarLayout();
    bar->addWidget(makeDragHandle());
    bar->addStretch();
    m_hint = ThemedLabel::make(tr("Drag to move"), AppTheme::caption2Adaptive(), ThemedText::Level::Tertiary, titleBar());
    bar->addWidget(m_hint);
    bar->addStretch();
    bar->addWidget(makeCloseButton());
    m_content->setParent(card());
    cardLayout()->addWidget(m_content, 1);
}

void FloatingFormPanel::changeEvent(QEvent* event)
{
    // The hint is set once in the constructor, so a language switched at run time has to be
    // applied here.
    if (event->type() == QEvent::LanguageChange)
        m_hint->setText(tr("Drag to move"));
    FloatingPanel::changeEvent(event);
}
