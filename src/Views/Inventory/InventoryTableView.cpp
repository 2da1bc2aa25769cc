#include "Views/Inventory/InventoryTableView.h"

#include "Models/QBInventoryItem.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Inventory/InventoryTableDelegate.h"
#include "Views/Inventory/InventoryTableModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>

namespace {

using Action = InventoryTableDelegate::Action;

QAction* addEntry(QMenu* menu, const QString& symbol, const QString& text, const QColor& tint = QColor())
{
    const QColor color = tint.isValid() ? tint : AppTheme::textSecondary().current();
    return menu->addAction(SymbolImage::icon(symbol, color), text);
}

}

InventoryTableView::InventoryTableView(QWidget* parent)
    : QTableView(parent)
    , m_model(new InventoryTableModel(this))
{
    InventoryTableDelegate::Hooks hooks;
    hooks.isChecked = [this](const QBInventoryItem* item) { return m_checked.contains(item->persistentModelID()); };
    hooks.showsThumbnails = [this] { return m_model->visibleColumns().contains(ColumnID::Image); };
    m_delegate = new InventoryTableDelegate(std::move(hooks), this);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setObjectName(QStringLiteral("inventoryTable"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->hide();
    // Fixed row heights: the view never measures rows, so a page of any size lays out at once.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(40);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (int column = 0; column < InventoryTableModel::ColumnCount; ++column)
        setColumnWidth(column, InventoryTableModel::idealWidth(InventoryTableModel::Column(column)));
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int newWidth) { columnResized(column, newWidth); });
    applyColumnWidths();

    connect(m_delegate, &InventoryTableDelegate::thumbnailReady, viewport(), qOverload<>(&QWidget::update));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (const auto field = InventoryTableModel::sortField(InventoryTableModel::Column(section)))
            Q_EMIT sortClicked(*field);
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (QBInventoryItem* item = m_model->itemAt(index.row()))
            Q_EMIT viewRequested(item);
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Q_EMIT selectionIDsChanged(selectedIDs()); });
    // A new page drops the selection without telling selectionChanged.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { Q_EMIT selectionIDsChanged(selectedIDs()); });
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = indexAt(at);
        if (!index.isValid())
            return;
        QMenu* menu = contextMenuForRow(index.row());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(viewport()->mapToGlobal(at));
    });
}

void InventoryTableView::setItems(const QList<QBInventoryItem*>& items)
{
    m_model->setItems(items);
}

const QList<QBInventoryItem*>& InventoryTableView::items() const
{
    return m_model->items();
}

void InventoryTableView::setCheckedIDs(const QSet<PersistentIdentifier>& checked)
{
    m_checked = checked;
    viewport()->update();
}

void InventoryTableView::setVisibleColumns(const QSet<ColumnID>& columns)
{
    m_model->setVisibleColumns(columns);
    applyColumnWidths();
}

int InventoryTableView::minimumColumnWidth(int column) const
{
    const int minimum = InventoryTableModel::minimumWidth(InventoryTableModel::Column(column));
    // The thumbnail sits inside the Name cell: it gets room of its own
    // rather than taking the name's.
    if (column == InventoryTableModel::Name && m_model->visibleColumns().contains(ColumnID::Image))
        return minimum + InventoryTableDelegate::kThumbnailSize + InventoryTableDelegate::kSpacing;
    return minimum;
}

void InventoryTableView::applyColumnWidths()
{
    const QScopedValueRollback fitting(m_fittingColumns, true);
    QHeaderView* header = horizontalHeader();
    header->setMinimumSectionSize(InventoryTableModel::minimumWidth(InventoryTableModel::Qty));
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(InventoryTableModel::Actions, QHeaderView::Fixed);
    for (int column = 0; column < InventoryTableModel::ColumnCount; ++column) {
        const auto which = InventoryTableModel::Column(column);
        const std::optional<ColumnID> id = InventoryTableModel::columnID(which);
        const bool shown = !id || m_model->visibleColumns().contains(*id);
        setColumnHidden(column, !shown);
        if (shown && column != InventoryTableModel::Name && columnWidth(column) < minimumColumnWidth(column))
            setColumnWidth(column, InventoryTableModel::idealWidth(which));
    }
    fitNameColumn();
}

void InventoryTableView::fitNameColumn()
{
    const QScopedValueRollback fitting(m_fittingColumns, true);
    const int minimum = minimumColumnWidth(InventoryTableModel::Name);
    if (m_nameWidth) {
        setColumnWidth(InventoryTableModel::Name, qMax(*m_nameWidth, minimum));
        return;
    }
    // Until the user sizes it, Name takes the room the other columns leave,
    // never less than its minimum; past that the table scrolls sideways.
    int others = 0;
    for (int column = 0; column < InventoryTableModel::ColumnCount; ++column) {
        if (column != InventoryTableModel::Name && !isColumnHidden(column))
            others += columnWidth(column);
    }
    setColumnWidth(InventoryTableModel::Name, qMax(minimum, viewport()->width() - others));
}

void InventoryTableView::columnResized(int column, int newWidth)
{
    if (m_fittingColumns || isColumnHidden(column))
        return;
    const QScopedValueRollback fitting(m_fittingColumns, true);
    const int minimum = minimumColumnWidth(column);
    if (newWidth < minimum)
        setColumnWidth(column, minimum);
    if (column == InventoryTableModel::Name)
        m_nameWidth = columnWidth(column);
    else
        fitNameColumn();
}

