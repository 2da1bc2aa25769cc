#include "Views/Production/PrintQueueRowDelegate.h"

#include "Models/QBPrintQueueEntry.h"
#include "Models/QBSerializedUnit.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Production/PrintQueueModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kQueueSymbolSize = 16;
constexpr int kQueueSmallSymbolSize = 11;
constexpr int kBadgeInsetX = 6;
constexpr int kBadgeInsetY = 2;
constexpr int kBadgeRadius = 4;
constexpr int kBadgeSpacing = 3;
constexpr qreal kQueueBadgeFillOpacity = 0.15;
constexpr int kPrintAllInsetX = 8;
constexpr int kPrintAllHeight = 22;
constexpr int kPrintAllRadius = 6;
constexpr int kPrintAllIconSpacing = 4;
// How far a card's rounded rectangle reaches past a row it continues through.
constexpr int kCardOverhang = 2 * PrintQueueRowDelegate::kCardRadius;

using Delegate = PrintQueueRowDelegate;

QRect queueHeaderContent(const QRect& row)
{
    return QRect(row.left() + Delegate::kCardPadding, row.top() + Delegate::kCardPadding,
                 row.width() - 2 * Delegate::kCardPadding, Delegate::kHeaderHeight);
}

QRect queueEntryContent(const QRect& row)
{
    return QRect(row.left() + Delegate::kCardPadding, row.top() + Delegate::kEntryPadding,
                 row.width() - 2 * Delegate::kCardPadding, Delegate::kEntryHeight);
}

QRect queueCentred(const QRect& line, int x, int width, int height)
{
    return QRect(x, line.center().y() - height / 2 + (line.height() + 1) % 2, width, height);
}

void drawQueueSymbol(QPainter& painter, const QRect& box, const QString& name, const QColor& color, int size)
{
    const QRect target(box.center().x() - size / 2, box.center().y() - size / 2, size, size);
    painter.drawPixmap(target, SymbolImage::pixmap(name, color, size, painter.device()->devicePixelRatioF()));
}

