/*
 * Measures and draws the rows of the sync log list and takes their clicks. sizeHint and rowArea
 * divide a cell the same way: contentHeight gives the drawn part and the insets and gaps go around
 * it, so a change to one must be made in the other. Heights of closed rows and of the footer come
 * from refreshMetrics, which the constructor runs once and which has to run again after a font
 * change. What a row is, entry or footer, is asked from the model's rows at each call.
 */
#include "Views/SyncLog/SyncLogRowDelegate.h"

#include "Theme/AppTheme.h"
#include "Views/SyncLog/SyncLogModel.h"
#include "Views/SyncLog/SyncLogRow.h"
#include "Views/SyncLog/SyncLogRows.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kSpinnerSize = 12;
constexpr int kFooterSpacing = 8;

QFont footerFont()
{
    return AppTheme::fontOfSize(12, QFont::Medium);
}

}

SyncLogRowDelegate::SyncLogRowDelegate(SyncLogModel& model, QAbstractItemView& view, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_view(view)
{
    refreshMetrics();
}

void SyncLogRowDelegate::refreshMetrics()
{
    m_oneLineHeight = SyncLogRow::summaryHeight(false);
    m_twoLineHeight = SyncLogRow::summaryHeight(true);
    // The taller of text and spinner counts, so the footer keeps its height when a load starts:
    // text 15 high gives 15 + 2 * 8 = 31.
    m_footerHeight = std::max(QFontMetrics(footerFont()).height(), kSpinnerSize) + 2 * kFooterPadding;
}

QString SyncLogRowDelegate::loadMoreText(qint64 remaining)
{
    return tr("Load More (%1 remaining)").arg(remaining);
}

int SyncLogRowDelegate::entryHeight(const SyncLogEntryDTO& entry, bool open) const
{
    // An open entry is measured afresh at each call, since its details depend on the width. The
    // insets taken off are those of rowArea: a view 400 wide leaves 368.
    if (open)
        return SyncLogRow(entry, true).height(m_view.viewport()->width() - 2 * kListInsetX);
    return entry.deviceName ? m_twoLineHeight : m_oneLineHeight;
}

std::optional<int> SyncLogRowDelegate::movingHeight(const QUuid& id) const
{
    const auto moving = m_moving.constFind(id);
    return moving == m_moving.cend() ? std::nullopt : std::optional<int>(*moving);
}

int SyncLogRowDelegate::contentHeight(int row) const
{
    const SyncLogEntryDTO* entry = m_model.rows().entryAt(row);
    if (!entry)
        return m_footerHeight;
    // The moving height must come first: when a move starts, the model already reports the new
    // open entry, and the row would jump to its final height.
    if (const std::optional<int> moving = movingHeight(entry->id))
        return *moving;
    return entryHeight(*entry, m_model.expandedId() == entry->id);
}

QSize SyncLogRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    const bool last = row == m_model.rows().rowCount() - 1;
    // With a content height of 40, the first of several rows takes 8 + 40 + 1 = 49, a middle one
    // 41, the last 48 and a lone row 56.
    const int height = contentHeight(row) + (row == 0 ? kListInsetY : 0) + (last ? kListInsetY : kRowGap);
    return {option.rect.width(), height};
}

QRect SyncLogRowDelegate::rowArea(const QRect& cell, int row) const
{
    const int top = cell.top() + (row == 0 ? kListInsetY : 0);
    return QRect(cell.left() + kListInsetX, top, cell.width() - 2 * kListInsetX, contentHeight(row));
}

void SyncLogRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect area = rowArea(option.rect, index.row());
    if (const SyncLogEntryDTO* entry = m_model.rows().entryAt(index.row())) {
        // A moving entry shows as much of its details as its height gives.
        const bool moving = m_moving.contains(entry->id);
        painter->save();
        // Intersecting keeps the clip the view has set; replacing it could draw outside the part
        // being repainted.
        if (moving)
            painter->setClipRect(area, Qt::IntersectClip);
        // A closing entry is no longer the model's open one, yet it is drawn open until its move
        // ends.
        SyncLogRow(*entry, moving || m_model.expandedId() == entry->id).paint(*painter, area);
        painter->restore();
    } else if (m_model.rows().isFooter(index.row())) {
        paintFooter(*painter, area);
    }
}

void SyncLogRowDelegate::paintFooter(QPainter& painter, const QRect& area) const
{
    const QString text = loadMoreText(m_model.remainingCount());
    const QFont font = footerFont();
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    const bool loading = m_model.isLoading();
    const int width = textWidth + (loading ? kSpinnerSize + kFooterSpacing : 0);
    int x = area.center().x() - width / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor accent = AppTheme::accent();
    if (loading) {
        accent = AppTheme::withOpacity(accent, 0.5);
        // The pen, 2 wide, reaches 1 beyond the rectangle, so a rectangle of 10 fills the 12 kept
        // for the spinner.
        const QRectF spinner(x + 1, area.center().y() - kSpinnerSize / 2 + 1, kSpinnerSize - 2, kSpinnerSize - 2);
        painter.setPen(QPen(AppTheme::textTertiary().current(), 2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, anticlockwise; the minus sign makes a growing
        // angle turn clockwise.
        painter.drawArc(spinner, -m_spinnerAngle * 16, 270 * 16);
        x += kSpinnerSize + kFooterSpacing;
    }
    painter.setFont(font);
    painter.setPen(accent);
    painter.drawText(QRect(x, area.top(), textWidth, area.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

bool SyncLogRowDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Only a left release inside the drawn area counts: the insets and the gap between rows do
    // nothing.
    if (mouse->button() != Qt::LeftButton || !rowArea(option.rect, index.row()).contains(mouse->position().toPoint()))
        return false;
    if (const SyncLogEntryDTO* entry = m_model.rows().entryAt(index.row()))
        m_model.toggleExpanded(entry->id);
    else if (m_model.rows().isFooter(index.row()))
        m_model.loadMore();
    return true;
}
