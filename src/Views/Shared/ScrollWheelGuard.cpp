#include "Views/Shared/ScrollWheelGuard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>

namespace {

bool takesValueFromWheel(QObject* object)
{
    return qobject_cast<QAbstractSpinBox*>(object) || qobject_cast<QComboBox*>(object);
}

}

void ScrollWheelGuard::installOn(QObject& application)
{
    application.installEventFilter(new ScrollWheelGuard(&application));
}

bool ScrollWheelGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!takesValueFromWheel(watched))
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Polish) {
        // The wheel would otherwise hand the focus over first.
        if (widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (event->type() != QEvent::Wheel || widget->hasFocus())
        return false;
    // Ignored and not delivered, the event travels on to the page around it.
    event->ignore();
    return true;
}
