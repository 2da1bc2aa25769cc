#include "App/MainWindow.h"

#include "Views/Settings/CheckForUpdatesView.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>

MainWindow::MainWindow(QWidget* content, SoftwareUpdater& updater, QWidget* parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Quenbridge"));
    setCentralWidget(content);
    resize(1200, 800);

    m_appMenu = menuBar()->addMenu(QString());
    m_checkForUpdates = new CheckForUpdatesView(updater, this);
    m_appMenu->addAction(m_checkForUpdates);
    m_appMenu->addSeparator();
    m_quit = m_appMenu->addAction(QString(), qApp, &QApplication::quit);
    m_quit->setShortcut(QKeySequence::Quit);
    m_quit->setMenuRole(QAction::QuitRole);
    retranslate();
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::retranslate()
{
    m_appMenu->setTitle(QStringLiteral("Quenbridge"));
    m_checkForUpdates->retranslate();
    m_quit->setText(tr("Quit Quenbridge"));
}
