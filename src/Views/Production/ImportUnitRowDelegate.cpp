/*
 * Paints unit rows by hand and turns mouse releases on them into actions. Each row is a 36-pixel
 * unit line, followed for some units by a 24-pixel customer line. The model supplies only the
 * unit's position; everything drawn is read from the preview through unitAt. Sizing, painting and
 * hit testing share the same constants and menuButtonRect, so a change to the geometry must go
 * through those or clicks will miss what is drawn. A click changes the preview or emits a signal,
 * and nothing here asks for a repaint.
 */
#include "Views/Production/ImportUnitRowDelegate.h"

#include "Models/QBCustomer.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Production/ImportUnitRowsModel.h"
#include "Views/Production/ProductionImportPreviewModel.h"
#include "Views/Production/StatusBadgeView.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kMarkInsetX = 6;
constexpr int kMarkInsetY = 2;
constexpr int kMarkRadius = 4;
constexpr qreal kMarkFillOpacity = 0.15;
constexpr int kSmallSymbolSize = 12;
constexpr int kStateSpacing = 4;

using Unit = ProductionImportPreviewModel::Unit;
using Resolution = ProductionImportPreviewModel::CustomerResolution;

// Null when either index is out of range, so a row that no longer has a unit is skipped instead of
// read past the end. The pointer leads into the preview's own list: use it at once and do not keep
// it.
const Unit* unitAt(const ProductionImportPreviewModel& preview, int groupIdx, int unitIdx)
{
    const auto& groups = preview.groups();
    if (groupIdx < 0 || groupIdx >= groups.size() || unitIdx < 0 || unitIdx >= groups[groupIdx].units.size())
        return nullptr;
    return &groups[groupIdx].units[unitIdx];
}

// Draws text from `x` in the row's vertical centre; returns where the next item starts.
int drawText(QPainter& painter, int x, const QRect& row, const QString& text, const QFont& font, const QColor& color,
             int maximumWidth, int minimumWidth = 0)
{
    painter.setFont(font);
    painter.setPen(color);
    // The room left before the mark can turn negative in a narrow row, so it is held at 0 before
    // the text is cut.
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, std::max(maximumWidth, 0));
    // The minimum reserves space without stretching the text, so whatever follows short texts
    // lines up in one column.
    const int width = std::max(painter.fontMetrics().horizontalAdvance(shown), minimumWidth);
    painter.drawText(QRect(x, row.top(), width, row.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    return x + width + ImportUnitRowDelegate::kSpacing;
}

// Centres the square on the line: with size 20 in a line from y 0 to 35, the centre is 17 and the
// box starts at 7. Unlike drawText, the result has no gap added, so callers add the spacing they
// want. The device's pixel ratio keeps the symbol sharp on dense screens.
int drawRowSymbol(QPainter& painter, int x, const QRect& row, const QString& name, const QColor& color, int size)
{
    const QRect box(x, row.center().y() - size / 2, size, size);
    painter.drawPixmap(box, SymbolImage::pixmap(name, color, size, painter.device()->devicePixelRatioF()));
    return x + size;
}

// The NEW, UPDATE or "deleted in the shop" mark at the trailing edge;
// returns its leading x.
int drawMark(QPainter& painter, const QRect& row, const Unit& unit)
{
    QFont font = AppTheme::fontOfSize(10, QFont::Bold, true);
    QString text = ImportUnitRowDelegate::tr("UPDATE");
    QColor color = AppTheme::accent();
    // Deletion is tested before newness, so a unit with both flags shows the deletion mark.
    if (unit.deletedInShop) {
        text = ImportUnitRowDelegate::tr("deleted in the shop");
        color = AppTheme::danger();
    } else if (unit.isNew) {
        text = ImportUnitRowDelegate::tr("NEW");
        color = AppTheme::success();
    }
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 2 * kMarkInsetX, metrics.height() + 2 * kMarkInsetY);
    // The box hangs from the trailing edge and grows leftwards with its text. In a row 600 wide
    // starting at 0, a text 40 wide makes a box of 52, and its left is 599 - 12 - 52 = 535.
    const QRect box(row.right() - ImportUnitRowDelegate::kInset - size.width(), row.center().y() - size.height() / 2,
                    size.width(), size.height());
    QColor fill = color;
    fill.setAlphaF(kMarkFillOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, kMarkRadius, kMarkRadius);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, text);
    return box.left();
}

}

