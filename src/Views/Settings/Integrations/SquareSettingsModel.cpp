#include "Views/Settings/Integrations/SquareSettingsModel.h"

SquareSettingsModel::SquareSettingsModel(ModelContext& context, IntegrationService& integrations,
                                         SyncManager& syncManager, ToastManager& toasts, QObject* parent)
    : ProviderSettingsModel(QStringLiteral("square"), context, integrations, syncManager, toasts, parent)
{
}

std::optional<QString> SquareSettingsModel::merchantText() const
{
    const std::optional<ProviderConfigDTO> config = providerConfig();
    if (!config || !config->merchantId)
        return std::nullopt;
    return QStringLiteral("(%1)").arg(*config->merchantId);
}
