#pragma once

#include <QMainWindow>

#include <functional>

class ApplicationMenu;
class FileMenu;
class SoftwareUpdater;

// What the window's menus do beyond the window itself; the entry fills it.
struct WindowCommands {
    std::function<void()> openWindow;
};

// The one window kind: 1200 by 800 at first, never smaller than its content
// allows, with the product's icon and the menu bar: the application menu
// ("About Quenbridge", "Check for Updates…", quitting), then "File" (a new
// window, closing this one). A closed window is deleted with its content.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(QWidget* content, SoftwareUpdater& updater, WindowCommands commands, QWidget* parent = nullptr);

    ApplicationMenu* applicationMenu() const { return m_applicationMenu; }
    FileMenu* fileMenu() const { return m_fileMenu; }
    // Shows the window, un-minimised, above the others and with the keyboard focus.
    void bringToFront();

Q_SIGNALS:
    // The window became the active one.
    void activated();

protected:
    void changeEvent(QEvent* event) override;

private:
    ApplicationMenu* m_applicationMenu;
    FileMenu* m_fileMenu;
};
