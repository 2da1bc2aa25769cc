#pragma once

#include "Views/Settings/Integrations/ImportSelectionSheet.h"

#include <QObject>
#include <QPointer>
#include <QString>

class ImportPreviewView;
class ImportSelectionModel;
class ProviderSyncActions;
class QWidget;

// The sheets a provider's settings page presents over itself: the import
// preview while the manual sync shows one, and, where the provider has one,
// the import-selection sheet while the selection is open. Each opens and
// closes as its model says.
class ProviderSheets : public QObject {
    Q_OBJECT

public:
    ProviderSheets(QString provider, ProviderSyncActions& actions, ImportSelectionModel& selection,
                   ImportSelectionSheet::Texts selectionTexts, QWidget* host);
    // A provider without an import selection: the preview sheet alone.
    ProviderSheets(QString provider, ProviderSyncActions& actions, QWidget* host);

private:
    void syncImportPreview();
    void syncSelectionSheet();

    QString m_provider;
    ProviderSyncActions& m_actions;
    ImportSelectionModel* m_selection = nullptr;
    ImportSelectionSheet::Texts m_selectionTexts;
    QWidget* m_host;
    QPointer<ImportPreviewView> m_importPreview;
    QPointer<ImportSelectionSheet> m_selectionSheet;
};
