/*
 * Answers Qt's table queries from the screen's current list and selection, keeping no copy of
 * either. A changed list is announced as a model reset, a changed selection as a data change
 * limited to the roles that depend on it. For a cell, data() finds the unit by row, then picks the
 * value by role and column. The delegate reads the custom roles to draw the box and the badge, so
 * the two must agree on what each role holds.
 */
#include "Views/Production/UnitTableModel.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/StatusBadgeView.h"

namespace {

// Indexed by Column, so the order must follow the enum; the blank entry keeps the others aligned
// with their sections. The texts are only marked for translation here and are translated at each
// query, which lets a language change take effect without rebuilding the table.
constexpr std::array<const char*, UnitTableModel::ColumnCount> kHeaderTitles{
    "",
    QT_TRANSLATE_NOOP("UnitTableModel", "SKU"),
    QT_TRANSLATE_NOOP("UnitTableModel", "Item"),
    QT_TRANSLATE_NOOP("UnitTableModel", "Serial"),
    QT_TRANSLATE_NOOP("UnitTableModel", "Status"),
    QT_TRANSLATE_NOOP("UnitTableModel", "Dealer"),
    QT_TRANSLATE_NOOP("UnitTableModel", "Customer"),
    QT_TRANSLATE_NOOP("UnitTableModel", "Color"),
    QT_TRANSLATE_NOOP("UnitTableModel", "Mfg Date"),
    QT_TRANSLATE_NOOP("UnitTableModel", "Revision"),
};

QString orAbsent(const std::optional<QString>& text)
{
    return text ? *text : UnitTableModel::kAbsent.toString();
}

QFont headerFont()
{
    QFont font = AppTheme::caption2Adaptive();
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    return font;
}

}

UnitTableModel::UnitTableModel(ProductionScreenModel& screen, QObject* parent)
    : QAbstractTableModel(parent)
    , m_screen(screen)
{
    // Nothing happens between begin and end because the rows belong to the screen, not to this
    // model. The reset makes the view drop what it knew about the old rows.
    connect(&m_screen, &ProductionScreenModel::unitsChanged, this, [this] {
        beginResetModel();
        endResetModel();
        // The header's box shows whether all units are selected, which can change along with the
        // list.
        Q_EMIT headerDataChanged(Qt::Horizontal, Check, Check);
    });
    connect(&m_screen, &ProductionScreenModel::selectionChanged, this, &UnitTableModel::onSelectionChanged);
}

void UnitTableModel::onSelectionChanged()
{
    // Without rows the last index would have row -1 and be invalid, so only the header is
    // refreshed then.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                           {Qt::BackgroundRole, SelectedRole, Qt::AccessibleTextRole});
    Q_EMIT headerDataChanged(Qt::Horizontal, Check, Check);
}

QBSerializedUnit* UnitTableModel::unitAt(int row) const
{
    const QList<QBSerializedUnit*>& units = m_screen.filteredAndSortedUnits();
    // An invalid index has row -1 and gets null here, which data() turns into an empty value.
    return row >= 0 && row < units.size() ? units[row] : nullptr;
}

int UnitTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent yields zero.
    return parent.isValid() ? 0 : int(m_screen.filteredAndSortedUnits().size());
}

int UnitTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant UnitTableModel::displayText(const QBSerializedUnit& unit, int column) const
{
    // SKU and name come from the selected item, not from the unit, so they read the same in every
    // row.
    const QBInventoryItem* item = m_screen.selectedItem();
    switch (column) {
    case Sku:
        return item ? item->sku() : kAbsent.toString();
    case Item:
        return item ? item->name() : kAbsent.toString();
    case Serial:
        return unit.serialNumber();
    case Status:
        return StatusBadgeView::displayName(unit.status());
    case Dealer:
        return orAbsent(unit.dealerName());
    case Customer:
        // A linked customer record takes precedence; the name stored on the unit is used only when
        // there is no link.
        if (const QBCustomer* customer = unit.customer())
            return customer->fullName();
        return orAbsent(unit.customerName());
    case Color:
        return orAbsent(unit.itemColor());
    case MfgDate: {
        const std::optional<QDateTime> made = unit.manufacturedDate();
        return made ? LocaleFormatter::shared().abbreviatedDate(*made) : kAbsent.toString();
    }
    case Revision:
        return orAbsent(unit.revision());
    }
    return {};
}

QVariant UnitTableModel::rowBackground(const QBSerializedUnit& unit) const
{
    // The order matters: a unit in both selections gets the stronger 15 percent tint, not the 10
    // percent one. Both tints are translucent and rely on the opaque or themed background the view
    // has painted beneath them.
    if (m_screen.isSelected(&unit))
        return AppTheme::withOpacity(AppTheme::accent(), 0.15);
    if (m_screen.isSingleSelection(&unit))
        return AppTheme::withOpacity(AppTheme::accent(), 0.10);
    return AppTheme::background().current();
}

QVariant UnitTableModel::data(const QModelIndex& index, int role) const
{
    const QBSerializedUnit* unit = unitAt(index.row());
    if (!unit)
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // The box column has no text; the delegate draws its symbol from SelectedRole.
        return column == Check ? QVariant() : displayText(*unit, column);
    case StatusRole:
        return column == Status ? QVariant(int(unit->status())) : QVariant();
    case SelectedRole:
        // Background, SelectedRole and the accessible text are the roles that depend on the
        // selection. Another one added here must also be listed in onSelectionChanged, or its
        // cells are not announced as changed.
        return m_screen.isSelected(unit);
    case Qt::AccessibleTextRole:
        if (column == Check)
            return m_screen.isSelected(unit) ? tr("Selected") : tr("Not selected");
        return displayText(*unit, column);
    case Qt::BackgroundRole:
        return rowBackground(*unit);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (column == Check || column == Serial ? Qt::AlignHCenter : Qt::AlignLeading));
    case Qt::FontRole:
        if (column == Sku)
            return AppTheme::monoCaptionAdaptive();
        if (column == Serial)
            return AppTheme::monoBody();
        return AppTheme::captionAdaptive();
    case Qt::ForegroundRole:
        if (column == Item || column == Serial)
            return AppTheme::textPrimary().current();
        return AppTheme::textSecondary().current();
    default:
        return {};
    }
}

QVariant UnitTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Also protects the title lookup below, which has no bounds check of its own.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // Capitals are for display only: the header shows SERIAL while the accessible text stays
        // Serial.
        return section == Check ? QVariant() : tr(kHeaderTitles[size_t(section)]).toUpper();
    case Qt::DecorationRole:
        if (section != Check)
            return {};
        return SymbolImage::icon(m_screen.allUnitsSelected() ? QStringLiteral("checkmark.square.fill")
                                                             : QStringLiteral("square"),
                                 AppTheme::textTertiary().current());
    case Qt::AccessibleTextRole:
        return section == Check ? tr("Select all") : tr(kHeaderTitles[size_t(section)]);
    case Qt::FontRole:
        return headerFont();
    case Qt::ForegroundRole:
        return AppTheme::textTertiary().current();
    case Qt::BackgroundRole:
        return AppTheme::surface().current();
    case Qt::TextAlignmentRole:
        // Uses the same rule as the cells in data(), so that each title lines up with its column.
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (section == Check || section == Serial ? Qt::AlignHCenter : Qt::AlignLeading));
    default:
        return {};
    }
}
