#include "Views/Shared/LabelSizeOutline.h"

#include "Platform/Decimal.h"
#include "Theme/AppTheme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

LabelSizeOutline::LabelSizeOutline(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSizeF LabelSizeOutline::scaledSize(const Decimal& widthInches, const Decimal& heightInches, double pointsPerInch,
                                    const QSizeF& cap)
{
    return {std::min(widthInches.toDouble() * pointsPerInch, cap.width()),
            std::min(heightInches.toDouble() * pointsPerInch, cap.height())};
}

void LabelSizeOutline::setOutline(const QSizeF& size, const QString& text)
{
    m_size = size;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void LabelSizeOutline::setTextSize(qreal points)
{
    m_textSize = points;
    update();
}

QSizeF LabelSizeOutline::drawnSize() const
{
    // A size typed as zero or negative (or too large for a double) still
    // lays out: it draws as nothing rather than as a rectangle turned inside out.
    const auto side = [](double length) { return std::isfinite(length) ? std::max(length, 0.0) : 0.0; };
    return {side(m_size.width()), side(m_size.height())};
}

QSize LabelSizeOutline::sizeHint() const
{
    const QSizeF drawn = drawnSize();
    return {int(std::ceil(drawn.width())), int(std::ceil(drawn.height()))};
}

void LabelSizeOutline::paintEvent(QPaintEvent*)
{
    const QSizeF drawn = drawnSize();
    if (drawn.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outline = QRectF(QPointF(), drawn).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(AppTheme::border().current(), 1));
    painter.drawRoundedRect(outline, 2, 2);
    painter.setFont(AppTheme::fontOfSize(m_textSize, QFont::Normal, true));
    painter.setPen(AppTheme::textTertiary().current());
    painter.drawText(QRectF(QPointF(), drawn), Qt::AlignCenter, m_text);
}
