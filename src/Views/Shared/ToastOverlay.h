#pragma once

#include "Views/Shared/ToastManager.h"

#include <QEasingCurve>
#include <QPointer>
#include <QWidget>

#include <chrono>

class QGraphicsOpacityEffect;
class QParallelAnimationGroup;
class ToastBubble;

// Shows the presenter's current toast over a window or dialog, centred 24
// points above its bottom edge, sliding in from the bottom with a fade and
// leaving the same way. It takes no input and no part in the host's layout.
// Every window and sheet that reports by toast carries one. A toast shows
// once: on the frontmost of them, so a window with a sheet over it that
// shows toasts leaves the toast to the sheet, and takes it back when the
// sheet closes.
class ToastOverlay : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kTransitionDuration{300};
    static constexpr int kBottomOffset = 24;

    explicit ToastOverlay(QWidget* host, ToastManager& manager = ToastManager::shared(),
                          std::chrono::milliseconds transitionDuration = kTransitionDuration);
    ~ToastOverlay() override;

    // The message on screen in the interface language; empty when none is.
    QString shownText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onToastChanged();
    // Shows or hides at once, without a transition, as the windows above
    // this one come and go.
    void followCover();
    bool isCovered() const;
    void reconsiderAll();
    void enter();
    void leave();
    void place();
    QPoint restingPosition() const;
    QPoint offscreenPosition() const;
    void animate(const QPoint& to, qreal opacity, QEasingCurve curve);

    ToastManager& m_manager;
    QWidget* m_host;
    ToastBubble* m_bubble;
    QGraphicsOpacityEffect* m_opacity;
    QPointer<QParallelAnimationGroup> m_animation;
    std::chrono::milliseconds m_transitionDuration;
    bool m_leaving = false;
};
