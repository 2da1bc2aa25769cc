#include "Views/SyncLog/SyncLogRow.h"

#include "Platform/Color.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/SyncLog/SyncLogView.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <tuple>
#include <utility>

namespace {

constexpr int kSyncLogLineGap = 1;
constexpr int kSyncLogBadgeInsetX = 6;
constexpr int kSyncLogBadgeInsetY = 2;
constexpr int kSyncLogBadgeRadius = 3;
constexpr int kSyncLogCountsSpacing = 4;
constexpr int kSyncLogCountSymbolGap = 2;
constexpr int kSyncLogFactsSpacing = 16;
constexpr int kSyncLogBoxRadius = 4;
constexpr int kSyncLogBoxSpacing = 4;
constexpr int kSyncLogBlockSpacing = 2;
constexpr int kSyncLogItemsIndent = 8;
constexpr int kSyncLogWrap = Qt::TextWordWrap | Qt::TextWrapAnywhere;

QColor pulledColor()
{
    return Color::fromHex(u"3B82F6");
}

QFont deviceNameFont()
{
    return AppTheme::fontOfSize(12, QFont::Medium);
}

QFont smallFont()
{
    return AppTheme::fontOfSize(10);
}

QFont countFont()
{
    return AppTheme::fontOfSize(11, QFont::Medium, true);
}

// A symbol as tall as the font's capitals and digits.
int symbolSize(const QFont& font)
{
    return QFontMetrics(font).ascent();
}

void drawSyncLogSymbol(QPainter& painter, const QRect& box, const QString& name, const QColor& color, int size)
{
    const QRect target(box.center().x() - size / 2, box.center().y() - size / 2, size, size);
    painter.drawPixmap(target, SymbolImage::pixmap(name, color, size, painter.device()->devicePixelRatioF()));
}

int wrappedHeight(const QFont& font, int width, const QString& text)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, std::max(width, 1), INT_MAX), kSyncLogWrap, text).height();
}

// Draws `text` wrapped from the top of `area` when there is a painter; the height it takes.
int syncLogParagraph(QPainter* painter, const QRect& area, const QFont& font, const QColor& color,
                     const QString& text)
{
    const int height = wrappedHeight(font, area.width(), text);
    if (painter) {
        painter->setFont(font);
        painter->setPen(color);
        painter->drawText(QRect(area.left(), area.top(), area.width(), height), kSyncLogWrap, text);
    }
    return height;
}

// Draws `text` on one line, elided to `width`; its drawn width.
int syncLogLine(QPainter& painter, const QRect& line, int x, int width, const QFont& font, const QColor& color,
                const QString& text, int alignment = Qt::AlignLeft)
{
    painter.setFont(font);
    painter.setPen(color);
    // Widths are measured as rounded advances, which elision would find a fraction short.
    const QFontMetrics metrics = painter.fontMetrics();
    const QString shown = metrics.horizontalAdvance(text) <= width
        ? text
        : metrics.elidedText(text, Qt::ElideRight, std::max(width, 0));
    painter.drawText(QRect(x, line.top(), width, line.height()), alignment | Qt::AlignVCenter, shown);
    return std::min(metrics.horizontalAdvance(shown), width);
}

QColor fadedColor(QColor color, qreal opacity)
{
    return AppTheme::withOpacity(color, color.alphaF() * opacity);
}

QString upperCase(const QString& text)
{
    return QLocale().toUpper(text);
}

// A run that went through with errors (changes the server refused, or a
// backlog its time budget left) is a warning, never a success.
bool endedInWarning(const SyncLogEntryDTO& entry)
{
    return entry.success && entry.errors && !entry.errors->isEmpty();
}

QColor outcomeColor(const SyncLogEntryDTO& entry)
{
    if (!entry.success)
        return AppTheme::danger();
    return endedInWarning(entry) ? AppTheme::warning() : AppTheme::success();
}

}

SyncLogRow::SyncLogRow(const SyncLogEntryDTO& entry, bool isExpanded) : m_entry(entry), m_isExpanded(isExpanded) {}

QString SyncLogRow::formatDuration(qint64 milliseconds)
{
    if (milliseconds > 999)
        return QString::asprintf("%.1fs", double(milliseconds) / 1000.0);
    return QString::number(milliseconds) + QStringLiteral("ms");
}

QString SyncLogRow::deviceIcon(const QString& deviceType)
{
    if (deviceType == u"macOS")
        return QStringLiteral("laptopcomputer");
    if (deviceType == u"iPad")
        return QStringLiteral("ipad");
    if (deviceType == u"web")
        return QStringLiteral("globe");
    return QStringLiteral("desktopcomputer");
}

