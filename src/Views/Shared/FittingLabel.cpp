/*
 * Works out font and text anew from the current width at each paint, so a resize needs no stored
 * state. shownFont() shrinks first, shownText() then elides with that font, and paintEvent() draws
 * both. The size hints use the full-size font, so shrinking does not change the height asked for.
 */
#include "Views/Shared/FittingLabel.h"

#include <QPainter>

FittingLabel::FittingLabel(const QFont& font, DynamicColor color, qreal minimumScale, QWidget* parent)
    : QWidget(parent)
    , m_font(font)
    , m_color(std::move(color))
    , m_minimumScale(minimumScale)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void FittingLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    // The size hint depends on the text, so the layout is told as well; a new colour needs only a
    // repaint.
    updateGeometry();
    update();
}

void FittingLabel::setColor(const DynamicColor& color)
{
    m_color = color;
    update();
}

QFont FittingLabel::shownFont() const
{
    const int full = QFontMetrics(m_font).horizontalAdvance(m_text);
    // Text without width keeps its font, so the division below never divides by zero.
    if (full <= width() || full <= 0)
        return m_font;
    // With a minimum of 0.7, text 200 wide in a width of 150 is scaled by 0.75. In a width of 100
    // the ratio 0.5 is raised to 0.7, and shownText() cuts what still does not fit.
    const qreal scale = std::max(m_minimumScale, qreal(width()) / qreal(full));
    QFont smaller = m_font;
    smaller.setPointSizeF(m_font.pointSizeF() * scale);
    return smaller;
}

QString FittingLabel::shownText() const
{
    return QFontMetrics(shownFont()).elidedText(m_text, Qt::ElideRight, width());
}

QSize FittingLabel::sizeHint() const
{
    const QFontMetrics metrics(m_font);
    return {metrics.horizontalAdvance(m_text), metrics.height()};
}

QSize FittingLabel::minimumSizeHint() const
{
    return {0, QFontMetrics(m_font).height()};
}

void FittingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(shownFont());
    painter.setPen(m_color.resolved(*this));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
}
