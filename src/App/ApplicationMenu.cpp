/*
 * Builds the menu and keeps its texts in step with the language. The actions start without text,
 * and retranslate fills them in, both at construction and on each language change.
 */
#include "App/ApplicationMenu.h"

#include "App/AboutBox.h"
#include "App/QuitRequest.h"
#include "Views/Settings/CheckForUpdatesView.h"

#include <QEvent>

ApplicationMenu::ApplicationMenu(SoftwareUpdater& updater, QWidget* parent)
    : QMenu(parent)
    , m_about(addAction(QString(), this, &ApplicationMenu::showAbout))
    , m_checkForUpdates(new CheckForUpdatesView(updater, this))
{
    setObjectName(QStringLiteral("applicationMenu"));
    // The product's name, in every language.
    setTitle(QStringLiteral("Quenbridge"));
    // The roles let macOS move these actions to its own application menu whatever their translated
    // text.
    m_about->setMenuRole(QAction::AboutRole);
    addAction(m_checkForUpdates);
    addSeparator();
    m_quit = addAction(QString(), this, &QuitRequest::quit);
    m_quit->setShortcut(QKeySequence::Quit);
    m_quit->setMenuRole(QAction::QuitRole);
    retranslate();
}

void ApplicationMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void ApplicationMenu::retranslate()
{
    m_about->setText(tr("About Quenbridge"));
    m_checkForUpdates->retranslate();
    m_quit->setText(tr("Quit Quenbridge"));
}

void ApplicationMenu::showAbout()
{
    auto* box = new AboutBox(window());
    // open returns at once, so the box has to delete itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
