/*
 * Ties a menu action to the software updater through a small model: the updater's availability
 * signal passes through the model and enables or disables the action, and triggering the action
 * starts the updater's check.
 */
#include "Views/Settings/CheckForUpdatesView.h"

#include "Platform/SoftwareUpdater.h"

CheckForUpdatesViewModel::CheckForUpdatesViewModel(SoftwareUpdater& updater, QObject* parent)
    : QObject(parent), m_updater(updater)
{
    connect(&updater, &SoftwareUpdater::canCheckForUpdatesChanged, this,
            &CheckForUpdatesViewModel::canCheckForUpdatesChanged);
}

bool CheckForUpdatesViewModel::canCheckForUpdates() const
{
    return m_updater.canCheckForUpdates();
}

void CheckForUpdatesViewModel::checkForUpdates()
{
    m_updater.checkForUpdates();
}

CheckForUpdatesView::CheckForUpdatesView(SoftwareUpdater& updater, QObject* parent)
    : QAction(parent), m_model(updater)
{
    retranslate();
    setMenuRole(QAction::ApplicationSpecificRole);
    // The signal reports only later changes, so the present state is read once here.
    setEnabled(m_model.canCheckForUpdates());
    connect(&m_model, &CheckForUpdatesViewModel::canCheckForUpdatesChanged, this, &QAction::setEnabled);
    connect(this, &QAction::triggered, &m_model, &CheckForUpdatesViewModel::checkForUpdates);
}

void CheckForUpdatesView::retranslate()
{
    setText(tr("Check for Updates…"));
}
