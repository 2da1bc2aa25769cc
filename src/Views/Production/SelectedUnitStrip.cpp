/*
 * Switches between two panels that both exist for the strip's whole life, so a change of selection
 * builds nothing. selectionChanged runs refresh, which picks the page, and the page on top in turn
 * decides the backdrop that paintEvent draws.
 */
#include "Views/Production/SelectedUnitStrip.h"

#include "Theme/AppTheme.h"
#include "Views/Production/BulkEditPanel.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/SingleUnitPanel.h"

#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

constexpr qreal kBulkTintOpacity = 0.05;

}

SelectedUnitStrip::SelectedUnitStrip(ProductionScreenModel& screen, QWidget* parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_stack(new QStackedLayout)
    , m_single(new SingleUnitPanel(screen, this))
    , m_bulk(new BulkEditPanel(screen, this))
{
    setObjectName(QStringLiteral("selectedUnitStrip"));
    setMinimumHeight(kHeight);
    m_stack->addWidget(m_single);
    m_stack->addWidget(m_bulk);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    // The stack was created without a parent; adding it here hands it to the outer layout, whose
    // margins then surround either panel.
    layout->addLayout(m_stack);
    connect(&m_screen, &ProductionScreenModel::selectionChanged, this, &SelectedUnitStrip::refresh);
    refresh();
}

void SelectedUnitStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_stack->currentWidget() == m_bulk) {
        QColor tint = AppTheme::accent();
        tint.setAlphaF(kBulkTintOpacity);
        painter.fillRect(rect(), tint);
    } else {
        painter.fillRect(rect(), AppTheme::surface().resolved(*this));
    }
}

void SelectedUnitStrip::refresh()
{
    // The cast gives both branches the common type QWidget*, as neither panel class converts to
    // the other.
    m_stack->setCurrentWidget(m_screen.selectedUnits().isEmpty() ? static_cast<QWidget*>(m_single) : m_bulk);
    // The backdrop depends on the current page, so the strip itself must be repainted too.
    update();
}
