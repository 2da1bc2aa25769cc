#pragma once

#include <QMainWindow>

class CheckForUpdatesView;
class QMenu;
class SoftwareUpdater;

// The one window kind: 1200 by 800 at first, never smaller than its content
// allows, with the application menu holding "Check for Updates…".
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(QWidget* content, SoftwareUpdater& updater, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QMenu* m_appMenu;
    CheckForUpdatesView* m_checkForUpdates;
    QAction* m_quit;
};
