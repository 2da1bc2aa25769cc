#include "Views/Customers/CustomerTableView.h"

#include "Models/QBCustomer.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Customers/CustomerListModel.h"
#include "Views/Customers/CustomerTableModel.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/RecordTableSelection.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>

#include <array>

namespace {

constexpr int kCustomerIconSize = IconActionButton::kIconSize;
constexpr int kCustomerIconSpacing = 4;
constexpr int kCustomerCellInset = 8;
constexpr int kCustomerRowHeight = 32;

struct CustomerColumnWidth {
    int minimum;
    int ideal;
    bool fixed;
};

// By column, in the order of CustomerTableModel::Column.
constexpr std::array<CustomerColumnWidth, CustomerTableModel::ColumnCount> kCustomerColumnWidths{{
    {120, 160, false},
    {100, 140, false},
    {140, 180, false},
    {100, 120, false},
    {120, 180, false},
    {60, 60, true},
    {80, 80, true},
}};

QBCustomer* customerOf(const QModelIndex& index)
{
    return static_cast<QBCustomer*>(index.data(CustomerTableModel::kCustomerRole).value<void*>());
}

// One line: an address written over several lines reads as one.
QString customerCellLine(QString text)
{
    for (const QChar lineEnd : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator)})
        text.replace(lineEnd, u' ');
    return text;
}

// The colour of a cell's content; a selected row draws all of it in the
// selection's text colour, so none of it is lost on the highlight.
QColor customerCellInk(const QStyleOptionViewItem& option, int column, const QBCustomer& customer)
{
    if (option.state & QStyle::State_Selected)
        return option.palette.color(QPalette::HighlightedText);
    switch (column) {
    case CustomerTableModel::Name:
    case CustomerTableModel::Email:
    case CustomerTableModel::Phone: return AppTheme::textPrimary().current();
    case CustomerTableModel::Orders:
        return customer.workOrderCount() >= 1 ? AppTheme::accent() : AppTheme::textTertiary().current();
    default: return AppTheme::textSecondary().current();
    }
}

// Draws the order count with its symbol and the action icons; the other
// cells are one line of text in the colour of their column.
class CustomerCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QBCustomer* customer = customerOf(index);
        if (!customer)
            return;
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // The row's background and selection only: the cell's content is drawn below.
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, view);

        const qreal ratio = painter->device()->devicePixelRatioF();
        const QRect inner = option.rect.adjusted(kCustomerCellInset, 0, -kCustomerCellInset, 0);
        const QColor ink = customerCellInk(option, index.column(), *customer);
        painter->save();
        painter->setPen(ink);
        painter->setFont(cell.font);
        if (index.column() == CustomerTableModel::Orders) {
            const int symbolSize = QFontMetrics(AppTheme::caption2Adaptive()).height();
            const QPoint origin(inner.left(), option.rect.center().y() - symbolSize / 2 + 1);
            painter->drawPixmap(QRect(origin, QSize(symbolSize, symbolSize)),
                                SymbolImage::pixmap(QStringLiteral("wrench.and.screwdriver"), ink, symbolSize, ratio));
            painter->drawText(inner.adjusted(symbolSize + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              index.data().toString());
        } else if (index.column() == CustomerTableModel::Actions) {
            int x = inner.left();
            const int y = option.rect.center().y() - kCustomerIconSize / 2 + 1;
            const QColor plain = option.state & QStyle::State_Selected ? ink : AppTheme::textSecondary().current();
            for (const QString& icon : CustomerTableView::actionIcons()) {
                const QColor tint = icon == u"trash" ? AppTheme::danger() : plain;
                painter->drawPixmap(QRect(x, y, kCustomerIconSize, kCustomerIconSize),
                                    SymbolImage::pixmap(icon, tint, kCustomerIconSize, ratio));
                x += kCustomerIconSize + kCustomerIconSpacing;
            }
        } else {
            const QString line = customerCellLine(index.data().toString());
            painter->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              QFontMetrics(cell.font).elidedText(line, Qt::ElideRight, inner.width()));
        }
        painter->restore();
    }
};

}

CustomerTableView::CustomerTableView(CustomerListModel& model, QWidget* parent)
    : QTableView(parent), m_model(model), m_table(new CustomerTableModel(model, this))
{
    setObjectName(QStringLiteral("customerTable"));
    setModel(m_table);
    setItemDelegate(new CustomerCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSortingEnabled(false);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kCustomerRowHeight);
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(kCustomerColumnWidths[CustomerTableModel::Orders].minimum);
    for (int column = 0; column < CustomerTableModel::ColumnCount; ++column) {
        const CustomerColumnWidth& width = kCustomerColumnWidths[size_t(column)];
        header->setSectionResizeMode(column, width.fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
        header->resizeSection(column, width.ideal);
    }
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int newSize) { keepMinimumWidth(column, newSize); });

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CustomerTableView::takeSelectionFromTable);
    connect(m_table, &QAbstractItemModel::modelReset, this, &CustomerTableView::applySelectionFromModel);
    connect(&m_model, &CustomerListModel::selectionChanged, this, &CustomerTableView::applySelectionFromModel);
    applySelectionFromModel();
}

const QStringList& CustomerTableView::actionIcons()
{
    static const QStringList icons{QStringLiteral("pencil"), QStringLiteral("eye"), QStringLiteral("trash")};
    return icons;
}

