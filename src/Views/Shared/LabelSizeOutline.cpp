#include "Views/Shared/LabelSizeOutline.h"

#include "Platform/Decimal.h"
#include "Theme/AppTheme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Room kept between the outline and its text, in points.
constexpr qreal kTextInsetX = 1.5;
constexpr qreal kTextInsetY = 1;
constexpr qreal kTextSizeStep = 0.5;

}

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

QRectF LabelSizeOutline::textRoom() const
{
    return QRectF(QPointF(), drawnSize()).adjusted(kTextInsetX, kTextInsetY, -kTextInsetX, -kTextInsetY);
}

LabelSizeOutline::FittedText LabelSizeOutline::fittedText() const
{
    const QRectF room = textRoom();
    const auto fits = [&](const QFontMetricsF& metrics, const QStringList& lines) {
        qreal widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return widest <= room.width() && metrics.height() * qreal(lines.size()) <= room.height();
    };
    for (qreal size = m_textSize;; size = std::max(size - kTextSizeStep, kSmallestTextSize)) {
        const QFont font = AppTheme::fontOfSize(size, QFont::Normal, true);
        const QFontMetricsF metrics(font);
        if (fits(metrics, {m_text}))
            return {font, size, {m_text}};
        const QStringList broken = linesBrokenAtSpaces(metrics, room.width());
        if (fits(metrics, broken))
            return {font, size, broken};
        if (size <= kSmallestTextSize)
            return {font, size, {metrics.elidedText(m_text, Qt::ElideRight, std::max(room.width(), 0.0))}};
    }
}

// Words joined back while a line stays within `width`.
QStringList LabelSizeOutline::linesBrokenAtSpaces(const QFontMetricsF& metrics, qreal width) const
{
    QStringList lines;
    for (const QString& word : m_text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + u' ' + word) <= width)
            lines.last() += u' ' + word;
        else
            lines.append(word);
    }
    return lines;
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
    const FittedText text = fittedText();
    painter.setFont(text.font);
    painter.setPen(AppTheme::textTertiary().current());
    painter.drawText(QRectF(QPointF(), drawn), Qt::AlignCenter, text.lines.join(u'\n'));
}
