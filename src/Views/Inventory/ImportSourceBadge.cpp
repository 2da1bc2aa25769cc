/*
 * Measures and draws the badge of an import source. badgeSize() and paint() use the same paddings,
 * symbol size and font, so a change to one has to be made in the other. The widget's paintEvent()
 * calls the static paint(), which makes the widget look the same as a badge drawn into another
 * painter.
 */
#include "Views/Inventory/ImportSourceBadge.h"

#include "Platform/Color.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSourceSymbolSize = 8;
constexpr int kSourceSpacing = 4;
constexpr int kPaddingX = 6;
constexpr int kPaddingY = 2;
constexpr qreal kSourceCornerRadius = 4;

QFont sourceBadgeFont()
{
    return AppTheme::fontOfSize(10, QFont::Medium);
}

}

ImportSourceBadge::ImportSourceBadge(ImportSource source, QWidget* parent)
    : QWidget(parent)
    , m_source(source)
{
    // The fixed policy holds the widget to sizeHint(), which is exactly the frame paint() fills.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString ImportSourceBadge::text(ImportSource source)
{
    // Every value but Shopify takes the Square branch, here and in symbol() and color(), so a new
    // source needs all three changed.
    return source == ImportSource::Shopify ? QStringLiteral("Shopify") : QStringLiteral("Square");
}

QString ImportSourceBadge::symbol(ImportSource source)
{
    return source == ImportSource::Shopify ? QStringLiteral("cart.fill") : QStringLiteral("square.fill");
}

QColor ImportSourceBadge::color(ImportSource source)
{
    return source == ImportSource::Shopify ? Color::fromHex(QStringLiteral("96BF48")) : AppTheme::info();
}

QSize ImportSourceBadge::badgeSize(ImportSource source)
{
    const QFontMetrics metrics(sourceBadgeFont());
    // The fixed part is 6 * 2 + 8 + 4 = 24 pixels; a name 40 pixels wide makes the badge 64 wide.
    const int width = kPaddingX * 2 + kSourceSymbolSize + kSourceSpacing + metrics.horizontalAdvance(text(source));
    return {width, kPaddingY * 2 + std::max(metrics.height(), kSourceSymbolSize)};
}

void ImportSourceBadge::paint(QPainter& painter, const QPoint& topLeft, ImportSource source, qreal devicePixelRatio)
{
    const QColor tint = color(source);
    const QRect frame(topLeft, badgeSize(source));
    QColor wash = tint;
    wash.setAlphaF(0.15f);
    // The painter may be the caller's, so its hint, font and pen are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(frame, kSourceCornerRadius, kSourceCornerRadius);
    painter.fillPath(shape, wash);
    // Centres the symbol: in a frame 16 pixels high it starts (16 - 8) / 2 = 4 below the top.
    const int symbolTop = frame.top() + (frame.height() - kSourceSymbolSize) / 2;
    painter.drawPixmap(frame.left() + kPaddingX, symbolTop,
                       SymbolImage::pixmap(symbol(source), tint, kSourceSymbolSize, devicePixelRatio));
    painter.setFont(sourceBadgeFont());
    painter.setPen(tint);
    // Starts 6 + 8 + 4 = 18 pixels in and stops 6 before the right edge, which leaves the width
    // measured for the text.
    const QRect textRect = frame.adjusted(kPaddingX + kSourceSymbolSize + kSourceSpacing, 0, -kPaddingX, 0);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text(source));
    painter.restore();
}

void ImportSourceBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QPoint(0, 0), m_source, devicePixelRatioF());
}
