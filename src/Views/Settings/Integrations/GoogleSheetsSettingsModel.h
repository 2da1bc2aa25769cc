#pragma once

#include "Views/Settings/Integrations/ProviderSettingsModel.h"

#include "Services/Integrations/IntegrationService.h"
#include "Services/Integrations/Records/ImportPreviewItem.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QString>

#include <memory>

class ProviderSyncActions;
class GoogleConfigSender;

// The Google Sheets settings page's state and actions: the shared provider
// settings over the "google_sheets" row, the spreadsheet (pasted as its id
// or its web address) and the inventory tab, the automatic application of
// sheet changes, and push and pull by hand.
//
// Every change is saved to the row at once and handed to the integration
// service as Google's configuration, one request at a time, newest last;
// a push waits for the hand-over to end.
class GoogleSheetsSettingsModel : public ProviderSettingsModel {
    Q_OBJECT

public:
    // The host of the spreadsheets' web addresses.
    static QString webHost();
    // The spreadsheet's id in a pasted text: the text trimmed, and when it
    // is a "<host>/spreadsheets/d/" address, the part after the first "/d/"
    // up to the next "/" (a query or fragment with no "/" before it stays).
    static QString resolveSheetId(const QString& text);

    explicit GoogleSheetsSettingsModel(ModelContext& context,
                                       IntegrationService& integrations = IntegrationService::shared(),
                                       SyncManager& syncManager = SyncManager::shared(),
                                       ToastManager& toasts = ToastManager::shared(), QObject* parent = nullptr);
    ~GoogleSheetsSettingsModel() override;

    const QString& sheetIdOrURL() const { return m_sheetIdOrURL; }
    void setSheetIdOrURL(const QString& text);
    QString resolvedSheetId() const { return resolveSheetId(m_sheetIdOrURL); }
    // "Open in browser" is offered for a text naming the web host.
    bool offersOpenInBrowser() const;
    // "Sheet ID: <id>" under a web address; empty for a plain id.
    QString sheetIdLine() const;
    // Opens the pasted address, only when it is an https address on the
    // web host; anything else opens nothing.
    void openSheetInBrowser() const;

    const QString& sheetName() const { return m_sheetName; }
    void setSheetName(const QString& name);
    bool autoApplyGoogleChanges() const { return m_autoApplyGoogleChanges; }
    void setAutoApplyGoogleChanges(bool apply);

    bool canSync() const override { return !resolvedSheetId().isEmpty(); }
    ProviderSyncActions& syncActions() const { return *m_syncActions; }
    // "Push to Sheet": saves, pushes through the sync manager, toasts the result.
    void performSync();
    // "Pull from Sheet": the inventory tab's preview in the import sheet.
    void loadPreview();
    // The import sheet's rows brought in, the result toasted.
    void importItems(const QList<ImportPreviewItem>& rows);

protected:
    void copyProviderFields(const QBSyncConfig& row) override;
    void writeProviderFields(QBSyncConfig& row) const override;
    void didSave() override;

private:
    void setTextAndSave(QString& field, const QString& text);
    // The id the row keeps and the service is given: none while no id was
    // ever set, so a store that never had one reads as before; once one
    // was, an emptied field is kept and sent as "", a cleared spreadsheet
    // that stops every push rather than leaving the old one in use.
    std::optional<QString> chosenSheetId() const;

    QString m_sheetIdOrURL;
    bool m_sheetIdChosen = false;
    QString m_sheetName;
    bool m_autoApplyGoogleChanges = false;
    ProviderSyncActions* m_syncActions;
    std::shared_ptr<GoogleConfigSender> m_configSender;
};
