#pragma once

#include "Services/ImportPreviewItem.h"
#include "Services/SyncResult.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <optional>

class ModelContainer;
class ModelContext;

// Coordinates integration syncs and cloud sync, on demand and on a timer, and
// holds what the screens show of them. Main thread only. A write of the value
// a field already holds stores it without a change signal; results and
// preview rows have no equality, so every write of them signals.
class SyncManager : public QObject {
    Q_OBJECT

public:
    static SyncManager& shared();

    ModelContainer* modelContainer() const { return m_container; }
    void setModelContainer(ModelContainer* container) { m_container = container; }
    // Starts the automatic-sync timer when any sync is set to run by itself.
    void restartAutoSyncIfNeeded(ModelContext& context);

    bool isSyncing() const { return m_isSyncing; }
    void setIsSyncing(bool syncing);
    // 0 to 1; 1.0 after every finished run.
    double syncProgress() const { return m_syncProgress; }
    void setSyncProgress(double progress);
    const std::optional<QString>& currentOperation() const { return m_currentOperation; }
    void setCurrentOperation(const std::optional<QString>& operation);
    const std::optional<QString>& syncCurrentItemName() const { return m_syncCurrentItemName; }
    const std::optional<QByteArray>& syncCurrentItemImageData() const { return m_syncCurrentItemImageData; }
    void setSyncCurrentItem(const std::optional<QString>& name, const std::optional<QByteArray>& imageData);

    const std::optional<SyncResult>& lastGoogleResult() const { return m_lastGoogleResult; }
    const std::optional<SyncResult>& lastSquareResult() const { return m_lastSquareResult; }
    const std::optional<SyncResult>& lastShopifyResult() const { return m_lastShopifyResult; }
    const std::optional<SyncResult>& lastCloudResult() const { return m_lastCloudResult; }
    void setLastGoogleResult(const std::optional<SyncResult>& result);
    void setLastSquareResult(const std::optional<SyncResult>& result);
    void setLastShopifyResult(const std::optional<SyncResult>& result);
    void setLastCloudResult(const std::optional<SyncResult>& result);

    // The pending import preview: "google", "square", "shopify" or "all".
    const std::optional<QString>& pendingPreviewProvider() const { return m_pendingPreviewProvider; }
    void setPendingPreviewProvider(const std::optional<QString>& provider);
    const QList<ImportPreviewItem>& pendingPreviewItems() const { return m_pendingPreviewItems; }
    void setPendingPreviewItems(const QList<ImportPreviewItem>& items);
    // The import-preview sheet is to be shown; the main window clears it when the sheet closes.
    bool showingPullPreview() const { return m_showingPullPreview; }
    void setShowingPullPreview(bool showing);

Q_SIGNALS:
    void isSyncingChanged(bool syncing);
    void syncProgressChanged(double progress);
    void currentOperationChanged();
    void syncCurrentItemChanged();
    void lastResultsChanged();
    void pendingPreviewProviderChanged();
    void pendingPreviewItemsChanged();
    void showingPullPreviewChanged(bool showing);

private:
    SyncManager() = default;

    ModelContainer* m_container = nullptr;
    bool m_isSyncing = false;
    double m_syncProgress = 0;
    std::optional<QString> m_currentOperation;
    std::optional<QString> m_syncCurrentItemName;
    std::optional<QByteArray> m_syncCurrentItemImageData;
    std::optional<SyncResult> m_lastGoogleResult;
    std::optional<SyncResult> m_lastSquareResult;
    std::optional<SyncResult> m_lastShopifyResult;
    std::optional<SyncResult> m_lastCloudResult;
    std::optional<QString> m_pendingPreviewProvider;
    QList<ImportPreviewItem> m_pendingPreviewItems;
    bool m_showingPullPreview = false;
};
