#include "Views/Dashboard/ProductionOrderRowList.h"

#include "Platform/Clock.h"
#include "Theme/AppTheme.h"
#include "Views/Dashboard/DashboardModel.h"
#include "Views/Dashboard/DashboardRows.h"
#include "Views/Production/OrderStatusBadge.h"

#include <QPainter>

namespace {

constexpr int kOrderDotSize = 10;
constexpr int kOrderPartSpacing = 12;
constexpr int kOrderLineSpacing = 2;
constexpr int kOrderWordSpacing = 8;

// Draws `text` from `left`, centred on the line, and returns where it ends.
int drawOrderWord(QPainter& painter, int left, const QRect& line, const QFont& font, const QColor& color,
                  const QString& text, int maximumWidth)
{
    painter.setFont(font);
    painter.setPen(color);
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, std::max(0, maximumWidth));
    const int width = metrics.horizontalAdvance(shown);
    painter.drawText(QRect(left, line.top(), width, line.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    return left + width;
}

}

ProductionOrderRowList::ProductionOrderRowList(DashboardModel& model, QWidget* parent)
    : DashboardRowList(true, parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("productionOrderRows"));
}

int ProductionOrderRowList::contentHeight() const
{
    const int first = std::max(QFontMetrics(AppTheme::monoBody()).height(),
                               OrderStatusBadge::badgeSize(QStringLiteral("X")).height());
    return first + kOrderLineSpacing + QFontMetrics(AppTheme::captionAdaptive()).height();
}

void ProductionOrderRowList::paintRow(QPainter& painter, const QRect& content, int row)
{
    const QList<QBProductionOrder*>& orders = m_model.figures().activeProductionOrders;
    if (row >= orders.size())
        return;
    const DashboardRows::ProductionOrder texts =
        DashboardRows::productionOrder(*orders.at(row), m_model.progressTags(), Clock::now());
    const QColor tertiary = AppTheme::textTertiary().resolved(*this);
    const QFont caption = AppTheme::captionAdaptive();
    const QFontMetrics captionMetrics(caption);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(texts.statusColor);
    painter.drawEllipse(QRectF(content.left(), content.center().y() + 0.5 - kOrderDotSize / 2.0, kOrderDotSize,
                               kOrderDotSize));
    painter.restore();

    int right = content.right() + 1;
    if (texts.due) {
        QColor dueColor = AppTheme::textSecondary().resolved(*this);
        if (texts.dueTone == DashboardRows::DueTone::Danger)
            dueColor = AppTheme::danger();
        else if (texts.dueTone == DashboardRows::DueTone::Tertiary)
            dueColor = tertiary;
        const int width = captionMetrics.horizontalAdvance(*texts.due);
        painter.setFont(caption);
        painter.setPen(dueColor);
        painter.drawText(QRect(right - width, content.top(), width, content.height()),
                         Qt::AlignRight | Qt::AlignVCenter, *texts.due);
        right -= width + kOrderPartSpacing;
    }

    const int left = content.left() + kOrderDotSize + kOrderPartSpacing;
    const QSize badge = OrderStatusBadge::badgeSize(texts.status);
    const int firstHeight = contentHeight() - kOrderLineSpacing - captionMetrics.height();
    const QRect firstLine(left, content.top(), right - left, firstHeight);
    const QRect secondLine(left, firstLine.bottom() + 1 + kOrderLineSpacing, right - left, captionMetrics.height());

    int end = drawOrderWord(painter, left, firstLine, AppTheme::monoBody(), AppTheme::textPrimary().resolved(*this),
                            texts.orderNumber, firstLine.width() - badge.width() - kOrderWordSpacing);
    const int badgeWidth = std::min(badge.width(), std::max(0, right - end - kOrderWordSpacing));
    OrderStatusBadge::paint(painter,
                            QRect(end + kOrderWordSpacing, firstLine.center().y() + 1 - badge.height() / 2, badgeWidth,
                                  badge.height()),
                            texts.status, texts.statusColor);

    end = drawOrderWord(painter, left, secondLine, caption, tertiary, texts.party, secondLine.width() / 2);
    end = drawOrderWord(painter, end + kOrderWordSpacing, secondLine, font(), tertiary, QStringLiteral("·"),
                        right - end);
    drawOrderWord(painter, end + kOrderWordSpacing, secondLine, caption, tertiary, texts.pieces,
                  right - end - kOrderWordSpacing);
}
