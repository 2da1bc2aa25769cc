#include "Views/Dashboard/DashboardView.h"

#include "Theme/AppTheme.h"
#include "Views/Dashboard/ActiveProductionOrdersCard.h"
#include "Views/Dashboard/DashboardSearchIndex.h"
#include "Views/Dashboard/DashboardSearchSection.h"
#include "Views/Dashboard/DensitySwitch.h"
#include "Views/Dashboard/RecentWorkOrdersCard.h"
#include "Views/Dashboard/ReorderAlertsCard.h"
#include "Views/Dashboard/StatCardView.h"
#include "Views/Dashboard/StatGridLayout.h"
#include "Views/Navigation/SidebarDestination.h"
#include "Views/Shared/PageHeader.h"
#include "Views/Shared/ScrollingPage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

DashboardView::DashboardView(ModelContext& context, DestinationSelection& selectedDestination,
                             DashboardServices services, QWidget* parent)
    : QWidget(parent)
    , m_model(new DashboardModel(context, selectedDestination, services, this))
{
    setObjectName(QStringLiteral("dashboard"));
    auto* content = new QWidget(this);
    m_scroll = ScrollingPage::wrap(this, content);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The screen draws the background under everything that scrolls.
    m_scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    m_header = new PageHeader(SidebarDestinations::title(SidebarDestination::Dashboard), context, content);
    m_densitySwitch = new DensitySwitch(content);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(m_header);
    titleRow->addStretch(1);
    titleRow->addWidget(m_densitySwitch, 0, Qt::AlignVCenter);

    m_search = new DashboardSearchSection(*m_model, content);

    auto* grid = new QWidget(content);
    grid->setObjectName(QStringLiteral("dashboardStatGrid"));
    m_statGrid = new StatGridLayout(grid);
    for (const DashboardModel::StatCard& card : m_model->statCards()) {
        auto* view = new StatCardView(card.title, card.value, card.icon, card.valueColor, card.iconColor, grid);
        m_statGrid->addWidget(view);
        m_statCards.append(view);
    }

    m_reorderCard = new ReorderAlertsCard(*m_model, content);
    m_productionCard = new ActiveProductionOrdersCard(*m_model, content);
    m_workOrdersCard = new RecentWorkOrdersCard(*m_model, content);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kSpacing);
    column->addLayout(titleRow);
    column->addWidget(m_search);
    column->addWidget(grid);
    column->addWidget(m_reorderCard);
    column->addWidget(m_productionCard);
    column->addWidget(m_workOrdersCard);
    column->addStretch(1);

    connect(m_densitySwitch, &QAbstractButton::clicked, m_model, &DashboardModel::toggleComfortableView);
    connect(m_model, &DashboardModel::densityChanged, this, &DashboardView::showDensity);
    connect(m_model, &DashboardModel::statsChanged, this, &DashboardView::showStats);
    showDensity();
}

QString DashboardView::title() const
{
    return m_header->title();
}

void DashboardView::showStats()
{
    const QList<DashboardModel::StatCard> cards = m_model->statCards();
    for (qsizetype i = 0; i < cards.size() && i < m_statCards.size(); ++i) {
        const DashboardModel::StatCard& card = cards.at(i);
        m_statCards.at(i)->setContent(card.title, card.value, card.icon, card.valueColor, card.iconColor);
    }
}

void DashboardView::showDensity()
{
    const bool comfortable = m_model->comfortableView();
    m_densitySwitch->setComfortable(comfortable);
    m_statGrid->setComfortable(comfortable);
}

void DashboardView::changeEvent(QEvent* event)
{
    // The amount is written as the new language writes money.
    if (event->type() == QEvent::LanguageChange)
        showStats();
    QWidget::changeEvent(event);
}

void DashboardView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), AppTheme::background().resolved(*this));
    // The search index is read in slices after the first frame, never during it.
    m_model->searchIndex().startBuilding();
}
