#pragma once

#include "Views/Settings/Integrations/ImportSelectionSheet.h"

#include <QObject>
#include <QPointer>
#include <QString>

class ImportPreviewView;
class ImportSelectionModel;
class ProviderSyncActions;
class QWidget;

// The two sheets a provider's settings page presents over itself: the
// import preview while the manual sync shows one, and the import-selection
// sheet while the selection is open. Each opens and closes as its model says.
class ProviderSheets : public QObject {
    Q_OBJECT

public:
    ProviderSheets(QString provider, ProviderSyncActions& actions, ImportSelectionModel& selection,
                   ImportSelectionSheet::Texts selectionTexts, QWidget* host);

private:
    void syncImportPreview();
    void syncSelectionSheet();

    QString m_provider;
    ProviderSyncActions& m_actions;
    ImportSelectionModel& m_selection;
    ImportSelectionSheet::Texts m_selectionTexts;
    QWidget* m_host;
    QPointer<ImportPreviewView> m_importPreview;
    QPointer<ImportSelectionSheet> m_selectionSheet;
};
