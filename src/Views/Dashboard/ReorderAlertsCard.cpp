#include "Views/Dashboard/ReorderAlertsCard.h"

#include "Theme/AppTheme.h"
#include "Views/Dashboard/CollapsibleHeader.h"
#include "Views/Dashboard/DashboardModel.h"
#include "Views/Dashboard/DashboardRows.h"
#include "Views/Dashboard/ReorderAlertList.h"

#include <QCoreApplication>
#include <QVBoxLayout>

ReorderAlertsCard::ReorderAlertsCard(DashboardModel& model, QWidget* parent)
    : DashboardCard(QStringLiteral("exclamationmark.triangle.fill"),
                    DynamicColor(AppTheme::accent(), AppTheme::accent()),
                    QCoreApplication::translate("DashboardView", "Reorder Alerts"),
                    model.reorderExpanded(), parent)
    , m_model(model)
    , m_rows(new ReorderAlertList(model, body()))
{
    setObjectName(QStringLiteral("reorderAlertsCard"));
    bodyLayout()->addWidget(m_rows);
    connect(header(), &QAbstractButton::clicked, &m_model, &DashboardModel::toggleReorderExpanded);
    connect(&m_model, &DashboardModel::expansionChanged, this, [this] { setExpanded(m_model.reorderExpanded()); });
    connect(&m_model, &DashboardModel::statsChanged, this, &ReorderAlertsCard::refresh);
    connect(&m_model, &DashboardModel::densityChanged, this, &ReorderAlertsCard::refresh);
    connect(&m_model, &DashboardModel::shownRecordsChanged, m_rows, qOverload<>(&QWidget::update));
    refresh();
}

void ReorderAlertsCard::refresh()
{
    const qsizetype count = m_model.reorderAlertCount();
    header()->setCount(DashboardRows::reorderCount(count));
    m_rows->reset(int(count), m_model.comfortableView());
    setVisible(count > 0);
}
