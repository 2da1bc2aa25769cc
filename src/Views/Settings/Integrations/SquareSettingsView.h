#pragma once

#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Shared/ToastManager.h"

#include "Views/Settings/Integrations/ProviderSettingsFrame.h"

#include <QWidget>

class ModelContext;
class ProviderConnectionCard;
class SquareSettingsModel;

// Settings → "Square": the integration's switch, the Square account's
// connection, the store location, the fields a push writes, push and pull
// by hand, the import selection, the automatic sync and the last results.
// There is no save button: every change is stored at once.
class SquareSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit SquareSettingsView(ModelContext& context, IntegrationService& integrations = IntegrationService::shared(),
                                SyncManager& syncManager = SyncManager::shared(),
                                ToastManager& toasts = ToastManager::shared(), QWidget* parent = nullptr);

    SquareSettingsModel& model() const { return *m_model; }
    ProviderSettingsFrame* frame() const { return m_frame; }
    ProviderConnectionCard* connectionCard() const { return m_connection; }
    const ProviderSettingsFrame::StandardSections& sections() const { return m_sections; }

private:
    SquareSettingsModel* m_model;
    ProviderSettingsFrame* m_frame = nullptr;
    ProviderConnectionCard* m_connection = nullptr;
    ProviderSettingsFrame::StandardSections m_sections;
};
