#include "Views/WorkOrders/WorkOrderTableView.h"

#include "Models/QBWorkOrder.h"
#include "Services/Email/EmailService.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/RecordTableSelection.h"
#include "Views/WorkOrders/StatusBadge.h"
#include "Views/WorkOrders/WorkOrderListModel.h"
#include "Views/WorkOrders/WorkOrderMenus.h"
#include "Views/WorkOrders/WorkOrderTableModel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kActionSize = IconActionButton::kIconSize;
constexpr int kActionSpacing = 4;
constexpr int kCellInset = 6;

QBWorkOrder* workOrderOf(const QModelIndex& index)
{
    return static_cast<QBWorkOrder*>(index.data(WorkOrderTableModel::kWorkOrderRole).value<void*>());
}

// Every cell once: the style paints the row's background and selection
// without text, then the delegate draws the badge, the action icons or the
// text itself (the text in the theme's levels, red when overdue).
class WorkOrderCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QBWorkOrder* workOrder = workOrderOf(index);
        if (!workOrder)
            return;
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear();
        cell.features &= ~QStyleOptionViewItem::HasDisplay;
        // A focus frame would cross the badge and the icons.
        cell.state &= ~QStyle::State_HasFocus;
        QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

        const bool selected = cell.state & QStyle::State_Selected;
        switch (index.column()) {
        case WorkOrderTableModel::Status:
            // On the selection's colour the badge keeps the ground it has elsewhere.
            paintBadge(*painter, option.rect, workOrder->status(),
                       selected ? cell.palette.color(QPalette::Base) : QColor());
            return;
        case WorkOrderTableModel::Actions:
            paintActions(*painter, option.rect, *workOrder);
            return;
        default:
            paintText(*painter, cell, index, text, selected);
            return;
        }
    }

private:
    static void paintBadge(QPainter& painter, const QRect& rect, WorkOrderStatus status, const QColor& ground)
    {
        const QSize badge = StatusBadge::badgeSize(status);
        StatusBadge::paint(painter, QPoint(rect.left() + kCellInset, rect.center().y() - badge.height() / 2 + 1),
                           status, ground);
    }

    static void paintActions(QPainter& painter, const QRect& rect, const QBWorkOrder& workOrder)
    {
        int x = rect.left() + kCellInset;
        const int y = rect.center().y() - kActionSize / 2 + 1;
        const qreal ratio = painter.device()->devicePixelRatioF();
        for (const QString& icon : WorkOrderTableView::actionIcons(workOrder)) {
            const QColor tint = icon == u"trash" ? AppTheme::danger() : AppTheme::textSecondary().current();
            painter.drawPixmap(QRect(x, y, kActionSize, kActionSize),
                               SymbolImage::pixmap(icon, tint, kActionSize, ratio));
            x += kActionSize + kActionSpacing;
        }
    }

    static void paintText(QPainter& painter, const QStyleOptionViewItem& cell, const QModelIndex& index,
                          const QString& text, bool selected)
    {
        QColor color = AppTheme::textSecondary().current();
        if (index.column() == WorkOrderTableModel::Title || index.column() == WorkOrderTableModel::Qty)
            color = AppTheme::textPrimary().current();
        if (index.data(WorkOrderTableModel::kPlaceholderRole).toBool())
            color = AppTheme::textTertiary().current();
        // The theme's levels are made for the rows' own ground, not the selection's.
        if (selected)
            color = cell.palette.color(QPalette::HighlightedText);
        if (index.data(WorkOrderTableModel::kOverdueRole).toBool())
            color = AppTheme::danger();
        const QRect area = cell.rect.adjusted(kCellInset, 0, -kCellInset, 0);
        const QFontMetrics metrics(cell.font);
        painter.save();
        painter.setPen(color);
        painter.setFont(cell.font);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(text, Qt::ElideRight, area.width()));
        painter.restore();
    }
};

}

WorkOrderTableView::WorkOrderTableView(WorkOrderListModel& model, QWidget* parent)
    : QTableView(parent), m_model(model), m_table(new WorkOrderTableModel(model, this))
{
    setModel(m_table);
    setItemDelegate(new WorkOrderCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSortingEnabled(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(32);
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setStretchLastSection(false);
    const QList<std::pair<int, int>> widths{{WorkOrderTableModel::Status, 120}, {WorkOrderTableModel::Customer, 130},
                                            {WorkOrderTableModel::DueDate, 100}, {WorkOrderTableModel::Qty, 50},
                                            {WorkOrderTableModel::Checklist, 70}, {WorkOrderTableModel::Actions, 120}};
    for (const auto& [column, width] : widths) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, width);
    }
    header->setSectionResizeMode(WorkOrderTableModel::Title, QHeaderView::Stretch);
    header->setMinimumSectionSize(50);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WorkOrderTableView::takeSelectionFromTable);
    connect(m_table, &QAbstractItemModel::modelReset, this, &WorkOrderTableView::applySelectionFromModel);
    connect(&m_model, &WorkOrderListModel::selectionChanged, this, &WorkOrderTableView::applySelectionFromModel);
    applySelectionFromModel();
}

