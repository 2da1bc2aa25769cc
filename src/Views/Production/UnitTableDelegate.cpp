/*
 * Paints one table cell from the model's roles, in layers: background, then the box, badge or text
 * its column calls for, then the divider. The model decides colours, fonts and alignment of text
 * cells, while this code only places them within the cell. Each cell paints its own piece of the
 * divider, and the pieces meet across the row.
 */
#include "Views/Production/UnitTableDelegate.h"

#include "Models/SerializedUnitStatus.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Production/StatusBadgeView.h"
#include "Views/Production/UnitTableModel.h"

#include <QPainter>
#include <QStyle>

namespace {

void paintSelectionBox(QPainter& painter, const QRect& cell, bool selected, qreal devicePixelRatio)
{
    const QColor color = selected ? AppTheme::accent() : AppTheme::textTertiary().current();
    const QString symbol = selected ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square");
    const int size = UnitTableDelegate::kSymbolSize;
    const QRect box = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {size, size}, cell);
    painter.drawPixmap(box, SymbolImage::pixmap(symbol, color, size, devicePixelRatio));
}

}

void UnitTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    // Padding is taken off both sides, so a column 150 wide leaves 142 for its text or badge. The
    // selection box is centred in the full cell instead.
    const QRect content = option.rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
    switch (index.column()) {
    case UnitTableModel::Check:
        paintSelectionBox(*painter, option.rect, index.data(UnitTableModel::SelectedRole).toBool(),
                          painter->device()->devicePixelRatioF());
        break;
    case UnitTableModel::Status:
        StatusBadgeView::paint(*painter, content,
                               SerializedUnitStatus(index.data(UnitTableModel::StatusRole).toInt()),
                               option.direction);
        break;
    default: {
        // Drawn here rather than by the base delegate, which would lay the
        // row's translucent background over the cell a second time.
        painter->save();
        // Font and pen are changed between save and restore because the view hands the same
        // painter on to the next cell.
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        // One line: a long value ends in an ellipsis rather than wrapping.
        const QString text = painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight,
                                                               content.width());
        // Leading alignment is mirrored here, so text starts at the right edge in a right-to-left
        // layout.
        painter->drawText(content, int(QStyle::visualAlignment(option.direction, alignment)), text);
        painter->restore();
        break;
    }
    }
    QColor divider = AppTheme::border().current();
    // Scales the theme's own alpha rather than replacing it: 1.0 becomes 0.5, and 0.6 becomes 0.3.
    divider.setAlphaF(divider.alphaF() * 0.5f);
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), divider);
}
