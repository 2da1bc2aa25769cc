/*
 * Fills a menu supplied by the caller with the actions for one work order and ties each entry to
 * the list model. View, edit, print and delete only hand the work order to a setter on the model,
 * while a status change or an e-mail calls a method that acts on it. The entries keep a reference
 * to the work order, so it must stay alive for as long as the menu can be used.
 */
#include "Views/WorkOrders/WorkOrderMenus.h"

#include "Models/QBWorkOrder.h"
#include "Services/Email/EmailService.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/WorkOrders/StatusBadge.h"
#include "Views/WorkOrders/WorkOrderListModel.h"

#include <QCoreApplication>
#include <QMenu>

#include <functional>

namespace {

// The default colour is evaluated on each call, so a newly built menu takes the text colour
// current at that moment.
QIcon menuSymbol(const char* name, const QColor& color = AppTheme::textSecondary().current())
{
    return SymbolImage::icon(QString::fromLatin1(name), color);
}

}

namespace WorkOrderMenus {

void addChangeStatusMenu(QMenu& menu, WorkOrderListModel& model, QBWorkOrder& workOrder)
{
    QMenu* statuses = menu.addMenu(menuSymbol("arrow.triangle.2.circlepath"),
                                   QCoreApplication::translate("WorkOrderMenus", "Change Status"));
    for (const WorkOrderStatus status : kWorkOrderStatuses.allCases()) {
        QAction* entry = statuses->addAction(
            SymbolImage::icon(WorkOrderStatuses::icon(status), WorkOrderStatuses::color(status)),
            StatusBadge::localizedName(status));
        // The present status stays listed but cannot be chosen; this is settled when the menu is
        // built, not when it opens.
        entry->setEnabled(status != workOrder.status());
        QObject::connect(entry, &QAction::triggered, &model,
                         [&model, &workOrder, status] { model.changeStatus(workOrder, status); });
    }
}

void addContextEntries(QMenu& menu, WorkOrderListModel& model, QBWorkOrder& workOrder)
{
    // The model is the connection's context object, so an entry triggered after the model is gone
    // does nothing.
    const auto add = [&](const QIcon& icon, const QString& text, std::function<void()> action) {
        QObject::connect(menu.addAction(icon, text), &QAction::triggered, &model, std::move(action));
    };
    add(menuSymbol("eye"), QCoreApplication::translate("WorkOrderMenus", "View Details"),
        [&model, &workOrder] { model.setSelectedWorkOrder(&workOrder); });
    add(menuSymbol("pencil"), QCoreApplication::translate("WorkOrderMenus", "Edit"),
        [&model, &workOrder] { model.setEditingWorkOrder(&workOrder); });
    addChangeStatusMenu(menu, model, workOrder);
    if (EmailService::canEmail(workOrder)) {
        add(menuSymbol("envelope"), QCoreApplication::translate("WorkOrderMenus", "Email"),
            [&model, &workOrder] { model.statusChange().sendWorkOrderEmail(workOrder); });
    }
    add(menuSymbol("printer"), QCoreApplication::translate("WorkOrderMenus", "Print"),
        [&model, &workOrder] { model.setPrintWorkOrder(&workOrder); });
    menu.addSeparator();
    add(menuSymbol("trash", AppTheme::danger()), QCoreApplication::translate("WorkOrderMenus", "Delete"),
        [&model, &workOrder] { model.setWorkOrderToDelete(&workOrder); });
}

}