QString SyncLogRow::directionIcon(const QString& direction)
{
    if (direction == u"push")
        return QStringLiteral("arrow.up.circle");
    if (direction == u"pull")
        return QStringLiteral("arrow.down.circle");
    return QStringLiteral("arrow.up.arrow.down.circle");
}

QString SyncLogRow::deviceIdText(const QString& deviceId)
{
    return deviceId.left(8) + QStringLiteral("...");
}

int SyncLogRow::summaryHeight(bool twoDeviceLines)
{
    int device = QFontMetrics(deviceNameFont()).height();
    if (twoDeviceLines)
        device += kSyncLogLineGap + QFontMetrics(smallFont()).height();
    const int badge = QFontMetrics(AppTheme::fontOfSize(10, QFont::Bold, true)).height() + 2 * kSyncLogBadgeInsetY;
    return std::max({device, badge, QFontMetrics(countFont()).height(), kDotSize}) + 2 * kPadding;
}

int SyncLogRow::height(int width) const
{
    const int summary = summaryHeight(m_entry.deviceName.has_value());
    if (!m_isExpanded)
        return summary;
    return summary + details(nullptr, QRect(kPadding, 0, width - 2 * kPadding, 0)) + kPadding;
}

void SyncLogRow::paint(QPainter& painter, const QRect& rect) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::surface().current());
    painter.drawRoundedRect(QRectF(rect), kCornerRadius, kCornerRadius);
    const int summary = summaryHeight(m_entry.deviceName.has_value());
    paintSummary(painter, QRect(rect.left() + kPadding, rect.top() + kPadding, rect.width() - 2 * kPadding,
                                summary - 2 * kPadding));
    if (m_isExpanded)
        details(&painter, QRect(rect.left() + kPadding, rect.top() + summary, rect.width() - 2 * kPadding, 0));
    painter.restore();
}

void SyncLogRow::paintSummary(QPainter& painter, const QRect& line) const
{
    int right = line.right() + 1;
    if (m_entry.createdAt) {
        right -= kTimeWidth;
        syncLogLine(painter, line, right, kTimeWidth, smallFont(), AppTheme::textTertiary().current(),
                    LocaleFormatter::shared().relativeTime(*m_entry.createdAt), Qt::AlignRight);
        right -= kSpacing;
    }

    // The counts, from the trailing edge: pulled, then pushed before it.
    const QFont count = countFont();
    const QFontMetrics countMetrics(count, painter.device());
    const QFont arrowFont = AppTheme::fontOfSize(9, QFont::Bold);
    const int arrow = symbolSize(arrowFont);
    const auto drawCount = [&](qint64 value, const QString& symbol, const QColor& color) {
        const QString number = LocaleFormatter::shared().integer(value);
        const int width = countMetrics.horizontalAdvance(number);
        right -= width;
        syncLogLine(painter, line, right, width, count, color, number);
        right -= kSyncLogCountSymbolGap + arrow;
        drawSyncLogSymbol(painter, QRect(right, line.top(), arrow, line.height()), symbol, color, arrow);
        right -= kSyncLogCountsSpacing;
    };
    if (m_entry.itemsPulled >= 1)
        drawCount(m_entry.itemsPulled, QStringLiteral("arrow.down"), pulledColor());
    if (m_entry.itemsPushed >= 1)
        drawCount(m_entry.itemsPushed, QStringLiteral("arrow.up"), AppTheme::accent());
    if (m_entry.itemsPushed == 0 && m_entry.itemsPulled == 0) {
        const QString zero = LocaleFormatter::shared().integer(0);
        const int width = countMetrics.horizontalAdvance(zero);
        right -= width;
        syncLogLine(painter, line, right, width, count, AppTheme::textTertiary().current(), zero);
    }
    right -= kSpacing;

    int x = line.left();
    painter.setPen(Qt::NoPen);
    painter.setBrush(outcomeColor(m_entry));
    painter.drawEllipse(QRect(x, line.center().y() - kDotSize / 2, kDotSize, kDotSize));
    x += kDotSize + kSpacing;
    drawSyncLogSymbol(painter, QRect(x, line.top(), kDeviceSymbolWidth, line.height()), deviceIcon(m_entry.deviceType),
                      AppTheme::textSecondary().current(), symbolSize(deviceNameFont()));
    x += kDeviceSymbolWidth + kSpacing;

    // The badge and the direction keep their room; the device name gives way.
    const QFont badgeFont = AppTheme::fontOfSize(10, QFont::Bold, true);
    const QString badge = SyncLogView::integrationLabel(m_entry.integration);
    const int badgeWidth =
        QFontMetrics(badgeFont, painter.device()).horizontalAdvance(badge) + 2 * kSyncLogBadgeInsetX;
    const QFont directionFont = AppTheme::fontOfSize(11, QFont::Bold);
    const int direction = symbolSize(directionFont);
    const int deviceLimit = std::max(right - x - badgeWidth - direction - 2 * kSpacing, 0);

    const QFontMetrics nameMetrics(deviceNameFont());
    const QString first = m_entry.deviceName.value_or(m_entry.deviceType);
    int deviceWidth = 0;
    if (m_entry.deviceName) {
        const QFontMetrics typeMetrics(smallFont());
        const int top = line.center().y() - (nameMetrics.height() + kSyncLogLineGap + typeMetrics.height()) / 2;
        const QRect nameLine(line.left(), top, line.width(), nameMetrics.height());
        const QRect typeLine(line.left(), nameLine.bottom() + 1 + kSyncLogLineGap, line.width(), typeMetrics.height());
        deviceWidth = syncLogLine(painter, nameLine, x, deviceLimit, deviceNameFont(),
                                  AppTheme::textPrimary().current(), first);
        deviceWidth = std::max(deviceWidth, syncLogLine(painter, typeLine, x, deviceLimit, smallFont(),
                                                        AppTheme::textTertiary().current(), m_entry.deviceType));
    } else {
        deviceWidth = syncLogLine(painter, line, x, deviceLimit, deviceNameFont(), AppTheme::textPrimary().current(),
                                  first);
    }
    x += deviceWidth + kSpacing;

    const QColor integration = SyncLogView::integrationColor(m_entry.integration);
    const int badgeHeight = QFontMetrics(badgeFont).height() + 2 * kSyncLogBadgeInsetY;
    const QRect badgeRect(x, line.center().y() - badgeHeight / 2, badgeWidth, badgeHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::withOpacity(integration, 0.12));
    painter.drawRoundedRect(QRectF(badgeRect), kSyncLogBadgeRadius, kSyncLogBadgeRadius);
    syncLogLine(painter, badgeRect, badgeRect.left() + kSyncLogBadgeInsetX, badgeWidth - 2 * kSyncLogBadgeInsetX,
                badgeFont, integration, badge);
    x += badgeWidth + kSpacing;
    drawSyncLogSymbol(painter, QRect(x, line.top(), direction, line.height()), directionIcon(m_entry.direction),
                      AppTheme::textTertiary().current(), direction);
}

