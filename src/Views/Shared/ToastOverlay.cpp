/*
 * Places a toast bubble over a host and moves it in and out as the manager's current toast
 * changes. A toast change goes through onToastChanged, which animates with enter and leave; a host
 * showing or hiding goes through reconsiderAll to followCover, which acts at once. The overlays
 * find each other through one static list, and isCovered searches it for a window further in
 * front. While m_leaving is set, the widget is still visible but its toast counts as gone.
 */
#include "Views/Shared/ToastOverlay.h"

#include "Views/Shared/ToastBubble.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {

QList<ToastOverlay*>& liveToastOverlays()
{
    static QList<ToastOverlay*> overlays;
    return overlays;
}

// Whether the window `lower` lies beneath the window `upper`: a sheet opened
// over it, directly or over another sheet.
bool toastWindowBeneath(const QWidget* lower, const QWidget* upper)
{
    // A sheet's parent may be a widget deep inside a window, so each step compares that widget's
    // window. For sheet B over sheet A over the main window, the walk from B meets A, then the
    // main window; B itself is not compared.
    for (const QWidget* below = upper->parentWidget(); below; below = below->window()->parentWidget()) {
        if (below->window() == lower)
            return true;
    }
    return false;
}

}

ToastOverlay::ToastOverlay(QWidget* host, ToastManager& manager, std::chrono::milliseconds transitionDuration)
    : QWidget(host)
    , m_manager(manager)
    , m_host(host)
    , m_bubble(new ToastBubble(this))
    , m_opacity(new QGraphicsOpacityEffect(this))
    , m_transitionDuration(transitionDuration)
{
    setObjectName(QStringLiteral("toastOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bubble);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setGraphicsEffect(m_opacity);
    hide();

    host->installEventFilter(this);
    liveToastOverlays().append(this);
    connect(&m_manager, &ToastManager::currentToastChanged, this, &ToastOverlay::onToastChanged);
    // A sheet opened while a toast is up takes it over, without a transition.
    followCover();
}

// A sheet hides before it goes, which hands its toast back already.
ToastOverlay::~ToastOverlay()
{
    // The list holds plain pointers; one left behind would be followed by the next isCovered or
    // reconsiderAll.
    liveToastOverlays().removeOne(this);
}

QString ToastOverlay::shownText() const
{
    if (!isVisible() || m_leaving)
        return {};
    // The name must stay the one the ToastBubble constructor gives its text label, as the result
    // is used without a check.
    return m_bubble->findChild<QLabel*>(QStringLiteral("toastMessage"))->text();
}

bool ToastOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // A resize during a transition is left alone here; the end of the animation puts the overlay
    // in place.
    if (watched == m_host && event->type() == QEvent::Resize && isVisible() && !m_animation)
        place();
    // The host that comes or goes changes what is covered for other overlays, so all on the same
    // manager look again, not just this one.
    if (watched == m_host && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        reconsiderAll();
    return QWidget::eventFilter(watched, event);
}

bool ToastOverlay::isCovered() const
{
    const QWidget* own = m_host->window();
    for (const ToastOverlay* other : liveToastOverlays()) {
        if (other != this && &other->m_manager == &m_manager && other->m_host->isVisible()
            && toastWindowBeneath(own, other->m_host->window()))
            return true;
    }
    return false;
}

void ToastOverlay::reconsiderAll()
{
    for (ToastOverlay* overlay : liveToastOverlays()) {
        if (&overlay->m_manager == &m_manager)
            overlay->followCover();
    }
}

void ToastOverlay::followCover()
{
    const auto& toast = m_manager.currentToast();
    // isHidden tells of this widget's own hide state, not its host's, so an overlay shown inside a
    // host that is off screen still counts as shown.
    const bool shown = !isHidden() && !m_leaving;
    if (toast && !shown && !isCovered()) {
        // A running animation would go on overwriting the position and opacity that place() sets.
        // Stopped before its end it does not emit finished, so m_leaving is reset by hand.
        if (m_animation)
            m_animation->stop();
        m_leaving = false;
        m_bubble->setMessage(*toast);
        place();
        show();
        raise();
    } else if (shown && isCovered()) {
        if (m_animation)
            m_animation->stop();
        hide();
    }
}

void ToastOverlay::onToastChanged()
{
    const auto& toast = m_manager.currentToast();
    if (!toast) {
        leave();
        return;
    }
    if (isCovered())
        return;
    m_bubble->setMessage(*toast);
    adjustSize();
    if (isVisible() && !m_leaving) {
        // A toast on screen is replaced in place, without a new entrance.
        move(restingPosition());
        return;
    }
    enter();
}

void ToastOverlay::enter()
{
    m_leaving = false;
    adjustSize();
    // An overlay caught on its way out keeps its position and opacity and turns back from there
    // instead of jumping to the start.
    if (!isVisible()) {
        move(offscreenPosition());
        m_opacity->setOpacity(0);
    }
    show();
    raise();
    // Critically damped spring: a quick start settling without overshoot.
    animate(restingPosition(), 1.0, QEasingCurve::OutCubic);
}

void ToastOverlay::leave()
{
    if (!isVisible() || m_leaving)
        return;
    m_leaving = true;
    animate(offscreenPosition(), 0.0, QEasingCurve::OutQuad);
}

void ToastOverlay::place()
{
    adjustSize();
    move(restingPosition());
    m_opacity->setOpacity(1.0);
}

QPoint ToastOverlay::restingPosition() const
{
    // The overlay's bottom 12 is shadow room, so it is added back. In a host 600 high an overlay
    // 68 high gets y = 600 - 24 - 68 + 12 = 520; the card ends at 576, which is 24 above the edge.
    return {(m_host->width() - width()) / 2, m_host->height() - kBottomOffset - height() + ToastBubble::kShadowMargin};
}

QPoint ToastOverlay::offscreenPosition() const
{
    return {(m_host->width() - width()) / 2, m_host->height()};
}

void ToastOverlay::animate(const QPoint& to, qreal opacity, QEasingCurve curve)
{
    // Two groups must not drive the same properties. With no start values set, the new one begins
    // at the current position and opacity.
    if (m_animation)
        m_animation->stop();
    auto* group = new QParallelAnimationGroup(this);
    const int duration = int(m_transitionDuration.count());
    auto* slide = new QPropertyAnimation(this, "pos", group);
    slide->setEndValue(to);
    slide->setDuration(duration);
    slide->setEasingCurve(curve);
    auto* fade = new QPropertyAnimation(m_opacity, "opacity", group);
    fade->setEndValue(opacity);
    fade->setDuration(duration);
    fade->setEasingCurve(curve);
    connect(group, &QAbstractAnimation::finished, this, [this] {
        if (m_leaving) {
            hide();
            m_leaving = false;
        } else {
            // The host or the text may have changed size since the end value was set, so the
            // position is worked out anew.
            move(restingPosition());
        }
    });
    m_animation = group;
    // The group deletes itself, which clears the QPointer; eventFilter takes a null m_animation to
    // mean no transition is under way.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}
