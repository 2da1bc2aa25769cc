#include "Views/Dashboard/DashboardCard.h"

#include "Theme/CardStyle.h"
#include "Views/Dashboard/CollapsibleHeader.h"

#include <QVBoxLayout>

DashboardCard::DashboardCard(const QString& icon, const DynamicColor& iconColor, const QString& title, bool expanded,
                             QWidget* parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
    , m_header(new CollapsibleHeader(icon, iconColor, title, expanded, this))
    , m_body(new QWidget(this))
    , m_bodyLayout(new QVBoxLayout(m_body))
{
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(kSpacing);
    m_column->addWidget(m_header);
    m_column->addWidget(m_body);
    CardStyle::apply(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setExpanded(expanded);
}

bool DashboardCard::isExpanded() const
{
    return m_header->isExpanded();
}

void DashboardCard::setExpanded(bool expanded)
{
    m_header->setExpanded(expanded);
    m_column->setSpacing(expanded ? kSpacing : 0);
    m_body->setVisible(expanded);
}
