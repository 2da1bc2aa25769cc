#pragma once

#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Shared/ToastManager.h"

#include <QWidget>

class AutoSyncSection;
class GoogleSheetSection;
class GoogleSheetsSettingsModel;
class GoogleSheetsSetupGuide;
class LastSyncSection;
class ModelContext;
class ProviderConnectionCard;
class ProviderSettingsFrame;
class QCheckBox;
class SyncActionsSection;

// Settings → "Google Sheets": the integration's switch, the setup guide,
// the Google account's connection, the spreadsheet and its tab, push and
// pull by hand, the automatic sync, whether it applies the sheet's changes
// unasked, and the last results. There is no save button: every change is
// stored at once.
class GoogleSheetsSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit GoogleSheetsSettingsView(ModelContext& context,
                                      IntegrationService& integrations = IntegrationService::shared(),
                                      SyncManager& syncManager = SyncManager::shared(),
                                      ToastManager& toasts = ToastManager::shared(), QWidget* parent = nullptr);

    GoogleSheetsSettingsModel& model() const { return *m_model; }
    ProviderSettingsFrame* frame() const { return m_frame; }
    GoogleSheetsSetupGuide* setupGuide() const { return m_guide; }
    ProviderConnectionCard* connectionCard() const { return m_connection; }
    GoogleSheetSection* sheetSection() const { return m_sheet; }
    SyncActionsSection* syncActionsSection() const { return m_syncActions; }
    AutoSyncSection* autoSyncSection() const { return m_autoSync; }
    QWidget* pullBehaviorSection() const { return m_pullBehavior; }
    QCheckBox* autoApplySwitch() const { return m_autoApply; }
    LastSyncSection* lastSyncSection() const { return m_lastSync; }

private:
    QWidget* buildLeadingSections();
    QWidget* buildPullBehaviorSection();
    void refreshPullBehavior();

    GoogleSheetsSettingsModel* m_model;
    ProviderSettingsFrame* m_frame = nullptr;
    GoogleSheetsSetupGuide* m_guide = nullptr;
    ProviderConnectionCard* m_connection = nullptr;
    GoogleSheetSection* m_sheet = nullptr;
    SyncActionsSection* m_syncActions = nullptr;
    AutoSyncSection* m_autoSync = nullptr;
    QWidget* m_pullBehavior = nullptr;
    QCheckBox* m_autoApply = nullptr;
    LastSyncSection* m_lastSync = nullptr;
};
