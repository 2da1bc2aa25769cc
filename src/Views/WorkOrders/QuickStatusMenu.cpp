/*
 * Paints the work order's status badge in place of a normal button face and offers the statuses in
 * a popup menu. rebuildMenu() fills the menu from the record, and a chosen entry goes through
 * WorkOrderStatusChange, whose outcome decides whether the completion callback runs. The work
 * order may be null: the menu is then empty and nothing is painted.
 */
#include "Views/WorkOrders/QuickStatusMenu.h"

#include "Models/QBWorkOrder.h"
#include "Theme/SymbolImage.h"
#include "Views/WorkOrders/StatusBadge.h"
#include "Views/WorkOrders/WorkOrderStatusChange.h"

#include <QMenu>
#include <QPainter>

QuickStatusMenu::QuickStatusMenu(QBWorkOrder* workOrder, WorkOrderStatusChange& change,
                                 std::function<void()> onCompleted, QWidget* parent)
    : QToolButton(parent), m_workOrder(workOrder), m_change(change), m_onCompleted(std::move(onCompleted))
{
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMenu(new QMenu(this));
    // Rebuilding at each opening picks up a status changed elsewhere since the last one, so the
    // right entry is disabled.
    connect(menu(), &QMenu::aboutToShow, this, &QuickStatusMenu::rebuildMenu);
    rebuildMenu();
}

void QuickStatusMenu::setWorkOrder(QBWorkOrder* workOrder)
{
    m_workOrder = workOrder;
    rebuildMenu();
    // The size hint depends on the status, so the layout must ask again for the new record.
    updateGeometry();
    update();
}

void QuickStatusMenu::rebuildMenu()
{
    menu()->clear();
    if (!m_workOrder)
        return;
    const WorkOrderStatus current = m_workOrder->status();
    setAccessibleName(StatusBadge::localizedName(current));
    for (const WorkOrderStatus status : kWorkOrderStatuses.allCases()) {
        QAction* entry = menu()->addAction(SymbolImage::icon(WorkOrderStatuses::icon(status),
                                                             WorkOrderStatuses::color(status)),
                                           StatusBadge::localizedName(status));
        entry->setEnabled(status != current);
        connect(entry, &QAction::triggered, this, [this, status] {
            // The record is read when the entry is clicked, not when the menu was built.
            if (!m_workOrder)
                return;
            const auto outcome = m_change.choose(*m_workOrder, status, WorkOrderStatusChange::Confirmation::Toast);
            update();
            if (outcome == WorkOrderStatusChange::Outcome::Completed && m_onCompleted)
                m_onCompleted();
        });
    }
}

QSize QuickStatusMenu::sizeHint() const
{
    return m_workOrder ? StatusBadge::badgeSize(m_workOrder->status()) : QSize();
}

void QuickStatusMenu::paintEvent(QPaintEvent*)
{
    if (!m_workOrder)
        return;
    QPainter painter(this);
    // Centres the badge vertically: 20 high in a 30 high button, it starts at y = 5.
    StatusBadge::paint(painter, QPoint(0, (height() - sizeHint().height()) / 2), m_workOrder->status());
}