QString CustomerTableView::actionAt(int x)
{
    const int offset = x - kCustomerCellInset;
    if (offset < 0)
        return {};
    const int slot = offset / (kCustomerIconSize + kCustomerIconSpacing);
    if (slot >= actionIcons().size() || offset % (kCustomerIconSize + kCustomerIconSpacing) >= kCustomerIconSize)
        return {};
    return actionIcons().at(slot);
}

void CustomerTableView::runAction(QBCustomer& customer, const QString& icon)
{
    if (icon == u"pencil")
        m_model.setEditingCustomer(&customer);
    else if (icon == u"eye")
        m_model.setSelectedCustomer(&customer);
    else if (icon == u"trash")
        m_model.setCustomerToDelete(&customer);
}

void CustomerTableView::fillContextMenu(QMenu& menu, QBCustomer& customer)
{
    const QColor ink = AppTheme::textSecondary().current();
    connect(menu.addAction(SymbolImage::icon(QStringLiteral("eye"), ink), tr("View Details")), &QAction::triggered,
            this, [this, &customer] { m_model.setSelectedCustomer(&customer); });
    connect(menu.addAction(SymbolImage::icon(QStringLiteral("pencil"), ink), tr("Edit")), &QAction::triggered, this,
            [this, &customer] { m_model.setEditingCustomer(&customer); });
    menu.addSeparator();
    connect(menu.addAction(SymbolImage::icon(QStringLiteral("trash"), AppTheme::danger()), tr("Delete")),
            &QAction::triggered, this, [this, &customer] { m_model.setCustomerToDelete(&customer); });
}

bool CustomerTableView::isOnName(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid() || index.column() != CustomerTableModel::Name)
        return false;
    const QRect cell = visualRect(index);
    const QFontMetrics metrics(font());
    const int textWidth = std::min(metrics.horizontalAdvance(index.data().toString()),
                                   cell.width() - 2 * kCustomerCellInset);
    const QRect text(cell.left() + kCustomerCellInset, cell.center().y() - metrics.height() / 2, textWidth,
                     metrics.height());
    return text.contains(point);
}

QString CustomerTableView::actionUnder(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid() || index.column() != CustomerTableModel::Actions)
        return {};
    return actionAt(point.x() - visualRect(index).left());
}

void CustomerTableView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_actionPress.press(*this, point, event->button() == Qt::LeftButton ? actionUnder(point) : QString());
    QTableView::mousePressEvent(event);
}

void CustomerTableView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const QString icon = actionUnder(point);
    const QModelIndex index = m_actionPress.release(*this, point, icon);
    if (QBCustomer* customer = index.isValid() ? customerOf(index) : nullptr)
        runAction(*customer, icon);
}

void CustomerTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the name opens the detail; the rest of the row only selects.
    const QPoint point = event->position().toPoint();
    if (!isOnName(point))
        return;
    if (QBCustomer* customer = customerOf(indexAt(point)))
        m_model.setSelectedCustomer(customer);
}

void CustomerTableView::contextMenuEvent(QContextMenuEvent* event)
{
    // The row under the pointer: the one the user means, whatever else is selected.
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    QBCustomer* customer = index.isValid() ? customerOf(index) : nullptr;
    if (!customer)
        return;
    QMenu menu(this);
    fillContextMenu(menu, *customer);
    menu.exec(event->globalPos());
}

void CustomerTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void CustomerTableView::fitColumns()
{
    if (m_userSized)
        return;
    int fixed = 0;
    int ideal = 0;
    for (const CustomerColumnWidth& width : kCustomerColumnWidths)
        (width.fixed ? fixed : ideal) += width.ideal;
    const int room = std::max(0, viewport()->width() - fixed - ideal);
    m_fitting = true;
    int given = 0;
    for (int column = 0; column < CustomerTableModel::ColumnCount; ++column) {
        const CustomerColumnWidth& width = kCustomerColumnWidths[size_t(column)];
        if (width.fixed)
            continue;
        const int share = room * width.ideal / ideal;
        given += share;
        horizontalHeader()->resizeSection(column, width.ideal + share);
    }
    // What rounding left over goes to the address.
    horizontalHeader()->resizeSection(CustomerTableModel::Address,
                                      horizontalHeader()->sectionSize(CustomerTableModel::Address) + room - given);
    m_fitting = false;
}

void CustomerTableView::keepMinimumWidth(int column, int newSize)
{
    if (m_fitting)
        return;
    m_userSized = true;
    const int minimum = kCustomerColumnWidths[size_t(column)].minimum;
    if (newSize < minimum)
        horizontalHeader()->resizeSection(column, minimum);
}

void CustomerTableView::applySelectionFromModel()
{
    if (m_applyingSelection)
        return;
    m_applyingSelection = true;
    selectionModel()->select(RecordTableSelection::rowsOf(m_model.filteredCustomers(), m_model.tableSelection(), *m_table),
                             QItemSelectionModel::ClearAndSelect);
    m_applyingSelection = false;
}

void CustomerTableView::takeSelectionFromTable()
{
    if (m_applyingSelection)
        return;
    const QSet<PersistentIdentifier> chosen =
        RecordTableSelection::withShownRows(m_model.tableSelection(), m_model.filteredCustomers(),
                                            selectionModel()->selectedRows(),
                                            [this](int row) { return m_table->customerAt(row); });
    m_applyingSelection = true;
    m_model.setTableSelection(chosen);
    m_applyingSelection = false;
}
