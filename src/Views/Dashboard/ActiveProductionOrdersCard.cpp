#include "Views/Dashboard/ActiveProductionOrdersCard.h"

#include "Platform/Color.h"
#include "Views/Dashboard/CollapsibleHeader.h"
#include "Views/Dashboard/DashboardModel.h"
#include "Views/Dashboard/ProductionOrderRowList.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

const QColor& productionCardBlue()
{
    static const QColor blue = Color::fromHex(u"3B82F6");
    return blue;
}

}

ActiveProductionOrdersCard::ActiveProductionOrdersCard(DashboardModel& model, QWidget* parent)
    : DashboardCard(QStringLiteral("hammer.fill"), DynamicColor(productionCardBlue(), productionCardBlue()),
                    QCoreApplication::translate("DashboardView", "Active Production Orders"),
                    model.productionExpanded(), parent)
    , m_model(model)
    , m_rows(new ProductionOrderRowList(model, body()))
{
    setObjectName(QStringLiteral("activeProductionOrdersCard"));
    bodyLayout()->addWidget(m_rows);
    connect(header(), &QAbstractButton::clicked, &m_model, &DashboardModel::toggleProductionExpanded);
    connect(&m_model, &DashboardModel::expansionChanged, this, [this] { setExpanded(m_model.productionExpanded()); });
    connect(&m_model, &DashboardModel::statsChanged, this, &ActiveProductionOrdersCard::refresh);
    connect(&m_model, &DashboardModel::densityChanged, this, &ActiveProductionOrdersCard::refresh);
    connect(&m_model, &DashboardModel::shownRecordsChanged, m_rows, qOverload<>(&QWidget::update));
    connect(&m_model, &DashboardModel::progressTagsChanged, m_rows, qOverload<>(&QWidget::update));
    connect(m_rows, &DashboardRowList::rowClicked, this, [this](int row) {
        const QList<QBProductionOrder*>& orders = m_model.figures().activeProductionOrders;
        if (row < orders.size())
            m_model.openProductionOrder(*orders.at(row));
    });
    refresh();
}

void ActiveProductionOrdersCard::refresh()
{
    const qsizetype count = m_model.figures().activeProductionOrders.size();
    header()->setCount(QString::number(count));
    m_rows->reset(int(count), m_model.comfortableView());
    setVisible(count > 0);
}
