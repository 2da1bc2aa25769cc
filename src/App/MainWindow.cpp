#include "App/MainWindow.h"

#include "App/ApplicationMenu.h"
#include "App/FileMenu.h"
#include "Theme/AppLogo.h"

#include <QEvent>
#include <QMenuBar>

MainWindow::MainWindow(QWidget* content, SoftwareUpdater& updater, WindowCommands commands, QWidget* parent)
    : QMainWindow(parent)
    , m_applicationMenu(new ApplicationMenu(updater, this))
    , m_fileMenu(new FileMenu(std::move(commands.openWindow), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quenbridge"));
    setWindowIcon(AppLogo::icon());
    setCentralWidget(content);
    resize(1200, 800);
    menuBar()->setObjectName(QStringLiteral("mainMenuBar"));
    menuBar()->addMenu(m_applicationMenu);
    menuBar()->addMenu(m_fileMenu);
}

void MainWindow::bringToFront()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Q_EMIT activated();
    QMainWindow::changeEvent(event);
}
