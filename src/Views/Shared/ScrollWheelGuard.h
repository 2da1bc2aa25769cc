#pragma once

#include <QObject>

// Keeps a turn of the scroll wheel from changing a value the user did not
// pick: a spin box or combo box takes the wheel only once it has the focus,
// otherwise the wheel scrolls the page it sits on. Without this, scrolling
// down the Backups section over "Keep" lowered how many backups are kept,
// and the next backup deleted the older files. Installed on the application.
class ScrollWheelGuard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    static void installOn(QObject& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
