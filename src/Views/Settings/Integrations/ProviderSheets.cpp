/*
 * Opens and closes two modal sheets over the host to match flags held elsewhere: the import
 * preview follows the sync actions, the selection sheet its selection model. Each sync method
 * compares the flag with whether a sheet exists and acts only when they differ, so repeated
 * signals are harmless.
 */
#include "Views/Settings/Integrations/ProviderSheets.h"

#include "Views/Settings/Integrations/ImportSelectionModel.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"
#include "Views/Shared/ImportPreviewView.h"

#include <QWidget>

ProviderSheets::ProviderSheets(QString provider, ProviderSyncActions& actions, ImportSelectionModel& selection,
                               ImportSelectionSheet::Texts selectionTexts, QWidget* host)
    : ProviderSheets(std::move(provider), actions, host)
{
    // The delegated constructor has already connected the import preview. The selection slot is
    // connected only here, after the pointer it uses is set.
    m_selection = &selection;
    m_selectionTexts = std::move(selectionTexts);
    connect(m_selection, &ImportSelectionModel::stateChanged, this, &ProviderSheets::syncSelectionSheet);
}

ProviderSheets::ProviderSheets(QString provider, ProviderSyncActions& actions, QWidget* host)
    : QObject(host), m_provider(std::move(provider)), m_actions(actions), m_host(host)
{
    connect(&m_actions, &ProviderSyncActions::changed, this, &ProviderSheets::syncImportPreview);
}

void ProviderSheets::syncImportPreview()
{
    if (m_actions.showingImportPreview() && !m_importPreview) {
        // The callbacks capture the actions object itself and not this, so they depend on its
        // lifetime alone.
        ProviderSyncActions& actions = m_actions;
        ImportPreviewModel::Actions sheetActions{
            [&actions](const QList<ImportPreviewItem>& items) { actions.editPreviewItems(items); },
            [&actions](const QList<ImportPreviewItem>& items) { actions.importItems(items); },
            [&actions] { actions.cancelPreview(); }};
        m_importPreview = new ImportPreviewView(m_provider, m_actions.previewItems(), std::move(sheetActions), m_host);
        m_importPreview->open();
    } else if (!m_actions.showingImportPreview() && m_importPreview) {
        m_importPreview->hide();
        // Deletion is deferred because the change may come from a callback of the sheet still
        // running. Clearing the pointer at once lets the next showing build a new sheet.
        m_importPreview->deleteLater();
        m_importPreview = nullptr;
    }
}

void ProviderSheets::syncSelectionSheet()
{
    if (m_selection->isShowing() && !m_selectionSheet) {
        m_selectionSheet = new ImportSelectionSheet(*m_selection, m_selectionTexts, m_host);
        m_selectionSheet->open();
    } else if (!m_selection->isShowing() && m_selectionSheet) {
        m_selectionSheet->hide();
        m_selectionSheet->deleteLater();
        m_selectionSheet = nullptr;
    }
}
