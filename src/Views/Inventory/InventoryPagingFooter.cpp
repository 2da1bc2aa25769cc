/*
 * Draws the strip with the paging text and two buttons, and leaves the paging itself to its owner.
 * Clicks are passed on as the footer's own signals, and the owner supplies the finished text
 * through setText and decides when the strip is visible.
 */
#include "Views/Inventory/InventoryPagingFooter.h"

#include "Theme/AppTheme.h"
#include "Theme/ThemedText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

InventoryPagingFooter::InventoryPagingFooter(QWidget* parent)
    : QWidget(parent)
    , m_text(new QLabel(this))
    , m_loadMore(new QPushButton(this))
    , m_showAll(new QPushButton(this))
{
    setObjectName(QStringLiteral("inventoryPagingFooter"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 5, 12, 4);
    m_text->setFont(AppTheme::monoCaption());
    ThemedText::apply(m_text, ThemedText::Level::Tertiary);
    for (QPushButton* button : {m_loadMore, m_showAll}) {
        QFont small = button->font();
        // The size is scaled from the button's own font, so a 20 point font becomes 17 points.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        button->setFont(small);
    }
    row->addWidget(m_text);
    row->addWidget(m_loadMore);
    row->addWidget(m_showAll);
    row->addStretch();
    connect(m_loadMore, &QPushButton::clicked, this, &InventoryPagingFooter::loadMoreClicked);
    connect(m_showAll, &QPushButton::clicked, this, &InventoryPagingFooter::showAllClicked);
    retranslate();
}

void InventoryPagingFooter::setText(const QString& text)
{
    m_text->setText(text);
}

QString InventoryPagingFooter::text() const
{
    return m_text->text();
}

void InventoryPagingFooter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::surfaceElevated().resolved(*this));
    painter.setPen(AppTheme::border().resolved(*this));
    // The border line lies on the top pixel row, so it has to be drawn after the fill.
    painter.drawLine(rect().topLeft(), rect().topRight());
}

void InventoryPagingFooter::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Only the button labels are set here; the owner must send the paging text again after a language
// change.
void InventoryPagingFooter::retranslate()
{
    m_loadMore->setText(tr("Load More"));
    m_showAll->setText(tr("Show All"));
}
