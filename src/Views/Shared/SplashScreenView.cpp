#include "Views/Shared/SplashScreenView.h"

#include <QEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

const QColor kSecondaryText(0x9C, 0xA3, 0xAF);
const QColor kAccent(0x3B, 0x82, 0xF6);

QFont monospaced(qreal points, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

}

SplashScreenView::SplashScreenView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("splashScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->addStretch();

    auto* logo = new QLabel;
    logo->setPixmap(QIcon(QStringLiteral(":/app/AppLogo.svg")).pixmap(80, 80));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);

    // The product name is a name, not a text to translate.
    auto* title = new QLabel(QStringLiteral("Quenbridge"));
    title->setFont(monospaced(28, QFont::Bold));
    title->setStyleSheet(QStringLiteral("color: white;"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    m_subtitle = new QLabel(tr("INVENTORY"));
    m_subtitle->setFont(monospaced(16, QFont::Medium));
    m_subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(kSecondaryText.name()));
    m_subtitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_subtitle);

    auto* progress = new QProgressBar;
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedSize(128, 6);
    progress->setStyleSheet(QStringLiteral("QProgressBar { background: #222; border: none; border-radius: 3px; }"
                                           "QProgressBar::chunk { background: %1; border-radius: 3px; }")
                                .arg(kAccent.name()));
    layout->addWidget(progress, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void SplashScreenView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

void SplashScreenView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_subtitle->setText(tr("INVENTORY"));
    QWidget::changeEvent(event);
}
