#include "Views/Production/ProductionImportLauncher.h"

#include "Services/CSV/CSVImportNotes.h"
#include "Views/Shared/ToastManager.h"

#include <QPointer>

#include <algorithm>

namespace {

QCoro::Task<> readPreview(QPointer<ProductionImportLauncher> launcher, ProductionImportCalls calls,
                          std::function<void(ProductionImportLauncher&, ProductionImportCalls::Preview)> finish)
{
    ProductionImportCalls::Preview preview = co_await calls.fetchProductionPreview();
    // The screen may have been left while the worksheets were read.
    if (launcher)
        finish(*launcher, std::move(preview));
}

// The values the import will take its fallbacks for, by row.
CSVImportNotes unreadNotes(const QList<ProductionImportLauncher::Group>& groups)
{
    QList<qsizetype> rows = IntegrationService::unreadProductionValues(groups);
    // Units come grouped by item, not in file order.
    std::sort(rows.begin(), rows.end());
    CSVImportNotes notes;
    for (const qsizetype row : rows)
        notes.noteUnread(row);
    return notes;
}

QCoro::Task<> runImport(QList<ProductionImportLauncher::Group> groups, ProductionImportCalls calls,
                        ToastManager* toasts)
{
    const CSVImportNotes notes = unreadNotes(groups);
    const SyncResult result = co_await calls.importProductionUnits(std::move(groups));
    if (result.success) {
        const int count = result.itemsPulled;
        const QString imported = (count == 1 ? ProductionImportLauncher::tr("Imported %1 unit")
                                             : ProductionImportLauncher::tr("Imported %1 units"))
                                     .arg(count);
        // A serial on two rows, imported once, is worth a look in the sheet.
        const QStringList told = QStringList{notes.summary(imported, CSVImportNotes::Fallback::NotImported)}
            + result.warnings;
        toasts->show(told.join(u'\n'), QStringLiteral("checkmark.circle.fill"),
                     result.warnings.isEmpty() ? ToastStyle::Success : ToastStyle::Warning);
    } else {
        // The import's own errors already lead with "Import failed: "; the
        // toast says it once, in the user's language.
        QStringList reasons = result.errors;
        for (QString& reason : reasons) {
            if (reason.startsWith(IntegrationService::importFailedLead()))
                reason.remove(0, IntegrationService::importFailedLead().size());
        }
        toasts->show(ProductionImportLauncher::tr("Import failed: %1").arg(reasons.join(QStringLiteral(", "))),
                     QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
    }
}

}

ProductionImportLauncher::ProductionImportLauncher(ToastManager& toasts, ProductionImportCalls calls, QObject* parent)
    : QObject(parent)
    , m_toasts(toasts)
    , m_calls(std::move(calls))
    , m_groups(new ProductionImportGroups(this))
{
}

void ProductionImportLauncher::loadProductionImport()
{
    if (m_loading)
        return;
    m_loading = true;
    Q_EMIT loadingChanged();
    readPreview(this, m_calls, [](ProductionImportLauncher& launcher, ProductionImportCalls::Preview preview) {
        launcher.finishLoad(std::move(preview));
    });
}

void ProductionImportLauncher::finishLoad(ProductionImportCalls::Preview preview)
{
    m_loading = false;
    Q_EMIT loadingChanged();
    // An empty preview would hide why nothing was read.
    if (preview.errorMessage) {
        m_toasts.show(*preview.errorMessage, QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
        return;
    }
    m_groups->replace(std::move(preview.groups));
    Q_EMIT previewReady();
}

QCoro::Task<> ProductionImportLauncher::performProductionImport(QList<Group> groups) const
{
    return runImport(std::move(groups), m_calls, &m_toasts);
}
