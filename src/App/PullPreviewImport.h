#pragma once

#include "Services/Integrations/Records/ImportPreviewItem.h"
#include "Services/Sync/SyncResult.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <functional>

// Imports the rows the user accepted in the pull-preview sheet. A preview
// of one provider goes to that provider's import whole (the import itself
// takes only the selected rows); a preview of "all" providers is split by
// each selected row's source and imported one provider after the other.
// Each provider's result is reported as it comes, failed or not.
class PullPreviewImport {
public:
    using Importer = std::function<QCoro::Task<SyncResult>(QList<ImportPreviewItem> items, QString provider)>;
    using Report = std::function<void(const SyncResult& result)>;

    struct Group {
        QString provider;
        QList<ImportPreviewItem> items;
    };

    PullPreviewImport() = delete;

    static constexpr const char* kAllProviders = "all";

    // The shared integration service's import.
    static Importer sharedImporter();

    // The selected rows grouped by source, in the order each source first appears.
    static QList<Group> selectedBySource(const QList<ImportPreviewItem>& items);

    // The toast of the result on the application's toasts, in its success or error look.
    static Report toastReport();

    // Every import is awaited before the next starts; `report` hears each result.
    static QCoro::Task<> run(Importer importer, QList<ImportPreviewItem> items, QString provider, Report report);
};
