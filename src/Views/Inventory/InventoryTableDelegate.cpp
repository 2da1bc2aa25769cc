#include "Views/Inventory/InventoryTableDelegate.h"

#include "Models/QBInventoryItem.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Inventory/ImportSourceBadge.h"
#include "Views/Inventory/InventoryImageCache.h"
#include "Views/Inventory/InventoryTableModel.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

constexpr int kCellPadding = 6;
constexpr int kRowHeight = 40;

QBInventoryItem* itemOf(const QModelIndex& index)
{
    return static_cast<QBInventoryItem*>(index.data(InventoryTableModel::ItemRole).value<void*>());
}

QRect centredSquare(const QRect& cell, int left, int size)
{
    return {left, cell.top() + (cell.height() - size) / 2, size, size};
}

void drawSymbol(QPainter& painter, const QRect& frame, const QString& name, const QColor& color, int size, qreal ratio)
{
    const QRect target(frame.left() + (frame.width() - size) / 2, frame.top() + (frame.height() - size) / 2, size, size);
    painter.drawPixmap(target, SymbolImage::pixmap(name, color, size, ratio));
}

// On a selected row everything is drawn in the highlighted-text colour: the
// theme's text levels and the accent would not read on the highlight.
QColor onRow(const QStyleOptionViewItem& option, const QColor& color)
{
    return (option.state & QStyle::State_Selected) ? option.palette.color(QPalette::HighlightedText) : color;
}

QColor textColor(const QStyleOptionViewItem& option, const DynamicColor& color)
{
    return onRow(option, option.widget ? color.resolved(*option.widget) : color.current());
}

}

InventoryTableDelegate::InventoryTableDelegate(Hooks hooks, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_hooks(std::move(hooks))
{
}

QRect InventoryTableDelegate::checkboxRect(const QRect& cell)
{
    return centredSquare(cell, cell.left() + kCellPadding, kCheckboxSize);
}

QRect InventoryTableDelegate::nameTextRect(const QRect& cell, bool thumbnails)
{
    int left = checkboxRect(cell).right() + 1 + kSpacing;
    if (thumbnails)
        left += kThumbnailSize + kSpacing;
    return QRect(left, cell.top(), cell.right() - kCellPadding - left, cell.height());
}

QRect InventoryTableDelegate::actionRect(const QRect& cell, Action action)
{
    const int left = cell.left() + kCellPadding + int(action) * (kActionSize + kActionSpacing + 2);
    return centredSquare(cell, left, kActionSize + 2);
}

QString InventoryTableDelegate::actionSymbol(Action action)
{
    switch (action) {
    case Action::View: return QStringLiteral("eye");
    case Action::Edit: return QStringLiteral("pencil");
    case Action::Duplicate: return QStringLiteral("doc.on.doc");
    case Action::Delete: return QStringLiteral("trash");
    }
    return {};
}

QSize InventoryTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kRowHeight);
    return size;
}

void InventoryTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QBInventoryItem* item = itemOf(index);
    if (!item)
        return;
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    painter->save();
    switch (index.column()) {
    case InventoryTableModel::Name: paintName(*painter, option, *item); break;
    case InventoryTableModel::Sku: paintSku(*painter, option, index); break;
    case InventoryTableModel::Qty: paintQuantity(*painter, option, *item); break;
    case InventoryTableModel::Source: paintSource(*painter, option, *item); break;
    case InventoryTableModel::Actions: paintActions(*painter, option); break;
    default: {
        painter->setPen(onRow(option, index.data(Qt::ForegroundRole).value<QColor>()));
        const QRect text = option.rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                          option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    }
    }
    painter->restore();
}

void InventoryTableDelegate::paintName(QPainter& painter, const QStyleOptionViewItem& option,
                                       const QBInventoryItem& item) const
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QRect box = checkboxRect(option.rect);
    const bool checked = m_hooks.isChecked && m_hooks.isChecked(&item);
    drawSymbol(painter, box, checked ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
               checked ? onRow(option, AppTheme::accent()) : textColor(option, AppTheme::textTertiary()), kCheckboxSize,
               ratio);
    const bool thumbnails = m_hooks.showsThumbnails && m_hooks.showsThumbnails();
    if (thumbnails)
        paintThumbnail(painter, centredSquare(option.rect, box.right() + 1 + kSpacing, kThumbnailSize), item, ratio);
    const QRect text = nameTextRect(option.rect, thumbnails);
    painter.setPen(textColor(option, AppTheme::textPrimary()));
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                     option.fontMetrics.elidedText(item.name(), Qt::ElideRight, text.width()));
}