int SyncLogRow::details(QPainter* painter, const QRect& area) const
{
    int y = area.top();
    if (painter) {
        painter->fillRect(QRect(area.left(), y, area.width(), 1), AppTheme::border().current());
    }
    y += 1 + kSpacing;

    QList<std::pair<QString, QString>> facts;
    if (m_entry.createdAt)
        facts.emplace_back(tr("Time"),
                           LocaleFormatter::shared().abbreviatedDateTimeWithSeconds(*m_entry.createdAt));
    if (m_entry.durationMs)
        facts.emplace_back(tr("Duration"), formatDuration(*m_entry.durationMs));
    facts.emplace_back(tr("Device ID"), deviceIdText(m_entry.deviceId));
    const QFont labelFont = AppTheme::fontOfSize(9, QFont::Bold);
    const QFont valueFont = AppTheme::fontOfSize(11);
    const QFontMetrics labelMetrics(labelFont);
    const QFontMetrics valueMetrics(valueFont);
    const int factsHeight = labelMetrics.height() + kSyncLogLineGap + valueMetrics.height();
    if (painter) {
        int x = area.left();
        for (const auto& [label, value] : facts) {
            const QString shown = upperCase(label);
            const int limit = area.right() + 1 - x;
            const int labelWidth =
                syncLogLine(*painter, QRect(x, y, limit, labelMetrics.height()), x, limit, labelFont,
                            AppTheme::textTertiary().current(), shown);
            const QRect valueLine(x, y + labelMetrics.height() + kSyncLogLineGap, limit, valueMetrics.height());
            const int valueWidth =
                syncLogLine(*painter, valueLine, x, limit, valueFont, AppTheme::textSecondary().current(), value);
            x += std::max(labelWidth, valueWidth) + kSyncLogFactsSpacing;
        }
    }
    y += factsHeight;

    if (m_entry.entityBreakdown && !m_entry.entityBreakdown->isEmpty())
        y += kSpacing + breakdownBox(painter, QRect(area.left(), y + kSpacing, area.width(), 0));
    if (m_entry.errors && !m_entry.errors->isEmpty())
        y += kSpacing + errorsBox(painter, QRect(area.left(), y + kSpacing, area.width(), 0));
    return y - area.top();
}

