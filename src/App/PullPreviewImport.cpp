#include "App/PullPreviewImport.h"

#include "Services/Integrations/IntegrationService.h"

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

QCoro::Task<> PullPreviewImport::run(Importer importer, QList<ImportPreviewItem> items, QString provider)
{
    if (provider != QLatin1String(kAllProviders)) {
        co_await importer(std::move(items), std::move(provider));
        co_return;
    }
    const QList<Group> groups = selectedBySource(items);
    for (const Group& group : groups)
        co_await importer(group.items, group.provider);
}
