#pragma once

#include <QObject>

// What the menu command and the update settings need of the software
// updater: whether it can check now, and the check itself. It never runs
// downloaded code; an update is only ever offered for the user to install.
class SoftwareUpdater : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // False until an update source is configured.
    bool canCheckForUpdates() const { return m_canCheck; }
    void checkForUpdates();

Q_SIGNALS:
    void canCheckForUpdatesChanged(bool canCheck);
    void checkRequested();

protected:
    void setCanCheckForUpdates(bool canCheck);

private:
    bool m_canCheck = false;
};
