#include "Services/Sync/Manager/SyncManager.h"

#include "Services/ErrorReportingService.h"
#include "Services/Integrations/Shared/ProviderDisplayName.h"
#include "Services/Sync/APISyncService.h"

void SyncManager::setPreviewFetch(PreviewFetch previewFetch)
{
    if (!previewFetch) {
        previewFetch = [this](QString provider) -> QCoro::Task<QList<ImportPreviewItem>> {
            if (provider == u"google")
                return m_integrationService.fetchGooglePreview();
            if (provider == u"square")
                return m_integrationService.fetchSquarePreview();
            return m_integrationService.fetchShopifyPreview();
        };
    }
    m_previewFetch = std::move(previewFetch);
}

void SyncManager::setAutoApplyGoogleChanges(AutoApply autoApply)
{
    if (!autoApply)
        autoApply = [this] { return m_integrationService.autoApplyGoogleChanges(); };
    m_autoApply = std::move(autoApply);
}

void SyncManager::setCloudPreviewFetch(CloudPreviewFetch cloudPreviewFetch)
{
    if (!cloudPreviewFetch)
        cloudPreviewFetch = [this] { return cloud().fetchCloudPullPreview(); };
    m_cloudPreviewFetch = std::move(cloudPreviewFetch);
}

void SyncManager::setPendingCloudPreview(const std::optional<CloudPullPreview>& preview)
{
    m_pendingCloudPreview = preview;
    Q_EMIT pendingCloudPreviewChanged();
}

namespace {

// Where a preview's loading ends, whatever it found.
void atRestAfterPreview(SyncManager& idle)
{
    idle.setCurrentOperation(std::nullopt);
}

bool isPreviewProvider(QStringView provider)
{
    return provider == u"google" || provider == u"square" || provider == u"shopify";
}

}

QCoro::Task<> SyncManager::loadPullPreview(QString provider)
{
    // Looking changes nothing: a preview neither waits for a run nor refuses because of one.
    SyncHold hold = takeHold();
    setCurrentOperation(tr("Loading %1 preview...").arg(providerDisplayName(provider)));
    QList<ImportPreviewItem> rows;
    if (isPreviewProvider(provider))
        rows = co_await m_previewFetch(provider);
    setPendingPreviewProvider(provider);
    setPendingPreviewItems(rows);
    setShowingPullPreview(true);
    hold.release(&atRestAfterPreview);
}

QCoro::Task<> SyncManager::loadPullPreviewAll()
{
    SyncHold hold = takeHold();
    setCurrentOperation(tr("Loading preview from all providers..."));
    QList<ImportPreviewItem> rows;
    if (m_integrationService.googleConnected())
        rows += co_await m_previewFetch(QStringLiteral("google"));
    if (m_integrationService.squareConnected())
        rows += co_await m_previewFetch(QStringLiteral("square"));
    if (m_integrationService.shopifyConnected())
        rows += co_await m_previewFetch(QStringLiteral("shopify"));
    setPendingPreviewProvider(QStringLiteral("all"));
    setPendingPreviewItems(rows);
    setShowingPullPreview(true);
    hold.release(&atRestAfterPreview);
}

QCoro::Task<> SyncManager::loadCloudPullPreview(ModelContext&)
{
    SyncHold hold = takeHold();
    setCurrentOperation(tr("Loading cloud preview..."));
    const NetworkResult<CloudPullPreview> preview = co_await m_cloudPreviewFetch();
    if (preview) {
        setPendingCloudPreview(preview.value());
        setShowingCloudPullPreview(true);
        hold.release(&atRestAfterPreview);
        co_return;
    }
    hold.release(&atRestAfterPreview);
    reporter().report(preview.failure().description(), QStringLiteral("SyncManager.cloudPullPreview"),
                      QStringLiteral("error"));
}
