#include "Views/Dashboard/ReorderAlertList.h"

#include "Models/QBInventoryItem.h"
#include "Theme/AppTheme.h"
#include "Views/Dashboard/DashboardModel.h"
#include "Views/Dashboard/DashboardRows.h"

#include <QPainter>

namespace {

constexpr int kReorderLineSpacing = 2;
constexpr int kReorderStockSpacing = 4;
constexpr int kReorderColumnSpacing = 12;

QFont reorderFigureFont(QFont::Weight weight)
{
    QFont font = AppTheme::monoCaptionAdaptive();
    font.setWeight(weight);
    return font;
}

}

ReorderAlertList::ReorderAlertList(DashboardModel& model, QWidget* parent)
    : DashboardRowList(false, parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("reorderAlertRows"));
}

int ReorderAlertList::contentHeight() const
{
    const int caption = QFontMetrics(AppTheme::monoCaptionAdaptive()).height();
    const int left = QFontMetrics(AppTheme::font(AppTheme::TextStyle::Body)).height() + kReorderLineSpacing + caption;
    return std::max(left, 2 * caption + kReorderLineSpacing);
}

void ReorderAlertList::paintRow(QPainter& painter, const QRect& content, int row)
{
    const QBInventoryItem* item = m_model.reorderAlertItem(row);
    if (!item)
        return;
    const DashboardRows::ReorderAlert texts = DashboardRows::reorderAlert(*item);
    const QFont quantityFont = reorderFigureFont(QFont::Bold);
    const QFont plainFont = reorderFigureFont(QFont::Normal);
    const QFont orderFont = reorderFigureFont(QFont::DemiBold);
    const QFontMetrics quantityMetrics(quantityFont);
    const QFontMetrics plainMetrics(plainFont);
    const QFontMetrics orderMetrics(orderFont);
    const QColor tertiary = AppTheme::textTertiary().resolved(*this);

    // Right column, aligned trailing, centred on the row.
    const int lineHeight = plainMetrics.height();
    const int rightHeight = 2 * lineHeight + kReorderLineSpacing;
    const int rightTop = content.top() + (content.height() - rightHeight) / 2;
    const int pointWidth = plainMetrics.horizontalAdvance(texts.reorderPoint);
    const int quantityWidth = quantityMetrics.horizontalAdvance(texts.quantity);
    const int stockWidth = quantityWidth + kReorderStockSpacing + pointWidth;
    const int rightWidth = std::max(stockWidth, orderMetrics.horizontalAdvance(texts.reorderQuantity));
    const int right = content.right() + 1;
    painter.setFont(plainFont);
    painter.setPen(tertiary);
    painter.drawText(QRect(right - pointWidth, rightTop, pointWidth, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                     texts.reorderPoint);
    painter.setFont(quantityFont);
    painter.setPen(AppTheme::danger());
    painter.drawText(QRect(right - stockWidth, rightTop, quantityWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     texts.quantity);
    painter.setFont(orderFont);
    painter.setPen(AppTheme::accent());
    painter.drawText(QRect(right - rightWidth, rightTop + lineHeight + kReorderLineSpacing, rightWidth, lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, texts.reorderQuantity);

    // Left column: name over SKU, cut where the right column begins.
    const QFont nameFont = AppTheme::font(AppTheme::TextStyle::Body);
    const QFontMetrics nameMetrics(nameFont);
    const int leftWidth = std::max(0, content.width() - rightWidth - kReorderColumnSpacing);
    const int leftHeight = nameMetrics.height() + kReorderLineSpacing + plainMetrics.height();
    const int leftTop = content.top() + (content.height() - leftHeight) / 2;
    painter.setFont(nameFont);
    painter.setPen(AppTheme::textPrimary().resolved(*this));
    painter.drawText(QRect(content.left(), leftTop, leftWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(texts.name, Qt::ElideRight, leftWidth));
    painter.setFont(plainFont);
    painter.setPen(tertiary);
    painter.drawText(QRect(content.left(), leftTop + nameMetrics.height() + kReorderLineSpacing, leftWidth,
                           plainMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, plainMetrics.elidedText(texts.sku, Qt::ElideRight, leftWidth));
}
