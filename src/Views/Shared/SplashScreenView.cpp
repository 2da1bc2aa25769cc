#include "Views/Shared/SplashScreenView.h"

#include "Theme/AppLogo.h"
#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

SplashScreenView::SplashScreenView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("splashScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->addStretch();

    auto* logo = new QLabel;
    logo->setPixmap(AppLogo::pixmap(80, qApp->devicePixelRatio()));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);

    // The product name is a name, not a text to translate.
    auto* title = new QLabel(QStringLiteral("Quenbridge"));
    title->setFont(AppTheme::fontOfSize(28, QFont::Bold, true));
    title->setStyleSheet(QStringLiteral("color: white;"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    m_subtitle = new QLabel;
    m_subtitle->setFont(AppTheme::fontOfSize(16, QFont::Medium, true));
    // The splash is black in both appearances, so its text takes the dark tones.
    m_subtitle->setStyleSheet(
        QStringLiteral("color: %1;").arg(StyleProperty::colorText(AppTheme::textSecondary().dark())));
    m_subtitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_subtitle);

    auto* progress = new QProgressBar;
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedSize(128, 6);
    progress->setStyleSheet(QStringLiteral("QProgressBar { background: #222; border: none; border-radius: 3px; }"
                                           "QProgressBar::chunk { background: %1; border-radius: 3px; }")
                                .arg(AppTheme::accent().name()));
    layout->addWidget(progress, 0, Qt::AlignHCenter);
    layout->addStretch();
    retranslate();
}

void SplashScreenView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

void SplashScreenView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SplashScreenView::retranslate()
{
    m_subtitle->setText(tr("INVENTORY"));
}
