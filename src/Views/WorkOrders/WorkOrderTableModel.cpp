#include "Views/WorkOrders/WorkOrderTableModel.h"

#include "Models/QBWorkOrder.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Views/WorkOrders/WorkOrderListModel.h"

WorkOrderTableModel::WorkOrderTableModel(WorkOrderListModel& model, QObject* parent)
    : QAbstractTableModel(parent), m_model(model)
{
    connect(&m_model, &WorkOrderListModel::listChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

QBWorkOrder* WorkOrderTableModel::workOrderAt(int row) const
{
    const auto& rows = m_model.filteredWorkOrders();
    return row >= 0 && row < rows.size() ? rows.at(row) : nullptr;
}

int WorkOrderTableModel::rowOf(const QBWorkOrder* workOrder) const
{
    return int(m_model.filteredWorkOrders().indexOf(workOrder));
}

int WorkOrderTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_model.filteredWorkOrders().size());
}

int WorkOrderTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WorkOrderTableModel::data(const QModelIndex& index, int role) const
{
    const QBWorkOrder* workOrder = workOrderAt(index.row());
    if (!workOrder)
        return {};
    const auto placeholder = QStringLiteral("-");
    if (role == kWorkOrderRole)
        return QVariant::fromValue(static_cast<void*>(const_cast<QBWorkOrder*>(workOrder)));
    if (role == kOverdueRole)
        return index.column() == DueDate && workOrder->isOverdue();
    if (role == kPlaceholderRole) {
        switch (index.column()) {
        case Customer:
            return !workOrder->customerName().has_value();
        case DueDate:
            return !workOrder->dueDate().has_value();
        case Checklist:
            return !workOrder->checklistProgress().has_value();
        default:
            return false;
        }
    }
    if (role == Qt::FontRole) {
        if (index.column() == DueDate || index.column() == Checklist)
            return AppTheme::monoCaption();
        if (index.column() == Qty)
            return AppTheme::monoBody();
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case Status:
        return WorkOrderStatuses::displayName(workOrder->status());
    case Title:
        return workOrder->title();
    case Customer:
        return workOrder->customerName().value_or(placeholder);
    case DueDate:
        if (const auto due = workOrder->dueDate())
            return LocaleFormatter::shared().abbreviatedDate(*due);
        return placeholder;
    case Qty:
        return QString::number(workOrder->quantity());
    case Checklist:
        return workOrder->checklistProgress().value_or(placeholder);
    default:
        return {};
    }
}

QVariant WorkOrderTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Status:
        return tr("Status");
    case Title:
        return tr("Title");
    case Customer:
        return tr("Customer");
    case DueDate:
        return tr("Due Date");
    case Qty:
        return tr("Qty");
    case Checklist:
        return tr("Checklist");
    case Actions:
        return tr("Actions");
    default:
        return {};
    }
}