// Draws text from `x` within the line up to `limit`; returns where the next item starts.
int drawQueueText(QPainter& painter, const QRect& line, int x, int limit, const QString& text, const QFont& font,
                  const QColor& color, int minimumWidth = 0)
{
    painter.setFont(font);
    painter.setPen(color);
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, std::max(limit - x, 0));
    const int width = std::max(painter.fontMetrics().horizontalAdvance(shown), minimumWidth);
    painter.drawText(QRect(x, line.top(), width, line.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    return x + width + Delegate::kItemSpacing;
}

QString printAllTitle()
{
    return PrintQueueRowDelegate::tr("Print All");
}

// The status badge at the trailing edge `right`; returns its leading x.
int drawQueueStatusBadge(QPainter& painter, const QRect& line, int right, PrintQueueStatus status)
{
    const QColor color = status == PrintQueueStatus::Pending   ? AppTheme::accent()
                         : status == PrintQueueStatus::Printed ? AppTheme::success()
                                                               : AppTheme::textTertiary().current();
    const QFont font = AppTheme::caption2Adaptive();
    const QFontMetrics metrics(font);
    const QString text = PrintQueueRowDelegate::statusText(status);
    const int textWidth = metrics.horizontalAdvance(text);
    const QSize size(kQueueSmallSymbolSize + kBadgeSpacing + textWidth + 2 * kBadgeInsetX,
                     std::max(metrics.height(), kQueueSmallSymbolSize) + 2 * kBadgeInsetY);
    const QRect badge = queueCentred(line, right - size.width(), size.width(), size.height());
    QColor fill = color;
    fill.setAlphaF(kQueueBadgeFillOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(badge, kBadgeRadius, kBadgeRadius);
    const QRect icon(badge.left() + kBadgeInsetX, badge.top(), kQueueSmallSymbolSize, badge.height());
    drawQueueSymbol(painter, icon, PrintQueueStatuses::icon(status), color, kQueueSmallSymbolSize);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(icon.right() + 1 + kBadgeSpacing, badge.top(), textWidth, badge.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    return badge.left();
}

void drawQueueIconButton(QPainter& painter, const QRect& box, const QString& icon, bool enabled)
{
    QColor color = AppTheme::textSecondary().current();
    if (!enabled)
        color.setAlphaF(0.35f);
    drawQueueSymbol(painter, box, icon, color, kQueueSymbolSize - 2);
}

}

PrintQueueRowDelegate::PrintQueueRowDelegate(PrintQueueRows& rows, QObject* parent)
    : QStyledItemDelegate(parent), m_rows(rows)
{
}

int PrintQueueRowDelegate::rowHeight(const PrintQueueRows::Row& row)
{
    if (row.kind == PrintQueueRows::Kind::Header)
        return kCardPadding + kHeaderHeight + kStackSpacing;
    const int content = kEntryHeight + 2 * kEntryPadding;
    return content + (row.lastOfGroup ? kCardPadding + kCardSpacing : kStackSpacing);
}

QSize PrintQueueRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {option.rect.width(), rowHeight(m_rows.rowAt(index.row()))};
}

QRect PrintQueueRowDelegate::printAllRect(const QRect& row)
{
    const QRect line = queueHeaderContent(row);
    const int width = QFontMetrics(AppTheme::captionAdaptive()).horizontalAdvance(printAllTitle())
        + kQueueSmallSymbolSize + kPrintAllIconSpacing + 2 * kPrintAllInsetX;
    return queueCentred(line, line.right() + 1 - width, width, kPrintAllHeight);
}

QRect PrintQueueRowDelegate::skipRect(const QRect& row)
{
    const QRect line = queueEntryContent(row);
    return queueCentred(line, line.right() + 1 - kIconButtonSize, kIconButtonSize, kIconButtonSize);
}

QRect PrintQueueRowDelegate::printRect(const QRect& row)
{
    return skipRect(row).translated(-(kIconButtonSize + kItemSpacing), 0);
}

QString PrintQueueRowDelegate::labelCountText(int count)
{
    // No singular form: "1 labels".
    return tr("%1 labels").arg(count);
}

QString PrintQueueRowDelegate::statusText(PrintQueueStatus status)
{
    switch (status) {
    case PrintQueueStatus::Pending:
        return tr("Pending");
    case PrintQueueStatus::Printed:
        return tr("Printed");
    case PrintQueueStatus::Skipped:
        break;
    }
    return tr("Skipped");
}

void PrintQueueRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const PrintQueueRows::Row at = m_rows.rowAt(index.row());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintCard(*painter, option.rect, at);
    if (at.kind == PrintQueueRows::Kind::Header)
        paintHeader(*painter, option.rect, at.group);
    else if (const QBPrintQueueEntry* entry = m_rows.entryAt(index.row()))
        paintEntry(*painter, option.rect, *entry);
    painter->restore();
}

// Each row draws its slice of its group's card: the rounded rectangle runs
// on past the row's edges where the card continues, and the row clips it.
void PrintQueueRowDelegate::paintCard(QPainter& painter, const QRect& row, const PrintQueueRows::Row& at) const
{
    const bool first = at.kind == PrintQueueRows::Kind::Header;
    const QRect slice = at.lastOfGroup ? row.adjusted(0, 0, 0, -kCardSpacing) : row;
    const QRectF card = QRectF(slice).adjusted(0.5, first ? 0.5 : -kCardOverhang, -0.5,
                                               at.lastOfGroup ? -0.5 : kCardOverhang);
    painter.save();
    painter.setClipRect(slice);
    painter.setPen(QPen(AppTheme::border().current(), 1));
    painter.setBrush(AppTheme::surface().current());
    painter.drawRoundedRect(card, kCardRadius, kCardRadius);
    painter.restore();
}

