/*
 * Ties the shared provider settings to the "square" row, gives push and pull a Square preview
 * loader, and formats the merchant id.
 */
#include "Views/Settings/Integrations/SquareSettingsModel.h"

#include "Views/Settings/Integrations/ImportSelectionModel.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"

// The loader keeps a reference to the integration service, which must therefore outlive the sync
// actions.
SquareSettingsModel::SquareSettingsModel(ModelContext& context, IntegrationService& integrations,
                                         SyncManager& syncManager, ToastManager& toasts, QObject* parent)
    : ProviderSettingsModel(QStringLiteral("square"), context, integrations, syncManager, toasts, parent),
      m_syncActions(new ProviderSyncActions(
          *this, [&integrations] { return integrations.fetchSquarePreview(); }, this)),
      m_importSelection(new ImportSelectionModel(QStringLiteral("square"), integrations, toasts, this))
{
}

std::optional<QString> SquareSettingsModel::merchantText() const
{
    const std::optional<ProviderConfigDTO> config = providerConfig();
    // An id of "ML123" gives "(ML123)"; a missing configuration or id gives no text.
    if (!config || !config->merchantId)
        return std::nullopt;
    return QStringLiteral("(%1)").arg(*config->merchantId);
}
