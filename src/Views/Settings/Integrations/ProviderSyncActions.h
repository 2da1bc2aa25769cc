#pragma once

#include "Services/Integrations/Records/ImportPreviewItem.h"
#include "Services/Sync/SyncDirection.h"
#include "Services/Sync/SyncResult.h"

#include <QList>
#include <QObject>

#include <QCoroTask>

#include <functional>
#include <optional>

class ProviderSettingsModel;
class ToastManager;

// "Push" and "Pull" on a provider's settings page. A push saves the page's
// settings, runs one sync through the sync manager and toasts its summary;
// a pull loads the provider's import preview and opens the import sheet,
// even on no rows, whose import brings the ticked rows in and toasts the
// import's summary. Neither is offered while any sync runs or a preview
// loads.
class ProviderSyncActions : public QObject {
    Q_OBJECT

public:
    using PreviewLoader = std::function<QCoro::Task<QList<ImportPreviewItem>>()>;

    ProviderSyncActions(ProviderSettingsModel& settings, PreviewLoader loadPreview, QObject* parent = nullptr);

    void setPreviewLoader(PreviewLoader loadPreview);
    // What a push awaits after saving and before its sync starts.
    using Settle = std::function<QCoro::Task<>()>;
    void setSettle(Settle settle);

    // Whoever runs it: this page, another screen or the automatic sync.
    bool isSyncing() const;
    bool isLoadingPreview() const { return m_loadingPreview; }
    // A sync runs, a push waits to start, or a preview loads.
    bool isBusy() const { return isSyncing() || m_settling || m_loadingPreview; }
    // Also refused while the page lacks what a sync needs (Google's sheet).
    bool canStart() const;
    void push();
    void pull();

    bool showingImportPreview() const { return m_showingImportPreview; }
    // The last preview's rows with the ticks the sheet left; kept after a
    // cancel or an import until the next pull.
    const QList<ImportPreviewItem>& previewItems() const { return m_previewItems; }
    void editPreviewItems(const QList<ImportPreviewItem>& items);
    // Closes the sheet and imports the ticked rows of `items`.
    void importItems(const QList<ImportPreviewItem>& items);
    void cancelPreview();

    // The provider's last sync since launch, as the sync manager keeps it.
    std::optional<SyncResult> lastResult() const;

    // The toast of a result: its summary, with its success or failure look.
    static void toastResult(ToastManager& toasts, const SyncResult& result);

Q_SIGNALS:
    void changed();

private:
    friend struct ProviderSyncTasks;

    void finishPreview(QList<ImportPreviewItem> items);
    void finishSettling();

    ProviderSettingsModel& m_settings;
    PreviewLoader m_loadPreview;
    Settle m_settle;
    // A push is waiting for its settle; its sync has not taken the manager yet.
    bool m_settling = false;
    bool m_loadingPreview = false;
    bool m_showingImportPreview = false;
    QList<ImportPreviewItem> m_previewItems;
};
