#include "Views/BOM/BOMTableModel.h"

#include "Models/QBBOM.h"
#include "Models/QBInventoryItem.h"
#include "Platform/LocaleFormatter.h"
#include "Views/BOM/BOMListModel.h"

BOMTableModel::BOMTableModel(BOMListModel& model, QObject* parent) : QAbstractTableModel(parent), m_model(model)
{
    connect(&m_model, &BOMListModel::listChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

QBBOM* BOMTableModel::bomAt(int row) const
{
    const QList<QBBOM*>& rows = m_model.filteredBOMs();
    return row >= 0 && row < rows.size() ? rows.at(row) : nullptr;
}

int BOMTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_model.filteredBOMs().size());
}

int BOMTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BOMTableModel::data(const QModelIndex& index, int role) const
{
    QBBOM* bom = bomAt(index.row());
    if (!bom)
        return {};
    switch (role) {
    case kBOMRole: return QVariant::fromValue(static_cast<void*>(bom));
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return text(*bom, index.column());
    case kDetailRole: return detail(*bom, index.column());
    case Qt::TextAlignmentRole:
        return index.column() == Parts || index.column() == EstimatedCost ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                                          : int(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant BOMTableModel::text(const QBBOM& bom, int column) const
{
    switch (column) {
    case Name: return bom.name();
    case Output: {
        const QBInventoryItem* output = bom.outputItem();
        return output ? output->name() : QStringLiteral("\u2014");
    }
    case Parts: return LocaleFormatter::shared().integer(m_model.linesOf(&bom).size());
    case EstimatedCost: return LocaleFormatter::shared().currency(m_model.estimatedCostOf(&bom), u"USD");
    default: return {};
    }
}

QVariant BOMTableModel::detail(const QBBOM& bom, int column) const
{
    if (column == Output)
        return QString(u'x' + LocaleFormatter::shared().integer(bom.outputQuantity()));
    if (column != Name)
        return {};
    const std::optional<QString> description = bom.bomDescription();
    return description && !description->isEmpty() ? QVariant(*description) : QVariant();
}

QVariant BOMTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole) {
        return section == Parts || section == EstimatedCost ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                            : int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name: return tr("Name");
    case Output: return tr("Output");
    case Parts: return tr("Parts");
    case EstimatedCost: return tr("Est. Cost");
    default: return QString();
    }
}