ImportUnitRowDelegate::ImportUnitRowDelegate(ProductionImportPreviewModel& preview, int groupIdx, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_preview(preview)
    , m_groupIdx(groupIdx)
{
}

// 36 without a customer line, 36 + 24 + 8 = 68 with one; the extra 8 stay empty below that line.
// The model adds up the same figures for the height of the whole list, so the two cannot drift
// apart.
int ImportUnitRowDelegate::rowHeight(bool hasCustomerRow)
{
    return kUnitRowHeight + (hasCustomerRow ? kCustomerRowHeight + kSpacing : 0);
}

// Takes the rectangle of the whole row, not of the customer line. For a row at 0, 0 and 600 wide
// the button covers x 563 to 586 and y 36 to 59. Painting and hit testing both call this.
QRect ImportUnitRowDelegate::menuButtonRect(const QRect& row)
{
    const int top = row.top() + kUnitRowHeight;
    return {row.right() - kInset - kMenuButtonWidth, top, kMenuButtonWidth, kCustomerRowHeight};
}

QSize ImportUnitRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {option.rect.width(), rowHeight(index.data(ImportUnitRowsModel::HasCustomerRowRole).toBool())};
}

void ImportUnitRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int unitIdx = index.data(ImportUnitRowsModel::UnitIndexRole).toInt();
    const Unit* unit = unitAt(m_preview, m_groupIdx, unitIdx);
    if (!unit)
        return;
    // The view lends one painter to all rows, so font, pen, brush and render hint must be put back
    // before returning.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintUnitRow(*painter, option, unitIdx);
    // This check guards paintCustomerRow, which reads the unit's customer without testing that it
    // is there.
    if (ProductionImportPreviewModel::hasCustomerRow(*unit))
        paintCustomerRow(*painter, option, unitIdx);
    // No rule after the group's last unit, even while the search hides others.
    if (unitIdx != m_preview.groups()[m_groupIdx].units.size() - 1) {
        const QRect& r = option.rect;
        painter->fillRect(QRect(r.left() + kDividerIndent, r.bottom(), r.width() - kDividerIndent, 1),
                          AppTheme::border().resolved(option.palette));
    }
    painter->restore();
}

void ImportUnitRowDelegate::paintUnitRow(QPainter& painter, const QStyleOptionViewItem& option, int unitIdx) const
{
    const Unit& unit = *unitAt(m_preview, m_groupIdx, unitIdx);
    const QRect row(option.rect.left(), option.rect.top(), option.rect.width(), kUnitRowHeight);
    const QColor tertiary = AppTheme::textTertiary().resolved(option.palette);
    // The mark goes first although it sits last in the line: its width depends on the text, and
    // its left edge limits every text drawn after it.
    const int markLeft = drawMark(painter, row, unit);
    int x = row.left() + kInset;
    x = drawRowSymbol(painter, x, row, unit.selected ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"),
                   unit.selected ? AppTheme::accent() : tertiary, kCheckSize)
        + kSpacing;
    // With the row at 0, the check box spans 12 to 32 and the serial starts at 40. A serial
    // narrower than 100 still takes 100, so the status badge starts at 148.
    x = drawText(painter, x, row, unit.serialNumber, AppTheme::fontOfSize(13, QFont::Normal, true),
                 AppTheme::textPrimary().resolved(option.palette), markLeft - x - kSpacing, kSerialMinimumWidth);
    const SerializedUnitStatus status = ProductionImportPreviewModel::statusOf(unit);
    const QSize badge = StatusBadgeView::badgeSize(status);
    StatusBadgeView::paint(painter, QRect(x, row.top(), badge.width(), row.height()), status, option.direction);
    x += badge.width() + kSpacing;
    // Date and notes are both optional. Without a date, x stays where it is and the notes move up
    // into its place.
    if (unit.manufacturedDate)
        x = drawText(painter, x, row, *unit.manufacturedDate, AppTheme::monoCaption(), tertiary, markLeft - x - kSpacing);
    if (unit.notes)
        drawText(painter, x, row, *unit.notes, AppTheme::captionAdaptive(), tertiary, markLeft - x - kSpacing);
}

