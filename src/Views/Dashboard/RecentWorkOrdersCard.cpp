#include "Views/Dashboard/RecentWorkOrdersCard.h"

#include "Theme/AppTheme.h"
#include "Views/Dashboard/CollapsibleHeader.h"
#include "Views/Dashboard/DashboardModel.h"
#include "Views/Dashboard/RecentWorkOrderRow.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kEmptyMessagePadding = 24;

}

RecentWorkOrdersCard::RecentWorkOrdersCard(DashboardModel& model, QWidget* parent)
    : DashboardCard(QStringLiteral("wrench.and.screwdriver.fill"), DynamicColor(AppTheme::info(), AppTheme::info()),
                    QCoreApplication::translate("DashboardView", "Recent Work Orders"), model.workOrdersExpanded(),
                    parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("recentWorkOrdersCard"));
    connect(header(), &QAbstractButton::clicked, &m_model, &DashboardModel::toggleWorkOrdersExpanded);
    connect(&m_model, &DashboardModel::expansionChanged, this, [this] { setExpanded(m_model.workOrdersExpanded()); });
    connect(&m_model, &DashboardModel::recentWorkOrdersChanged, this, &RecentWorkOrdersCard::rebuild);
    connect(&m_model, &DashboardModel::densityChanged, this, &RecentWorkOrdersCard::rebuild);
    connect(&m_model, &DashboardModel::emailStateChanged, this, &RecentWorkOrdersCard::refreshEmailStates);
    rebuild();
}

void RecentWorkOrdersCard::rebuild()
{
    QLayoutItem* item;
    while ((item = bodyLayout()->takeAt(0))) {
        delete item->widget();
        delete item;
    }
    m_rows.clear();
    m_empty = nullptr;

    const QList<QBWorkOrder*>& workOrders = m_model.recentWorkOrders();
    header()->setCount(workOrders.isEmpty() ? std::nullopt : std::optional(QString::number(workOrders.size())));
    if (workOrders.isEmpty()) {
        m_empty = ThemedLabel::make(tr("No work orders yet."), AppTheme::font(AppTheme::TextStyle::Body),
                                    ThemedText::Level::Tertiary, body());
        m_empty->setAlignment(Qt::AlignCenter);
        m_empty->setContentsMargins(0, kEmptyMessagePadding, 0, kEmptyMessagePadding);
        bodyLayout()->addWidget(m_empty);
        return;
    }
    for (QBWorkOrder* workOrder : workOrders) {
        if (!m_rows.isEmpty())
            bodyLayout()->addWidget(new Divider(body()));
        auto* row = new RecentWorkOrderRow(*workOrder, m_model, body());
        bodyLayout()->addWidget(row);
        m_rows.append(row);
    }
}

void RecentWorkOrdersCard::refreshEmailStates()
{
    for (RecentWorkOrderRow* row : std::as_const(m_rows))
        row->refreshEmailState();
}

void RecentWorkOrdersCard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        rebuild();
    DashboardCard::changeEvent(event);
}
