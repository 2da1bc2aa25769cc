#include "App/PullPreviewImport.h"

#include "Services/Integrations/IntegrationService.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"
#include "Views/Shared/ToastManager.h"

PullPreviewImport::Importer PullPreviewImport::sharedImporter()
{
    return [](QList<ImportPreviewItem> items, QString provider) {
        return IntegrationService::shared().importSelectedItems(std::move(items), std::move(provider));
    };
}

QList<PullPreviewImport::Group> PullPreviewImport::selectedBySource(const QList<ImportPreviewItem>& items)
{
    QList<Group> groups;
    for (const ImportPreviewItem& item : items) {
        if (!item.selected)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& candidate) { return candidate.provider == item.source; });
        if (group == groups.end())
            groups.append(Group{item.source, {item}});
        else
            group->items.append(item);
    }
    return groups;
}

PullPreviewImport::Report PullPreviewImport::toastReport()
{
    return [](const SyncResult& result) { ProviderSyncActions::toastResult(ToastManager::shared(), result); };
}

QCoro::Task<> PullPreviewImport::run(Importer importer, QList<ImportPreviewItem> items, QString provider,
                                     Report report)
{
    if (provider != QLatin1String(kAllProviders)) {
        const SyncResult result = co_await importer(std::move(items), std::move(provider));
        report(result);
        co_return;
    }
    const QList<Group> groups = selectedBySource(items);
    for (const Group& group : groups) {
        const SyncResult result = co_await importer(group.items, group.provider);
        report(result);
    }
}
