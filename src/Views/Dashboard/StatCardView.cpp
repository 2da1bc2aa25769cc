#include "Views/Dashboard/StatCardView.h"

#include "Theme/CardStyle.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/FittingLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kStatCardSpacing = 8;
constexpr qreal kStatTitleTracking = 1;

QFont statTitleFont()
{
    QFont font = AppTheme::label();
    font.setLetterSpacing(QFont::AbsoluteSpacing, kStatTitleTracking);
    return font;
}

}

StatCardView::StatCardView(const QString& title, const QString& value, const QString& icon,
                           const DynamicColor& valueColor, const DynamicColor& iconColor, QWidget* parent)
    : QWidget(parent)
    , m_iconColor(iconColor)
    , m_titleLabel(new QLabel(this))
    , m_iconLabel(new QLabel(this))
    , m_value(new FittingLabel(AppTheme::fontOfSize(kValuePoints, QFont::Bold, true), valueColor,
                               kValueMinimumScale, this))
{
    setObjectName(QStringLiteral("statCard"));
    m_titleLabel->setFont(statTitleFont());
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ThemedText::apply(m_titleLabel, ThemedText::Level::Secondary);

    auto* top = new QHBoxLayout;
    top->setSpacing(kStatCardSpacing);
    top->addWidget(m_titleLabel, 1);
    top->addWidget(m_iconLabel, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(kStatCardSpacing);
    column->addLayout(top);
    column->addWidget(m_value);
    CardStyle::apply(this);
    setContent(title, value, icon, valueColor, iconColor);
}

void StatCardView::setContent(const QString& title, const QString& value, const QString& icon,
                              const DynamicColor& valueColor, const DynamicColor& iconColor)
{
    m_title = title;
    m_titleLabel->setText(shownTitle());
    m_value->setText(value);
    m_value->setColor(valueColor);
    m_icon = icon;
    m_iconColor = iconColor;
    showIcon();
    setAccessibleName(title + u": " + value);
}

QString StatCardView::shownTitle() const
{
    return m_title.toUpper();
}

QString StatCardView::value() const
{
    return m_value->text();
}

DynamicColor StatCardView::valueColor() const
{
    return m_value->color();
}

void StatCardView::showIcon()
{
    QColor faint = m_iconColor.resolved(*this);
    faint.setAlphaF(float(faint.alphaF() * kIconOpacity));
    const int size = QFontMetrics(AppTheme::font(AppTheme::TextStyle::Title2)).height();
    m_iconLabel->setPixmap(SymbolImage::pixmap(m_icon, faint, size, devicePixelRatioF()));
}

void StatCardView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        showIcon();
    QWidget::changeEvent(event);
}
