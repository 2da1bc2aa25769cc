/*
 * Flattens the section table into one list of rows in the constructor and answers the view from
 * it. Row numbers then stay fixed, so a change of language or appearance is announced as changed
 * data, not as a reset, and the view keeps its selection. The icon cache runs parallel to the
 * rows: data() fills it on demand and refreshIcons() empties it.
 */
#include "Views/Navigation/SidebarListModel.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

namespace {

// The selected row lies on the highlight colour; its symbol then takes the
// highlighted-text colour, as its title does.
QIcon rowIcon(const QString& symbol)
{
    QIcon icon = SymbolImage::icon(symbol, AppTheme::textPrimary().current());
    const QColor onHighlight = QGuiApplication::palette().color(QPalette::HighlightedText);
    // QIcon normally derives the selected look from the normal pixmap, so the highlighted-text
    // version has to be added explicitly.
    for (const int size : {16, 32})
        icon.addPixmap(SymbolImage::pixmap(symbol, onHighlight, size), QIcon::Selected);
    return icon;
}

}

const QList<SidebarListModel::Section>& SidebarListModel::sections()
{
    using D = SidebarDestination;
    // The macro only marks the header texts for translation; data() translates them on each
    // request, so this static table need not change with the language.
    static const QList<Section> table{
        {QT_TRANSLATE_NOOP("SidebarView", "Main"), {D::Dashboard, D::Inventory}},
        {QT_TRANSLATE_NOOP("SidebarView", "Operations"), {D::WorkOrders, D::Customers, D::Bom}},
        {QT_TRANSLATE_NOOP("SidebarView", "Analytics"), {D::Production, D::Cogs}},
        {nullptr, {D::SyncLog, D::Settings}},
    };
    return table;
}

SidebarListModel::SidebarListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // Four leading rows and nine areas make 13 rows: the Main header is row 0, Dashboard row 1,
    // the gap row 10 and Settings row 12.
    for (const Section& section : sections()) {
        m_rows.append(section.title ? Row{RowKind::Header, section.title} : Row{RowKind::Gap});
        for (const SidebarDestination destination : section.destinations)
            m_rows.append(Row{RowKind::Destination, nullptr, destination});
    }
    // One null icon per row lets iconAt() index by row number; header and gap entries stay null.
    m_icons.resize(m_rows.size());
}

int SidebarListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SidebarListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case RowKindRole:
        return int(row.kind);
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (row.kind == RowKind::Header)
            return QCoreApplication::translate("SidebarView", row.title);
        if (row.kind == RowKind::Destination)
            return SidebarDestinations::title(row.destination);
        return {};
    case Qt::DecorationRole:
        if (row.kind == RowKind::Destination)
            return iconAt(index.row());
        return {};
    case Qt::FontRole:
        if (row.kind == RowKind::Header)
            return AppTheme::font(AppTheme::TextStyle::Caption, QFont::DemiBold);
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags SidebarListModel::flags(const QModelIndex& index) const
{
    // Header and gap rows are disabled as well, so the arrow keys pass over them.
    if (kindAt(index.row()) != RowKind::Destination)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

SidebarListModel::RowKind SidebarListModel::kindAt(int row) const
{
    // A row out of range, such as the -1 of an invalid index, counts as a gap, so callers need no
    // range check of their own.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).kind : RowKind::Gap;
}

std::optional<SidebarDestination> SidebarListModel::destinationAt(int row) const
{
    if (kindAt(row) != RowKind::Destination)
        return std::nullopt;
    return m_rows.at(row).destination;
}

int SidebarListModel::rowOf(SidebarDestination destination) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        // The kind is compared too, because header and gap rows carry the default Dashboard: row 0
        // would otherwise match before row 1.
        if (m_rows.at(row).kind == RowKind::Destination && m_rows.at(row).destination == destination)
            return row;
    }
    return -1;
}

void SidebarListModel::refreshTexts()
{
    announceRows(RowKind::Header, {Qt::DisplayRole, Qt::AccessibleTextRole});
    announceRows(RowKind::Destination, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void SidebarListModel::refreshIcons()
{
    // Emptied before the announcement, so that a view asking again gets a newly drawn icon and not
    // the cached one.
    m_icons.fill(QIcon());
    announceRows(RowKind::Destination, {Qt::DecorationRole});
}

QIcon SidebarListModel::iconAt(int row) const
{
    QIcon& icon = m_icons[row];
    if (icon.isNull())
        icon = rowIcon(SidebarDestinations::icon(m_rows.at(row).destination));
    return icon;
}

void SidebarListModel::announceRows(RowKind kind, const QList<int>& roles)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).kind == kind)
            Q_EMIT dataChanged(index(row), index(row), roles);
    }
}
