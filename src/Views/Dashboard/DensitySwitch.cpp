#include "Views/Dashboard/DensitySwitch.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

#include <QEvent>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>

DensitySwitch::DensitySwitch(QWidget* parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("dashboardDensitySwitch"));
    setFixedSize(kSize, kSize);
    setFocusPolicy(Qt::TabFocus);
    retranslate();
}

void DensitySwitch::setComfortable(bool comfortable)
{
    m_comfortable = comfortable;
    retranslate();
    update();
}

QString DensitySwitch::symbol() const
{
    return m_comfortable ? QStringLiteral("rectangle.grid.1x2") : QStringLiteral("rectangle.grid.2x2");
}

void DensitySwitch::retranslate()
{
    setToolTip(m_comfortable ? tr("Switch to compact view") : tr("Switch to comfortable view"));
    setAccessibleName(toolTip());
}

void DensitySwitch::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QAbstractButton::changeEvent(event);
}

void DensitySwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    painter.fillPath(frame, AppTheme::surface().resolved(*this));
    painter.setPen(QPen(AppTheme::border().resolved(*this), 1));
    painter.drawPath(frame);
    const int edge = QFontInfo(AppTheme::fontOfSize(kSymbolPoints)).pixelSize();
    const QPixmap image =
        SymbolImage::pixmap(symbol(), AppTheme::textSecondary().resolved(*this), edge, devicePixelRatioF());
    painter.drawPixmap(QPoint((width() - edge) / 2, (height() - edge) / 2), image);
}