void ImportUnitRowDelegate::paintCustomerRow(QPainter& painter, const QStyleOptionViewItem& option, int unitIdx) const
{
    const Unit& unit = *unitAt(m_preview, m_groupIdx, unitIdx);
    const QRect row(option.rect.left(), option.rect.top() + kUnitRowHeight, option.rect.width(), kCustomerRowHeight);
    const QColor tertiary = AppTheme::textTertiary().resolved(option.palette);
    const QRect menu = menuButtonRect(option.rect);
    // The indent sets the customer line in from the check box above: 12 + 28 + 8 places the symbol
    // at 48 and the name at 68.
    int x = row.left() + kInset + kCustomerLeadingSpace + kSpacing;
    x = drawRowSymbol(painter, x, row, QStringLiteral("person.fill"), tertiary, kSmallSymbolSize) + kSpacing;
    x = drawText(painter, x, row, *unit.customer, AppTheme::monoCaption(),
                 AppTheme::textSecondary().resolved(option.palette), menu.left() - x - kSpacing);

    QString icon;
    QString text;
    QColor color = AppTheme::accent();
    switch (m_preview.resolution(unit)) {
    case Resolution::Matched:
        icon = QStringLiteral("checkmark.circle.fill");
        text = tr("Matched");
        color = AppTheme::success();
        break;
    case Resolution::AsText:
        icon = QStringLiteral("text.quote");
        text = tr("As text");
        color = tertiary;
        break;
    case Resolution::Chosen:
        icon = QStringLiteral("checkmark.circle.fill");
        // Dereferenced unchecked: the preview must hold a customer for each unit it reports as
        // Chosen.
        text = m_preview.chosenCustomer(unit)->fullName();
        break;
    case Resolution::NoMatch:
        icon = QStringLiteral("questionmark.circle");
        text = tr("No match");
        break;
    // Leaves the icon empty, which the test below takes as nothing to show; the name and menu
    // symbol are still drawn.
    case Resolution::Unresolved:
        break;
    }
    if (!icon.isEmpty()) {
        x = drawRowSymbol(painter, x, row, icon, color, kSmallSymbolSize) + kStateSpacing;
        drawText(painter, x, row, text, AppTheme::caption2Adaptive(), color, menu.left() - x - kSpacing);
    }
    drawRowSymbol(painter, menu.left() + (menu.width() - kSmallSymbolSize) / 2, row, QStringLiteral("ellipsis.circle"),
               AppTheme::accent(), kSmallSymbolSize);
}

bool ImportUnitRowDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    // Acts on release, not press. Returning false leaves the event to the view's own handling.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const int unitIdx = index.data(ImportUnitRowsModel::UnitIndexRole).toInt();
    const QPoint at = mouse->position().toPoint();
    // The whole unit line toggles, not just the check box. Below it only the menu button reacts,
    // and a click elsewhere on the customer line is left unhandled.
    if (at.y() < option.rect.top() + kUnitRowHeight) {
        m_preview.toggleUnit(m_groupIdx, unitIdx);
        return true;
    }
    if (menuButtonRect(option.rect).contains(at)) {
        // The event position is relative to the viewport, so it must be mapped from there and not
        // from the view. Without an item view in the option, the event's own global position
        // serves.
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        const QPoint global = view ? view->viewport()->mapToGlobal(at) : mouse->globalPosition().toPoint();
        Q_EMIT customerMenuRequested(unitIdx, global);
        return true;
    }
    return false;
}
