#include "Views/Settings/Integrations/SquareSettingsView.h"

#include "Views/Settings/Integrations/AutoSyncSection.h"
#include "Views/Settings/Integrations/ImportSelectionModel.h"
#include "Views/Settings/Integrations/ImportSelectionSection.h"
#include "Views/Settings/Integrations/ImportSelectionSheet.h"
#include "Views/Settings/Integrations/LastSyncSection.h"
#include "Views/Settings/Integrations/ProviderConnectionCard.h"
#include "Views/Settings/Integrations/ProviderLocationSection.h"
#include "Views/Settings/Integrations/ProviderSettingsFrame.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"
#include "Views/Settings/Integrations/SquareSettingsModel.h"
#include "Views/Settings/Integrations/SyncActionsSection.h"
#include "Views/Settings/Integrations/SyncFieldsSection.h"
#include "Views/Shared/ImportPreviewView.h"
#include "Views/Shared/ScrollingPage.h"

SquareSettingsView::SquareSettingsView(ModelContext& context, IntegrationService& integrations,
                                       SyncManager& syncManager, ToastManager& toasts, QWidget* parent)
    : QWidget(parent), m_model(new SquareSettingsModel(context, integrations, syncManager, toasts, this))
{
    setObjectName(QStringLiteral("squareSettings"));
    m_frame = new ProviderSettingsFrame(
        *m_model, {QStringLiteral("square.grid.2x2.fill"), tr("Square integration is disabled"),
                   tr("Enable the toggle above to configure and sync with Square")});
    // Square's card keeps its border colour while connected.
    m_connection = new ProviderConnectionCard(
        *m_model, [model = m_model] { return model->merchantText(); }, false, m_frame);
    m_frame->setConnectionSection(m_connection);
    m_location = new ProviderLocationSection(*m_model, m_frame);
    m_frame->addConnectedSection(m_location);
    m_syncFields = new SyncFieldsSection(*m_model, tr("Choose which fields to push when syncing to Square"), tr("Name"),
                                         m_frame);
    m_frame->addConnectedSection(m_syncFields);
    m_syncActions = new SyncActionsSection(m_model->syncActions(), m_frame);
    m_frame->addConnectedSection(m_syncActions);
    m_importSelection = new ImportSelectionSection(m_model->importSelection(), m_frame);
    m_frame->addConnectedSection(m_importSelection);
    m_autoSync = new AutoSyncSection(*m_model, m_frame);
    m_frame->addConnectedSection(m_autoSync);
    m_lastSync = new LastSyncSection(*m_model, m_model->syncActions(), m_frame);
    m_frame->addConnectedSection(m_lastSync);
    ScrollingPage::wrap(this, m_frame);

    connect(&m_model->syncActions(), &ProviderSyncActions::changed, this, &SquareSettingsView::syncImportPreview);
    connect(&m_model->importSelection(), &ImportSelectionModel::stateChanged, this,
            &SquareSettingsView::syncSelectionSheet);
    m_model->loadConfig();
}

void SquareSettingsView::syncImportPreview()
{
    ProviderSyncActions& actions = m_model->syncActions();
    if (actions.showingImportPreview() && !m_importPreview) {
        ImportPreviewModel::Actions sheetActions{
            [&actions](const QList<ImportPreviewItem>& items) { actions.editPreviewItems(items); },
            [&actions](const QList<ImportPreviewItem>& items) { actions.importItems(items); },
            [&actions] { actions.cancelPreview(); }};
        m_importPreview = new ImportPreviewView(QStringLiteral("square"), actions.previewItems(),
                                                std::move(sheetActions), this);
        m_importPreview->open();
    } else if (!actions.showingImportPreview() && m_importPreview) {
        m_importPreview->hide();
        m_importPreview->deleteLater();
        m_importPreview = nullptr;
    }
}

void SquareSettingsView::syncSelectionSheet()
{
    ImportSelectionModel& selection = m_model->importSelection();
    if (selection.isShowing() && !m_selectionSheet) {
        m_selectionSheet = new ImportSelectionSheet(
            selection,
            {tr("Square Import Selection"), tr("Fetching items from Square..."), tr("No items found on Square"),
             tr("Could not load items from Square"), tr("%1 items on Square")},
            this);
        m_selectionSheet->open();
    } else if (!selection.isShowing() && m_selectionSheet) {
        m_selectionSheet->hide();
        m_selectionSheet->deleteLater();
        m_selectionSheet = nullptr;
    }
}