int SyncLogRow::breakdownBox(QPainter* painter, const QRect& area) const
{
    const QRect inner = area.adjusted(kPadding, kPadding, -kPadding, 0);
    const QFont heading = AppTheme::fontOfSize(10, QFont::Bold);
    const QFont entityFont = AppTheme::fontOfSize(11, QFont::Medium, true);
    const QFont itemsFont = smallFont();
    const QColor accent = AppTheme::accent();
    const QColor pulled = pulledColor();

    // Measured first, so the box is filled before its texts are drawn on it.
    const auto layOut = [&](QPainter* pen) {
        int y = inner.top();
        y += syncLogParagraph(pen, QRect(inner.left(), y, inner.width(), 0), heading,
                              AppTheme::textTertiary().current(), upperCase(tr("Entity Breakdown")));
        for (const QMap<QString, QString>& block : *m_entry.entityBreakdown) {
            y += kSyncLogBoxSpacing;
            const QString pushedCount = block.value(QStringLiteral("pushed"));
            const QString pulledCount = block.value(QStringLiteral("pulled"));
            QList<std::pair<QString, QColor>> counts;
            if (block.contains(QStringLiteral("pushed")) && pushedCount != u"0")
                counts.emplace_back(tr("%1 pushed").arg(pushedCount), accent);
            if (block.contains(QStringLiteral("pulled")) && pulledCount != u"0")
                counts.emplace_back(tr("%1 pulled").arg(pulledCount), pulled);
            const int lineHeight = std::max(QFontMetrics(entityFont).height(), QFontMetrics(itemsFont).height());
            if (pen) {
                const QRect line(inner.left(), y, inner.width(), lineHeight);
                int right = inner.right() + 1;
                for (auto count = counts.crbegin(); count != counts.crend(); ++count) {
                    const int width = QFontMetrics(itemsFont, pen->device()).horizontalAdvance(count->first);
                    right -= width;
                    syncLogLine(*pen, line, right, width, itemsFont, count->second, count->first);
                    right -= kSpacing;
                }
                syncLogLine(*pen, line, inner.left(), std::max(right - inner.left(), 0), entityFont,
                            AppTheme::textSecondary().current(), block.value(QStringLiteral("entity")));
            }
            y += lineHeight;
            const QRect indented(inner.left() + kSyncLogItemsIndent, 0, inner.width() - kSyncLogItemsIndent, 0);
            for (const auto& [key, arrow, color] :
                 {std::tuple{QStringLiteral("pushed_items"), QStringLiteral("↑ "), accent},
                  std::tuple{QStringLiteral("pulled_items"), QStringLiteral("↓ "), pulled}}) {
                const QString items = block.value(key);
                if (items.isEmpty())
                    continue;
                y += kSyncLogBlockSpacing;
                y += syncLogParagraph(pen, indented.translated(0, y), itemsFont, fadedColor(color, 0.7), arrow + items);
            }
        }
        return y + kPadding - area.top();
    };
    const int height = layOut(nullptr);
    if (painter) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(fadedColor(AppTheme::background().current(), 0.5));
        painter->drawRoundedRect(QRectF(area.left(), area.top(), area.width(), height), kSyncLogBoxRadius,
                                 kSyncLogBoxRadius);
        layOut(painter);
    }
    return height;
}

int SyncLogRow::errorsBox(QPainter* painter, const QRect& area) const
{
    const QRect inner = area.adjusted(kPadding, kPadding, -kPadding, 0);
    const QFont heading = AppTheme::fontOfSize(10, QFont::Bold);
    const QFont errorFont = AppTheme::fontOfSize(11);
    const QColor tone = outcomeColor(m_entry);
    const QString title = endedInWarning(m_entry) ? tr("Warnings") : tr("Errors");
    const auto layOut = [&](QPainter* pen) {
        int y = inner.top();
        y += syncLogParagraph(pen, QRect(inner.left(), y, inner.width(), 0), heading, tone, upperCase(title));
        for (const QString& error : *m_entry.errors) {
            y += kSyncLogBoxSpacing;
            y += syncLogParagraph(pen, QRect(inner.left(), y, inner.width(), 0), errorFont, fadedColor(tone, 0.8),
                                  error);
        }
        return y + kPadding - area.top();
    };
    const int height = layOut(nullptr);
    if (painter) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(fadedColor(tone, 0.05));
        painter->drawRoundedRect(QRectF(area.left(), area.top(), area.width(), height), kSyncLogBoxRadius,
                                 kSyncLogBoxRadius);
        layOut(painter);
    }
    return height;
}
