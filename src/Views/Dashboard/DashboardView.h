#pragma once

#include "Views/Dashboard/DashboardModel.h"

#include <QList>
#include <QWidget>

class ActiveProductionOrdersCard;
class DashboardSearchSection;
class DensitySwitch;
class PageHeader;
class QScrollArea;
class RecentWorkOrdersCard;
class ReorderAlertsCard;
class StatCardView;
class StatGridLayout;

// The Dashboard area, the first screen after start-up, in one scrolling
// column: the title with the density switch, the search, the four metric
// cards, then the items to reorder, the active production orders and the
// newest work orders. The router builds it anew on every visit, which computes the
// figures afresh; only the four stored choices outlive it.
class DashboardView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMargin = 24;
    static constexpr int kSpacing = 24;

    DashboardView(ModelContext& context, DestinationSelection& selectedDestination, DashboardServices services = {},
                  QWidget* parent = nullptr);

    DashboardModel& model() const { return *m_model; }
    QString title() const;
    DensitySwitch* densitySwitch() const { return m_densitySwitch; }
    DashboardSearchSection* searchSection() const { return m_search; }
    const QList<StatCardView*>& statCards() const { return m_statCards; }
    StatGridLayout* statGrid() const { return m_statGrid; }
    ReorderAlertsCard* reorderAlertsCard() const { return m_reorderCard; }
    ActiveProductionOrdersCard* activeProductionOrdersCard() const { return m_productionCard; }
    RecentWorkOrdersCard* recentWorkOrdersCard() const { return m_workOrdersCard; }
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showStats();
    void showDensity();

    DashboardModel* m_model;
    QScrollArea* m_scroll;
    PageHeader* m_header;
    DensitySwitch* m_densitySwitch;
    DashboardSearchSection* m_search;
    StatGridLayout* m_statGrid;
    QList<StatCardView*> m_statCards;
    ReorderAlertsCard* m_reorderCard;
    ActiveProductionOrdersCard* m_productionCard;
    RecentWorkOrdersCard* m_workOrdersCard;
};
