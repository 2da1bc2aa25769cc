/*
 * Assembles the Square settings page from the shared frame, connection card, standard sections and
 * sheets, all fed by one SquareSettingsModel. The model is created first because the other parts
 * take references to it or to its sync actions and import selection. The configuration is loaded
 * last, when the parts are in place to follow the model's changes.
 */
#include "Views/Settings/Integrations/SquareSettingsView.h"

#include "Views/Settings/Integrations/ImportSelectionModel.h"
#include "Views/Settings/Integrations/ProviderConnectionCard.h"
#include "Views/Settings/Integrations/ProviderSettingsFrame.h"
#include "Views/Settings/Integrations/ProviderSheets.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"
#include "Views/Settings/Integrations/SquareSettingsModel.h"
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
    m_sections = m_frame->addStandardSections(m_model->syncActions(), m_model->importSelection(),
                                              tr("Choose which fields to push when syncing to Square"), tr("Name"));
    ScrollingPage::wrap(this, m_frame);

    // The texts fill ImportSelectionSheet::Texts by position, so their order must match that
    // struct's fields. "%1" in the last one is a placeholder for the item count and has to survive
    // translation.
    new ProviderSheets(QStringLiteral("square"), m_model->syncActions(), m_model->importSelection(),
                       {tr("Square Import Selection"), tr("Fetching items from Square..."),
                        tr("No items found on Square"), tr("Could not load items from Square"),
                        tr("%1 items on Square")},
                       this);
    m_model->loadConfig();
}
