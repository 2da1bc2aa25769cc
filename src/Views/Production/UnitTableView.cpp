/*
 * Shows the unit table and passes clicks to the screen instead of letting Qt select rows. A press
 * is mapped to a unit and handed over; the screen's signals then reach the model, which tells the
 * view what to redraw. Sizes are fixed and computed in applyMetrics, at construction and again
 * when the font or language changes.
 */
#include "Views/Production/UnitTableView.h"

#include "Theme/AppTheme.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/StatusBadgeView.h"
#include "Views/Production/UnitTableDelegate.h"
#include "Views/Production/UnitTableModel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

namespace {

// Rows and the header sit 8 points inside their top and bottom edges.
constexpr int kUnitTableVerticalInset = 8;

}

UnitTableView::UnitTableView(ProductionScreenModel& screen, QWidget* parent)
    : QTableView(parent)
    , m_screen(screen)
    , m_model(new UnitTableModel(screen, this))
{
    setObjectName(QStringLiteral("unitTable"));
    setModel(m_model);
    // The view does not take ownership of a delegate, so the parent given here is what deletes it.
    setItemDelegate(new UnitTableDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    viewport()->setAutoFillBackground(false);

    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (section == UnitTableModel::Check)
            m_screen.toggleSelectAll();
    });
    applyMetrics();
}

void UnitTableView::applyMetrics()
{
    for (int column = 0; column < UnitTableModel::ColumnCount; ++column)
        horizontalHeader()->resizeSection(column, UnitTableModel::kColumnWidths[size_t(column)]);
    // The row must fit whichever is tallest of serial text, badge and box. Since the box is 16, a
    // row is at least 16 + 2 * 8 = 32 high.
    const int tallest = std::max({QFontMetrics(AppTheme::monoBody()).height(),
                                  StatusBadgeView::badgeSize(SerializedUnitStatus::Available).height(),
                                  UnitTableDelegate::kSymbolSize});
    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Lifts the style's own minimum, which could otherwise make rows taller than the computed
    // height.
    rows->setMinimumSectionSize(0);
    rows->setDefaultSectionSize(tallest + 2 * kUnitTableVerticalInset);
}

void UnitTableView::paintEvent(QPaintEvent* event)
{
    // Below the last row too the table lies on the screen's background.
    QPainter(viewport()).fillRect(event->rect(), AppTheme::background().resolved(*this));
    // The painter above is a temporary that ends with its statement, because the base class opens
    // its own painter on the same viewport. The fill has to come first, or it would cover the
    // cells.
    QTableView::paintEvent(event);
}

QRect UnitTableView::cellRect(int row, int column) const
{
    return visualRect(m_model->index(row, column));
}

void UnitTableView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    QBSerializedUnit* unit = index.isValid() ? m_model->unitAt(index.row()) : nullptr;
    // Presses below the last row or with another button are ignored, so they can go on to the
    // parent widget. The base class handler is not called in either case.
    if (!unit || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // The box column passes no modifiers on, so Shift or Ctrl held over a box makes no difference
    // here.
    if (index.column() == UnitTableModel::Check)
        m_screen.toggleMultiSelect(unit);
    else
        m_screen.clickRow(unit, event->modifiers());
}

void UnitTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click counts as one more click.
    mousePressEvent(event);
}

void UnitTableView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange) {
        applyMetrics();
        // Headers, status names and dates are read in the interface language when drawn.
        Q_EMIT m_model->headerDataChanged(Qt::Horizontal, 0, UnitTableModel::ColumnCount - 1);
        // Cell texts are not cached in the model, so a repaint is enough to fetch them in the new
        // language.
        viewport()->update();
    }
    QTableView::changeEvent(event);
}