void PrintQueueRowDelegate::paintHeader(QPainter& painter, const QRect& row, int group) const
{
    const PrintQueueModel& screen = m_rows.screen();
    const PrintQueueModel::Group& printerGroup = screen.groups().at(group);
    const QRect line = queueHeaderContent(row);
    const QRect button = printAllRect(row);
    drawQueueSymbol(painter, QRect(line.left(), line.top(), kQueueSymbolSize, line.height()),
                    QStringLiteral("printer.fill"), AppTheme::accent(), kQueueSymbolSize);
    int x = line.left() + kQueueSymbolSize + kItemSpacing;
    const QString count = labelCountText(int(printerGroup.entries.size()));
    const QFont countFont = AppTheme::monoCaptionAdaptive();
    const int countWidth = QFontMetrics(countFont).horizontalAdvance(count);
    const int nameLimit = button.left() - kItemSpacing - countWidth - kItemSpacing;
    x = drawQueueText(painter, line, x, nameLimit, printerGroup.printer, AppTheme::label(),
                      AppTheme::textPrimary().current());
    drawQueueText(painter, line, x, button.left() - kItemSpacing, count, countFont,
                  AppTheme::textTertiary().current());

    const bool enabled = screen.canPrintGroup(printerGroup);
    QColor fill = AppTheme::accent();
    QColor ink(0, 0, 0, 224);
    if (!enabled) {
        fill.setAlphaF(0.4f);
        ink.setAlpha(110);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(button, kPrintAllRadius, kPrintAllRadius);
    const QRect icon(button.left() + kPrintAllInsetX, button.top(), kQueueSmallSymbolSize, button.height());
    drawQueueSymbol(painter, icon, QStringLiteral("printer"), ink, kQueueSmallSymbolSize);
    painter.setFont(AppTheme::captionAdaptive());
    painter.setPen(ink);
    painter.drawText(QRect(icon.right() + 1 + kPrintAllIconSpacing, button.top(),
                           button.right() - icon.right() - kPrintAllIconSpacing, button.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, printAllTitle());
}

void PrintQueueRowDelegate::paintEntry(QPainter& painter, const QRect& row, const QBPrintQueueEntry& entry) const
{
    const PrintQueueModel& screen = m_rows.screen();
    const QRect line = queueEntryContent(row);
    const QRect print = printRect(row);
    drawQueueIconButton(painter, print, QStringLiteral("printer"), !screen.isInFlight(&entry));
    drawQueueIconButton(painter, skipRect(row), QStringLiteral("forward.fill"), true);
    const int badgeLeft = drawQueueStatusBadge(painter, line, print.left() - kItemSpacing, entry.status());
    const int limit = badgeLeft - kItemSpacing;

    painter.setPen(Qt::NoPen);
    painter.setBrush(screen.isSelected(&entry) ? QColor(AppTheme::accent()) : AppTheme::border().current());
    painter.drawEllipse(queueCentred(line, line.left(), kDotSize, kDotSize));
    int x = line.left() + kDotSize + kItemSpacing;
    x = drawQueueText(painter, line, x, limit, PrintQueueRows::designName(entry), AppTheme::captionAdaptive(),
                      AppTheme::textPrimary().current(), kDesignMinimumWidth);
    if (const QBSerializedUnit* unit = entry.serializedUnit())
        x = drawQueueText(painter, line, x, limit, unit->serialNumber(), AppTheme::monoCaptionAdaptive(),
                          AppTheme::textSecondary().current());
    const QMap<QString, QString> fields = entry.resolvedFields();
    if (const auto product = fields.constFind(QStringLiteral("{{product_name}}")); product != fields.cend())
        drawQueueText(painter, line, x, limit, *product, AppTheme::captionAdaptive(),
                      AppTheme::textTertiary().current());
}

bool PrintQueueRowDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint at = mouse->position().toPoint();
    PrintQueueModel& screen = m_rows.screen();
    const PrintQueueRows::Row row = m_rows.rowAt(index.row());
    if (row.kind == PrintQueueRows::Kind::Header) {
        const PrintQueueModel::Group group = screen.groups().value(row.group);
        if (printAllRect(option.rect).contains(at) && screen.canPrintGroup(group))
            screen.printGroup(group.printer);
        return true;
    }
    QBPrintQueueEntry* entry = m_rows.entryAt(index.row());
    if (!entry)
        return false;
    if (printRect(option.rect).contains(at)) {
        if (!screen.isInFlight(entry))
            screen.printEntry(entry);
    } else if (skipRect(option.rect).contains(at)) {
        screen.skip(entry);
    } else if (queueEntryContent(option.rect).adjusted(0, -kEntryPadding, 0, kEntryPadding).contains(at)) {
        screen.select(entry);
    }
    return true;
}
