#include "Services/Integrations/IntegrationService.h"

// The Square and Google Sheets previews and the automatic application of
// Google Sheets changes come with those providers' catalog syncs; until
// then each answers that it is not available, as its own failure would.

QCoro::Task<QList<ImportPreviewItem>> IntegrationService::fetchSquarePreview()
{
    setErrorMessage(QStringLiteral("Preview failed: the Square preview is not available yet"));
    co_return QList<ImportPreviewItem>();
}

QCoro::Task<QList<ImportPreviewItem>> IntegrationService::fetchGooglePreview()
{
    setErrorMessage(QStringLiteral("Preview failed: the Google Sheets preview is not available yet"));
    co_return QList<ImportPreviewItem>();
}

QCoro::Task<SyncResult> IntegrationService::autoApplyGoogleChanges()
{
    co_return SyncResult::failure(
        QStringLiteral("Google"), QStringLiteral("Auto-apply failed: applying Google Sheets changes is not available yet"));
}