bool InventoryTableView::viewportEvent(QEvent* event)
{
    const bool handled = QTableView::viewportEvent(event);
    // The viewport narrows when the vertical scroll bar comes, as well as with the window.
    if (event->type() == QEvent::Resize)
        fitNameColumn();
    return handled;
}

void InventoryTableView::setSortOrder(const InventorySortOrder& order)
{
    if (order.comparators.isEmpty())
        return;
    const InventorySortOrder::Comparator first = order.comparators.first();
    for (int column = 0; column < InventoryTableModel::ColumnCount; ++column) {
        if (InventoryTableModel::sortField(InventoryTableModel::Column(column)) == first.field) {
            horizontalHeader()->setSortIndicator(column, first.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
            return;
        }
    }
}

void InventoryTableView::refreshRows()
{
    m_model->refreshRows();
}

QSet<PersistentIdentifier> InventoryTableView::selectedIDs() const
{
    QSet<PersistentIdentifier> ids;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        if (const QBInventoryItem* item = m_model->itemAt(index.row()))
            ids.insert(item->persistentModelID());
    }
    return ids;
}

QMenu* InventoryTableView::contextMenuForRow(int row)
{
    QList<QBInventoryItem*> items;
    if (selectionModel()->isRowSelected(row, {})) {
        for (int r = 0; r < m_model->rowCount(); ++r) {
            if (selectionModel()->isRowSelected(r, {}))
                items.append(m_model->itemAt(r));
        }
    } else if (QBInventoryItem* item = m_model->itemAt(row)) {
        items.append(item);
    }
    return contextMenuFor(items);
}

QMenu* InventoryTableView::contextMenuFor(const QList<QBInventoryItem*>& items)
{
    auto* menu = new QMenu(this);
    if (items.isEmpty())
        return menu;
    QBInventoryItem* item = items.first();
    connect(addEntry(menu, QStringLiteral("eye"), tr("View Details")), &QAction::triggered, this,
            [this, item] { Q_EMIT viewRequested(item); });
    connect(addEntry(menu, QStringLiteral("pencil"), tr("Edit")), &QAction::triggered, this,
            [this, item] { Q_EMIT editRequested(item); });
    connect(addEntry(menu, QStringLiteral("doc.on.doc"), tr("Duplicate")), &QAction::triggered, this,
            [this, item] { Q_EMIT duplicateRequested(item); });
    if (item->syncToGoogle() || item->syncToSquare() || item->syncToShopify()) {
        menu->addSeparator();
        QMenu* sync = menu->addMenu(SymbolImage::icon(QStringLiteral("arrow.up.circle.fill"), AppTheme::accent()),
                                    tr("Sync"));
        const auto push = [this, item, sync](const QString& symbol, const QString& text, const char* provider) {
            connect(addEntry(sync, symbol, text), &QAction::triggered, this,
                    [this, item, provider] { Q_EMIT pushRequested(item, QString::fromLatin1(provider)); });
        };
        if (item->syncToGoogle())
            push(QStringLiteral("tablecells"), tr("Push to Google Sheets"), "google");
        if (item->syncToShopify() || item->isShopifyImport())
            push(QStringLiteral("bag.fill"), tr("Push to Shopify"), "shopify");
        if (item->syncToSquare() || item->isSquareImport())
            push(QStringLiteral("square.fill"), tr("Push to Square"), "square");
    }
    menu->addSeparator();
    if (items.size() < 2) {
        connect(addEntry(menu, QStringLiteral("trash"), tr("Delete"), AppTheme::danger()), &QAction::triggered, this,
                [this, item] { Q_EMIT deleteRequested(item); });
    } else {
        connect(addEntry(menu, QStringLiteral("trash"), tr("Delete %1 Items").arg(items.size()), AppTheme::danger()),
                &QAction::triggered, this, [this, items] { Q_EMIT deleteMultipleRequested(items); });
    }
    return menu;
}

void InventoryTableView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    QBInventoryItem* item = m_model->itemAt(index.row());
    if (!item || event->button() != Qt::LeftButton)
        return QTableView::mousePressEvent(event);
    const QRect cell = visualRect(index);
    const QPoint at = event->position().toPoint();
    // The checkbox, the quantity and the buttons act without touching the row selection.
    if (index.column() == InventoryTableModel::Name && InventoryTableDelegate::checkboxRect(cell).contains(at)) {
        Q_EMIT checkToggled(item->persistentModelID());
        return;
    }
    if (index.column() == InventoryTableModel::Qty) {
        Q_EMIT quantityClicked(item, QRect(viewport()->mapToGlobal(cell.topLeft()), cell.size()));
        return;
    }
    if (index.column() == InventoryTableModel::Actions) {
        for (const Action action : {Action::View, Action::Edit, Action::Duplicate, Action::Delete}) {
            if (!InventoryTableDelegate::actionRect(cell, action).contains(at))
                continue;
            switch (action) {
            case Action::View: Q_EMIT viewRequested(item); break;
            case Action::Edit: Q_EMIT editRequested(item); break;
            case Action::Duplicate: Q_EMIT duplicateRequested(item); break;
            case Action::Delete: Q_EMIT deleteRequested(item); break;
            }
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

void InventoryTableView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QModelIndexList rows = selectionModel()->selectedRows();
        if (!rows.isEmpty()) {
            if (QBInventoryItem* item = m_model->itemAt(rows.first().row()))
                Q_EMIT viewRequested(item);
        }
        return;
    }
    QTableView::keyPressEvent(event);
}
