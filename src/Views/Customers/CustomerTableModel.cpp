/*
 * Presents the filtered customers of a CustomerListModel as a flat Qt table, one row per customer.
 * It keeps no rows of its own: each call reads the list model's current list, and that model's
 * signals are turned into the resets and change notices a view needs.
 */
#include "Views/Customers/CustomerTableModel.h"

#include "Models/QBCustomer.h"
#include "Theme/AppTheme.h"
#include "Views/Customers/CustomerListModel.h"

CustomerTableModel::CustomerTableModel(CustomerListModel& model, QObject* parent)
    : QAbstractTableModel(parent), m_model(model)
{
    connect(&m_model, &CustomerListModel::listChanged, this, [this] {
        // The list is already new when the signal arrives, so there is nothing to do between the
        // two calls. A reset makes views drop their indexes and selection; the selected identities
        // live in the list model.
        beginResetModel();
        endResetModel();
    });
    connect(&m_model, &CustomerListModel::rowsChanged, this, [this] {
        // Only the order counts can be out of date, so one column is announced: with five rows,
        // rows 0 to 4. An empty list is skipped, as its last row would be -1.
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0, Orders), index(rowCount() - 1, Orders));
    });
}

QBCustomer* CustomerTableModel::customerAt(int row) const
{
    const QList<QBCustomer*>& rows = m_model.filteredCustomers();
    return row >= 0 && row < rows.size() ? rows.at(row) : nullptr;
}

int CustomerTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(m_model.filteredCustomers().size());
}

int CustomerTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CustomerTableModel::data(const QModelIndex& index, int role) const
{
    QBCustomer* customer = customerAt(index.row());
    if (!customer)
        return {};
    // Answered for every column, Actions included. The pointer travels as void*, so a reader must
    // cast it back to QBCustomer*.
    if (role == kCustomerRole)
        return QVariant::fromValue(static_cast<void*>(customer));
    if (role == Qt::FontRole) {
        if (index.column() == Email || index.column() == Phone || index.column() == Orders)
            return AppTheme::monoCaption();
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    // Present but empty shows empty; only an absent value is "-".
    const auto orDash = [](const std::optional<QString>& value) { return value.value_or(QStringLiteral("-")); };
    switch (index.column()) {
    case Name: return customer->fullName();
    case Company: return orDash(customer->company());
    case Email: return orDash(customer->email());
    case Phone: return orDash(customer->phone());
    case Address: return orDash(customer->address());
    case Orders: return QString::number(customer->workOrderCount());
    // Actions has a heading but no text of its own in the rows.
    default: return {};
    }
}

QVariant CustomerTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name: return tr("Name");
    case Company: return tr("Company");
    case Email: return tr("Email");
    case Phone: return tr("Phone");
    case Address: return tr("Address");
    case Orders: return tr("Orders");
    case Actions: return tr("Actions");
    default: return {};
    }
}
