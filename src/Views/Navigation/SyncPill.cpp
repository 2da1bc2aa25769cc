/*
 * Paints a small button by hand, with icon and caption in the colour of its kind over a
 * translucent fill of that colour. The size hint and the painting share the same insets, gap and
 * icon size. A change to the layout in one has to be made in the other, or the caption no longer
 * fits.
 */
#include "Views/Navigation/SyncPill.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kPillHorizontalInset = 5;
constexpr int kPillVerticalInset = 2;
constexpr int kGap = 2;
constexpr qreal kPillCornerRadius = 4;
constexpr qreal kWashOpacity = 0.12;
// A disabled pill fades like the platform's disabled buttons.
constexpr qreal kPillDisabledOpacity = 0.4;

QFont captionFont()
{
    return AppTheme::fontOfSize(9, QFont::Medium);
}

int iconPixels()
{
    // QFontInfo gives a size in pixels even for a font set in points, where QFont::pixelSize()
    // returns -1.
    return QFontInfo(AppTheme::fontOfSize(7, QFont::Bold)).pixelSize();
}

} // namespace

SyncPill::SyncPill(const QString& caption, const QString& icon, Kind kind, QWidget* parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_kind(kind)
{
    setText(caption);
    setFont(captionFont());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QColor SyncPill::color() const
{
    switch (m_kind) {
    case Kind::Push:
        return AppTheme::accent();
    case Kind::Attention:
        return AppTheme::warning();
    case Kind::Pull:
        break;
    }
    // The pull colour is the theme's information blue.
    return AppTheme::info();
}

QSize SyncPill::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int width = iconPixels() + kGap + metrics.horizontalAdvance(text());
    const int height = qMax(iconPixels(), metrics.height());
    // A 7 pixel icon and a caption 40 wide and 11 high give 7 + 2 + 40 + 10 = 59 by 11 + 4 = 15.
    return {width + 2 * kPillHorizontalInset, height + 2 * kPillVerticalInset};
}

void SyncPill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(kPillDisabledOpacity);
    const QColor ink = color();

    QColor wash = ink;
    // Pressing doubles the opacity of the wash, from 0.12 to 0.24.
    wash.setAlphaF(float(isDown() ? 2 * kWashOpacity : kWashOpacity));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kPillCornerRadius, kPillCornerRadius);
    painter.fillPath(shape, wash);

    const int icon = iconPixels();
    const QRect content = rect().adjusted(kPillHorizontalInset, kPillVerticalInset, -kPillHorizontalInset, -kPillVerticalInset);
    // In a pill 15 high the content spans 2 to 12 with its centre at 7, so a 7 pixel icon starts
    // at 7 - 3 = 4.
    const QRect iconRect(content.left(), content.center().y() - icon / 2, icon, icon);
    painter.drawPixmap(iconRect, SymbolImage::pixmap(m_icon, ink, icon, devicePixelRatioF()));

    painter.setPen(ink);
    painter.setFont(font());
    const QRect captionRect = content.adjusted(icon + kGap, 0, 0, 0);
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter, text());
}
