#include "App/ContentView.h"

#include "App/SplashController.h"
#include "Views/Shared/SplashScreenView.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QVBoxLayout>

ContentView::ContentView(ModelContainer& container, SplashController* splash, QWidget* parent)
    : QWidget(parent),
      m_container(container),
      m_mainLayout(new QWidget(this)),
      m_splashView(new SplashScreenView(this)),
      m_splash(splash ? splash : new SplashController(SplashController::kShowMs,
                                                      SplashController::kFadeMs, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_mainLayout);
    m_splashView->raise();
    connect(m_splash, &SplashController::fadeStarted, this, &ContentView::fadeOutSplash);
    connect(m_splash, &SplashController::finished, m_splashView, &QWidget::hide);
}

bool ContentView::showingSplash() const
{
    return m_splash->showingSplash();
}

void ContentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_hasAppeared)
        return;
    m_hasAppeared = true;
    startWindowTask();
    Q_EMIT appeared();
}

void ContentView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_splashView->setGeometry(rect());
}

void ContentView::startWindowTask()
{
    m_splash->start();
}

void ContentView::fadeOutSplash()
{
    auto* effect = new QGraphicsOpacityEffect(m_splashView);
    m_splashView->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", m_splashView);
    fade->setDuration(m_splash->fadeDuration());
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
