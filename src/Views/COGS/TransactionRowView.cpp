#include "Views/COGS/TransactionRowView.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace {

QColor transactionRowColor(const DynamicColor& color, const QWidget* widget)
{
    return widget ? color.resolved(*widget) : color.current();
}

}

TransactionRowView::TransactionRowView(const QBInventoryTransaction& transaction, const QString& currencyCode,
                                       int dateWidth, int typeWidth, int qtyWidth, int costWidth,
                                       const QFont& bodyFont, const QFont& iconFont, const QFont& monoFont,
                                       int rowPad)
    : m_transaction(transaction), m_currencyCode(currencyCode), m_signedQuantity(transaction.signedQuantity()),
      m_dateWidth(dateWidth), m_typeWidth(typeWidth), m_qtyWidth(qtyWidth), m_costWidth(costWidth),
      m_bodyFont(bodyFont), m_iconFont(iconFont), m_monoFont(monoFont), m_rowPad(rowPad)
{
}

QString TransactionRowView::dateText() const
{
    return LocaleFormatter::shared().abbreviatedDate(m_transaction.transactionDate());
}

QString TransactionRowView::typeText() const
{
    return InventoryTransactionTypes::displayName(m_transaction.transactionType());
}

QColor TransactionRowView::typeColor() const
{
    return InventoryTransactionTypes::color(m_transaction.transactionType());
}

QString TransactionRowView::itemText() const
{
    const QBInventoryItem* item = m_transaction.item();
    return item ? item->name() : QStringLiteral("\u2014");
}

QString TransactionRowView::unitCostText() const
{
    return LocaleFormatter::shared().currencyOrGeneric(m_transaction.unitCost(), m_currencyCode);
}

QString TransactionRowView::totalCostText() const
{
    return LocaleFormatter::shared().currencyOrGeneric(m_transaction.totalCost(), m_currencyCode);
}

QString TransactionRowView::quantityText(qint64 signedQuantity)
{
    return (signedQuantity > 0 ? QStringLiteral("+") : QString()) + QString::asprintf("%lld", signedQuantity);
}

QColor TransactionRowView::quantityColor(qint64 signedQuantity)
{
    return signedQuantity < 0 ? AppTheme::danger() : AppTheme::success();
}

int TransactionRowView::height(const QFont& bodyFont, const QFont& iconFont, const QFont& monoFont, int rowPad)
{
    const int text = std::max({QFontMetrics(bodyFont).height(), QFontMetrics(iconFont).height(),
                               QFontMetrics(monoFont).height()});
    return text + 2 * rowPad;
}

void TransactionRowView::paint(QPainter& painter, const QRect& rect, const QWidget* widget) const
{
    const QRect inner = rect.adjusted(kSideInset, m_rowPad, -kSideInset, -m_rowPad);
    const int fixed = m_dateWidth + m_typeWidth + m_qtyWidth + 2 * m_costWidth + 5 * kCellSpacing;
    const int itemWidth = std::max(0, inner.width() - fixed);
    int x = inner.left();
    const auto nextCell = [&](int width) {
        const QRect cell(x, inner.top(), width, inner.height());
        x += width + kCellSpacing;
        return cell;
    };
    const auto drawText = [&](const QRect& cell, const QString& text, const QFont& font, const QColor& color,
                              Qt::Alignment alignment) {
        painter.setFont(font);
        painter.setPen(color);
        const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, cell.width());
        painter.drawText(cell, int(alignment | Qt::AlignVCenter), shown);
    };

    painter.save();
    drawText(nextCell(m_dateWidth), dateText(), m_bodyFont, transactionRowColor(AppTheme::textSecondary(), widget),
             Qt::AlignLeading);

    const QRect typeCell = nextCell(m_typeWidth);
    const InventoryTransactionType type = m_transaction.transactionType();
    const QColor color = typeColor();
    const int symbolSize = QFontMetrics(m_iconFont).height();
    const qreal ratio = widget ? widget->devicePixelRatioF() : painter.device()->devicePixelRatioF();
    const QPixmap symbol = SymbolImage::pixmap(InventoryTransactionTypes::icon(type), color, symbolSize, ratio);
    painter.drawPixmap(QPoint(typeCell.left(), typeCell.center().y() - symbolSize / 2), symbol);
    const int labelLeft = symbolSize + kTypeSymbolGap;
    drawText(typeCell.adjusted(labelLeft, 0, 0, 0), typeText(), m_bodyFont, color, Qt::AlignLeading);

    drawText(nextCell(itemWidth), itemText(), m_bodyFont, transactionRowColor(AppTheme::textPrimary(), widget),
             Qt::AlignLeading);
    drawText(nextCell(m_qtyWidth), quantityText(), m_monoFont, quantityColor(), Qt::AlignTrailing);
    drawText(nextCell(m_costWidth), unitCostText(), m_monoFont, transactionRowColor(AppTheme::textSecondary(), widget),
             Qt::AlignTrailing);
    drawText(nextCell(m_costWidth), totalCostText(), m_monoFont, transactionRowColor(AppTheme::textPrimary(), widget),
             Qt::AlignTrailing);
    painter.restore();
}
