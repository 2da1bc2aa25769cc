#pragma once

#include <QAction>

class SoftwareUpdater;

// Follows the updater's can-check state (initially false) for the menu item.
class CheckForUpdatesViewModel : public QObject {
    Q_OBJECT

public:
    explicit CheckForUpdatesViewModel(SoftwareUpdater& updater, QObject* parent = nullptr);

    bool canCheckForUpdates() const;
    void checkForUpdates();

Q_SIGNALS:
    void canCheckForUpdatesChanged(bool canCheck);

private:
    SoftwareUpdater& m_updater;
};

// The menu item "Check for Updates…", enabled only while the updater can check.
class CheckForUpdatesView : public QAction {
    Q_OBJECT

public:
    CheckForUpdatesView(SoftwareUpdater& updater, QObject* parent);
    // Actions get no language-change event; the menu's owner calls this.
    void retranslate();

private:
    CheckForUpdatesViewModel m_model;
};