QStringList WorkOrderTableView::actionIcons(const QBWorkOrder& workOrder)
{
    QStringList icons{QStringLiteral("eye"), QStringLiteral("pencil")};
    if (EmailService::canEmail(workOrder))
        icons.append(QStringLiteral("envelope"));
    icons.append({QStringLiteral("printer"), QStringLiteral("trash")});
    return icons;
}

QString WorkOrderTableView::actionAt(const QBWorkOrder& workOrder, int x)
{
    const int offset = x - kCellInset;
    if (offset < 0)
        return {};
    const int slot = offset / (kActionSize + kActionSpacing);
    const QStringList icons = actionIcons(workOrder);
    if (slot >= icons.size() || offset % (kActionSize + kActionSpacing) >= kActionSize)
        return {};
    return icons.at(slot);
}

void WorkOrderTableView::runAction(QBWorkOrder& workOrder, const QString& icon)
{
    if (icon == u"eye")
        m_model.setSelectedWorkOrder(&workOrder);
    else if (icon == u"pencil")
        m_model.setEditingWorkOrder(&workOrder);
    else if (icon == u"envelope")
        m_model.statusChange().sendWorkOrderEmail(workOrder);
    else if (icon == u"printer")
        m_model.setPrintWorkOrder(&workOrder);
    else if (icon == u"trash")
        m_model.setWorkOrderToDelete(&workOrder);
}

void WorkOrderTableView::fillStatusMenu(QMenu& menu, QBWorkOrder& workOrder)
{
    for (const WorkOrderStatus status : kWorkOrderStatuses.allCases()) {
        QAction* entry = menu.addAction(SymbolImage::icon(WorkOrderStatuses::icon(status),
                                                          WorkOrderStatuses::color(status)),
                                        StatusBadge::localizedName(status));
        entry->setEnabled(status != workOrder.status());
        connect(entry, &QAction::triggered, this,
                [this, &workOrder, status] { m_model.quickChangeStatus(workOrder, status); });
    }
}

QString WorkOrderTableView::targetUnder(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    const QBWorkOrder* workOrder = index.isValid() ? workOrderOf(index) : nullptr;
    if (!workOrder)
        return {};
    const int x = point.x() - visualRect(index).left();
    if (index.column() == WorkOrderTableModel::Status)
        return x <= kCellInset + StatusBadge::badgeSize(workOrder->status()).width() ? kStatusBadge.toString()
                                                                                     : QString();
    if (index.column() == WorkOrderTableModel::Actions)
        return actionAt(*workOrder, x);
    return {};
}

void WorkOrderTableView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const QString target = event->button() == Qt::LeftButton ? targetUnder(point) : QString();
    m_press.press(*this, point, target);
    // The badge opens the status menu; it leaves the selection as it is.
    if (target == kStatusBadge) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void WorkOrderTableView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const QString target = targetUnder(point);
    const QModelIndex index = m_press.release(*this, point, target);
    QBWorkOrder* workOrder = index.isValid() ? workOrderOf(index) : nullptr;
    if (!workOrder)
        return;
    if (target == kStatusBadge) {
        const QRect cell = visualRect(index);
        QMenu menu(this);
        fillStatusMenu(menu, *workOrder);
        menu.exec(viewport()->mapToGlobal(QPoint(cell.left() + kCellInset, cell.bottom())));
    } else {
        runAction(*workOrder, target);
    }
}

void WorkOrderTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || index.column() != WorkOrderTableModel::Title)
        return;
    QBWorkOrder* workOrder = workOrderOf(index);
    const QRect cell = visualRect(index);
    const int textWidth = fontMetrics().horizontalAdvance(workOrder->title());
    if (event->position().x() - cell.left() <= kCellInset + textWidth)
        m_model.setEditingWorkOrder(workOrder);
}

void WorkOrderTableView::contextMenuEvent(QContextMenuEvent* event)
{
    // The row under the pointer: the one the user means, whatever else is selected.
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    QBWorkOrder* workOrder = index.isValid() ? workOrderOf(index) : nullptr;
    if (!workOrder)
        return;
    QMenu menu(this);
    WorkOrderMenus::addContextEntries(menu, m_model, *workOrder);
    menu.exec(event->globalPos());
}

void WorkOrderTableView::applySelectionFromModel()
{
    if (m_applyingSelection)
        return;
    m_applyingSelection = true;
    selectionModel()->select(RecordTableSelection::rowsOf(m_model.filteredWorkOrders(), m_model.tableSelection(), *m_table),
                             QItemSelectionModel::ClearAndSelect);
    m_applyingSelection = false;
}

void WorkOrderTableView::takeSelectionFromTable()
{
    if (m_applyingSelection)
        return;
    const QSet<PersistentIdentifier> chosen =
        RecordTableSelection::withShownRows(m_model.tableSelection(), m_model.filteredWorkOrders(),
                                            selectionModel()->selectedRows(),
                                            [this](int row) { return m_table->workOrderAt(row); });
    m_applyingSelection = true;
    m_model.setTableSelection(chosen);
    m_applyingSelection = false;
}