void InventoryTableDelegate::paintThumbnail(QPainter& painter, const QRect& frame, const QBInventoryItem& item,
                                            qreal ratio) const
{
    const std::optional<QByteArray> bytes = item.imageData();
    if (!bytes) {
        drawSymbol(painter, frame, QStringLiteral("shippingbox.fill"), AppTheme::textTertiary().current(), 14, ratio);
        return;
    }
    constexpr qreal kCornerRadius = 4;
    QPainterPath clip;
    clip.addRoundedRect(frame, kCornerRadius, kCornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipPath(clip);
    if (const std::optional<QImage> image = InventoryImageCache::shared().cached(*bytes)) {
        // Scaled to fill the square, centred, the overflow clipped.
        const QSizeF scaled = QSizeF(image->size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(frame.center().x() + 0.5 - scaled.width() / 2, frame.center().y() + 0.5 - scaled.height() / 2,
                            scaled.width(), scaled.height());
        painter.drawImage(target, *image);
    } else {
        painter.fillRect(frame, AppTheme::surface().current());
        drawSymbol(painter, frame, QStringLiteral("photo"), AppTheme::textTertiary().current(),
                   qRound(kThumbnailSize * 0.4), ratio);
        requestDecode(*bytes);
    }
    painter.restore();
}

void InventoryTableDelegate::requestDecode(const QByteArray& bytes) const
{
    const size_t identity = qHash(bytes);
    if (m_undecodable.contains(identity) || m_pending.contains(bytes))
        return;
    if (m_pending.isEmpty())
        QTimer::singleShot(0, const_cast<InventoryTableDelegate*>(this), &InventoryTableDelegate::decodePending);
    m_pending.append(bytes);
}

void InventoryTableDelegate::decodePending()
{
    const QList<QByteArray> pending = std::exchange(m_pending, {});
    for (const QByteArray& bytes : pending) {
        if (!InventoryImageCache::shared().image(bytes))
            m_undecodable.insert(qHash(bytes));
    }
    Q_EMIT thumbnailReady();
}

void InventoryTableDelegate::paintSku(QPainter& painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const QRect text = option.rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
    const QString sku = index.data().toString();
    const QString internal = index.data(InventoryTableModel::SecondLineRole).toString();
    painter.setPen(textColor(option, AppTheme::textPrimary()));
    if (internal.isEmpty()) {
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                         option.fontMetrics.elidedText(sku, Qt::ElideRight, text.width()));
        return;
    }
    QFont small = AppTheme::fontOfSize(10, QFont::Normal, true);
    const QFontMetrics smallMetrics(small);
    const int height = option.fontMetrics.height() + 1 + smallMetrics.height();
    const int top = text.top() + (text.height() - height) / 2;
    painter.drawText(QRect(text.left(), top, text.width(), option.fontMetrics.height()), Qt::AlignLeft,
                     option.fontMetrics.elidedText(sku, Qt::ElideRight, text.width()));
    painter.setFont(small);
    painter.setPen(textColor(option, AppTheme::textTertiary()));
    painter.drawText(QRect(text.left(), top + option.fontMetrics.height() + 1, text.width(), smallMetrics.height()),
                     Qt::AlignLeft, smallMetrics.elidedText(internal, Qt::ElideRight, text.width()));
}

void InventoryTableDelegate::paintQuantity(QPainter& painter, const QStyleOptionViewItem& option,
                                           const QBInventoryItem& item) const
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const bool backorder = item.quantity() < 0;
    const bool low = !backorder && item.isLowStock();
    QFont quantityFont = AppTheme::monoBody();
    quantityFont.setBold(backorder || low);
    const QString quantity = item.formattedQuantity();
    const int quantityWidth = QFontMetrics(quantityFont).horizontalAdvance(quantity);

    QFont badgeFont = AppTheme::fontOfSize(9, QFont::Bold);
    const QString badge = QStringLiteral("B/O");
    const QSize badgeSize(QFontMetrics(badgeFont).horizontalAdvance(badge) + 8, QFontMetrics(badgeFont).height() + 4);
    const int markerWidth = backorder ? badgeSize.width() : (low ? 10 : 0);
    const int total = markerWidth + (markerWidth ? 4 : 0) + quantityWidth;
    int left = option.rect.left() + (option.rect.width() - total) / 2;
    if (backorder) {
        const QRect frame(left, option.rect.top() + (option.rect.height() - badgeSize.height()) / 2, badgeSize.width(),
                          badgeSize.height());
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(frame, 4, 4);
        painter.fillPath(shape, AppTheme::danger());
        painter.setFont(badgeFont);
        painter.setPen(Qt::white);
        painter.drawText(frame, Qt::AlignCenter, badge);
    } else if (low) {
        drawSymbol(painter, centredSquare(option.rect, left, 10), QStringLiteral("exclamationmark.triangle.fill"),
                   AppTheme::danger(), 10, ratio);
    }
    left += markerWidth + (markerWidth ? 4 : 0);
    painter.setFont(quantityFont);
    painter.setPen(backorder || low ? AppTheme::danger() : textColor(option, AppTheme::textPrimary()));
    painter.drawText(QRect(left, option.rect.top(), quantityWidth + 1, option.rect.height()), Qt::AlignVCenter, quantity);
}

void InventoryTableDelegate::paintSource(QPainter& painter, const QStyleOptionViewItem& option,
                                         const QBInventoryItem& item) const
{
    QList<ImportSource> sources;
    if (item.isSquareImport())
        sources.append(ImportSource::Square);
    if (item.isShopifyImport())
        sources.append(ImportSource::Shopify);
    int left = option.rect.left() + kCellPadding;
    if (sources.isEmpty()) {
        painter.setFont(AppTheme::captionAdaptive());
        painter.setPen(textColor(option, AppTheme::textTertiary()));
        painter.drawText(option.rect.adjusted(kCellPadding, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, tr("Local"));
        return;
    }
    for (const ImportSource source : sources) {
        const QSize size = ImportSourceBadge::badgeSize(source);
        ImportSourceBadge::paint(painter, QPoint(left, option.rect.top() + (option.rect.height() - size.height()) / 2),
                                 source, painter.device()->devicePixelRatioF());
        left += size.width() + 4;
    }
}

void InventoryTableDelegate::paintActions(QPainter& painter, const QStyleOptionViewItem& option) const
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    for (const Action action : {Action::View, Action::Edit, Action::Duplicate, Action::Delete}) {
        const QColor tint = action == Action::Delete ? AppTheme::danger() : textColor(option, AppTheme::textSecondary());
        drawSymbol(painter, actionRect(option.rect, action), actionSymbol(action), tint, kActionSize, ratio);
    }
}
