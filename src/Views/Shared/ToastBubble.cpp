/*
 * Draws one toast as a rounded card and keeps its text in the interface language. setMessage
 * stores a copy of the toast, and showMessage turns that copy into pixmap and text, so a language
 * change can rerun it without a new toast arriving. The layout's margins leave a band around the
 * card, and paintEvent fills that band with the shadow.
 */
#include "Views/Shared/ToastBubble.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/ToastManager.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

ToastBubble::ToastBubble(QWidget* parent)
    : QWidget(parent)
    , m_icon(new QLabel(this))
    , m_text(new QLabel(this))
{
    m_icon->setObjectName(QStringLiteral("toastIcon"));
    m_text->setObjectName(QStringLiteral("toastMessage"));
    m_text->setFont(AppTheme::font(AppTheme::TextStyle::Callout, QFont::Medium));
    m_text->setTextFormat(Qt::PlainText);

    auto* row = new QHBoxLayout(this);
    // The outer 12 of each margin lies outside the card: 12 + 16 = 28 at the sides and 12 + 10 =
    // 22 above and below.
    row->setContentsMargins(kShadowMargin + kHorizontalInset, kShadowMargin + kVerticalInset,
                            kShadowMargin + kHorizontalInset, kShadowMargin + kVerticalInset);
    row->setSpacing(kSpacing);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(m_text, 0, Qt::AlignVCenter);
    row->setSizeConstraint(QLayout::SetFixedSize);
}

void ToastBubble::setMessage(const ToastMessage& message)
{
    m_message = message;
    showMessage();
}

void ToastBubble::showMessage()
{
    const int iconSize = m_text->fontMetrics().height();
    m_icon->setPixmap(SymbolImage::pixmap(m_message.icon, ToastStyles::color(m_message.style), iconSize,
                                          devicePixelRatioF()));
    m_text->setText(ToastManager::localizedMessage(m_message.message));
    update();
}

QRect ToastBubble::cardRect() const
{
    return rect().adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
}

void ToastBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the 1-wide outline on pixel centres, so it is not smeared over
    // two.
    const QRectF card = QRectF(cardRect()).adjusted(0.5, 0.5, -0.5, -0.5);

    // Black at 20 % opacity, blurred over 8 points, 4 points down: rings
    // fading outwards add up to the full opacity under the card.
    constexpr int kBlur = 8;
    painter.setPen(Qt::NoPen);
    for (int ring = kBlur; ring >= 1; --ring) {
        // The eight shares sum to 1: ring 8 gets 1/36 (alpha 1), ring 1 gets 8/36 (alpha 11). Ring
        // 8, moved 4 down, uses up all of kShadowMargin, so a wider blur or a larger offset needs
        // a larger margin.
        const qreal share = (1.0 - ring / qreal(kBlur + 1)) / (kBlur / 2.0);
        painter.setBrush(QColor(0, 0, 0, qRound(0.2 * 255 * share)));
        painter.drawRoundedRect(card.translated(0, 4).adjusted(-ring, -ring, ring, ring), kCornerRadius + ring,
                                kCornerRadius + ring);
    }

    QColor outline = ToastStyles::color(m_message.style);
    outline.setAlphaF(0.3f);
    QPainterPath shape;
    shape.addRoundedRect(card, kCornerRadius, kCornerRadius);
    painter.fillPath(shape, AppTheme::surfaceElevated().resolved(*this));
    painter.setPen(QPen(outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

void ToastBubble::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        showMessage();
    QWidget::changeEvent(event);
}
