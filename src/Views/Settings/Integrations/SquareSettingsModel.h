#pragma once

#include "Views/Settings/Integrations/ProviderSettingsModel.h"

#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Shared/ToastManager.h"

#include <QCoroTask>

class ImportSelectionModel;
class ProviderSyncActions;

// The Square settings page's state and actions: the shared provider
// settings over the "square" row, Square's merchant line, push and pull by
// hand, and the items Square imports offer unticked.
class SquareSettingsModel : public ProviderSettingsModel {
    Q_OBJECT

public:
    explicit SquareSettingsModel(ModelContext& context, IntegrationService& integrations = IntegrationService::shared(),
                                 SyncManager& syncManager = SyncManager::shared(),
                                 ToastManager& toasts = ToastManager::shared(), QObject* parent = nullptr);

    // "(<merchant id>)" after the status, connected or not, while the
    // service knows a merchant id; "()" for an empty one.
    std::optional<QString> merchantText() const;

    ProviderSyncActions& syncActions() const { return *m_syncActions; }
    ImportSelectionModel& importSelection() const { return *m_importSelection; }

private:
    ProviderSyncActions* m_syncActions;
    ImportSelectionModel* m_importSelection;
};
