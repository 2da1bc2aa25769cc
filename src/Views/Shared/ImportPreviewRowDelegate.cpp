#include "Views/Shared/ImportPreviewRowDelegate.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/BadgeLabel.h"
#include "Views/Shared/ImportPreviewModel.h"
#include "Views/Shared/ImportPreviewRowLayout.h"
#include "Views/Shared/ImportPreviewRowsModel.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kPreviewBadgeRadius = 4;
constexpr qreal kSwitchOffOpacity = 0.35;

using Layout = ImportPreviewRowLayout;

const ImportPreviewItem* previewItemAt(const ImportPreviewModel& preview, const QModelIndex& index)
{
    const int itemIndex = index.data(ImportPreviewRowsModel::ItemIndexRole).toInt();
    const QList<ImportPreviewItem>& items = preview.items();
    return index.isValid() && itemIndex >= 0 && itemIndex < items.size() ? &items[itemIndex] : nullptr;
}

void paintRowText(QPainter& painter, const QRect& line, const QString& text, const QFont& font, const QColor& color,
              Qt::Alignment alignment = Qt::AlignLeft)
{
    painter.setFont(font);
    painter.setPen(color);
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, line.width());
    painter.drawText(line, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
}

void paintRowSymbol(QPainter& painter, const QRect& box, const QString& name, const QColor& color)
{
    painter.drawPixmap(box, SymbolImage::pixmap(name, color, box.width(), painter.device()->devicePixelRatioF()));
}

// A small on/off switch: a filled capsule with its knob at the end it is set to.
void paintBarcodeSwitch(QPainter& painter, const QRect& box, bool on, const QColor& color)
{
    QColor track = color;
    if (!on)
        track.setAlphaF(kSwitchOffOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(track);
    const qreal radius = box.height() / 2.0;
    painter.drawRoundedRect(box, radius, radius);
    const int knob = box.height() - 2;
    const int knobLeft = on ? box.right() - knob : box.left() + 1;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(knobLeft, box.top() + 1, knob, knob));
}

void paintRowBadge(QPainter& painter, const QRect& box, const QString& text, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(BadgeLabel::wash(color));
    painter.drawRoundedRect(box, kPreviewBadgeRadius, kPreviewBadgeRadius);
    painter.setFont(Layout::badgeFont());
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, text);
}

}

ImportPreviewRowDelegate::ImportPreviewRowDelegate(ImportPreviewModel& preview, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_preview(preview)
{
}

QSize ImportPreviewRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {option.rect.width(), index.data(ImportPreviewRowsModel::HeightRole).toInt()};
}

void ImportPreviewRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const ImportPreviewItem* item = previewItemAt(m_preview, index);
    if (!item)
        return;
    const Layout layout = Layout::of(option.rect, *item);
    const QColor tertiary = AppTheme::textTertiary().resolved(option.palette);
    const QColor accent = AppTheme::accent();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    paintRowSymbol(*painter, layout.check,
               item->selected ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"),
               item->selected ? accent : tertiary);
    paintRowText(*painter, layout.name, item->name, Layout::nameFont(), AppTheme::textPrimary().resolved(option.palette));
    if (!layout.skuLine.isEmpty())
        paintRowText(*painter, layout.skuLine, tr("SKU: %1").arg(item->sku), Layout::captionFont(), tertiary);
    if (!layout.barcodeSwitch.isEmpty()) {
        const QColor barcodeColor = item->importBarcode ? accent : tertiary;
        paintRowSymbol(*painter, layout.barcodeSymbol, QStringLiteral("barcode"), barcodeColor);
        paintRowText(*painter, layout.barcodeText, *item->barcode, Layout::captionFont(), barcodeColor);
        paintBarcodeSwitch(*painter, layout.barcodeSwitch, item->importBarcode, barcodeColor);
    }
    const QColor remarkColor = AppTheme::warning();
    for (qsizetype line = 0; line < layout.changes.size(); ++line)
        paintRowText(*painter, layout.changeLines[line], layout.changes[line], Layout::changeFont(),
                     line < item->remarks.size() ? remarkColor : accent);
    for (qsizetype line = 0; line < layout.figures.size(); ++line) {
        const bool price = line == 0 && item->price;
        paintRowText(*painter, layout.figureLines[line], layout.figures[line],
                 price ? Layout::priceFont() : Layout::captionFont(),
                 price ? AppTheme::textSecondary().resolved(option.palette) : tertiary, Qt::AlignRight);
    }
    QColor badgeColor = item->isNew ? AppTheme::success() : accent;
    if (item->deletedInShop)
        badgeColor = AppTheme::danger();
    paintRowBadge(*painter, layout.badge, Layout::badgeText(*item), badgeColor);

    if (index.row() < index.model()->rowCount() - 1) {
        const QRect& r = option.rect;
        painter->fillRect(QRect(r.left() + Layout::kDividerIndent, r.bottom(), r.width() - Layout::kDividerIndent, 1),
                          AppTheme::border().resolved(option.palette));
    }
    painter->restore();
}

bool ImportPreviewRowDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                           const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const ImportPreviewItem* item = previewItemAt(m_preview, index);
    if (mouse->button() != Qt::LeftButton || !item)
        return false;
    const int itemIndex = index.data(ImportPreviewRowsModel::ItemIndexRole).toInt();
    if (Layout::of(option.rect, *item).barcodeSwitch.contains(mouse->position().toPoint()))
        m_preview.toggleImportBarcode(itemIndex);
    else
        m_preview.toggleSelected(itemIndex);
    return true;
}

bool ImportPreviewRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                         const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const ImportPreviewItem* item = previewItemAt(m_preview, index);
    if (event->type() == QEvent::ToolTip && item
        && Layout::of(option.rect, *item).barcodeSwitch.contains(event->pos())) {
        QToolTip::showText(event->globalPos(), tr("Import this barcode"), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
