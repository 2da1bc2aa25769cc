/*
 * Gathers the store data a push run starts from and words the run's messages. read() makes two
 * fetches in the caller's context, and the first that fails ends it with its error, so there is no
 * half-filled plan.
 */
#include "Services/Integrations/Shared/ProviderPushPlan.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"

#include <QCoreApplication>

Result<ProviderPushPlan> ProviderPushPlan::read(ModelContext& context, int flagField)
{
    // Items marked deleted wait for their removal: pushing them would make
    // an entry at the provider for an item the shop owner has dropped.
    auto items = context.fetchLive(FetchDescriptor<QBInventoryItem>::where({FieldCondition::equal(flagField, true)}));
    if (!items)
        return items.error();
    // The descriptor has no condition, so items with the provider switch off count too.
    auto links = context.fetchValues(FetchDescriptor<QBInventoryItem>{}, {QBInventoryItem::LinkedToLocalItemId});
    if (!links)
        return links.error();
    ProviderPushPlan plan{std::move(items).value(), {}};
    const ValueRows& rows = links.value();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        // Items without a link add nothing, and the set folds repeats: three items linked to one
        // local item give one key.
        if (!rows.isAbsent(row, 0))
            plan.linkedKeys.insert(rows.get<QString>(row, 0));
    }
    return plan;
}

QString providerUpdateFailure(const QBInventoryItem& item, const ProviderFailure& failure)
{
    // Only a provider's refusal has a textForm(); every other failure uses its description.
    const IntegrationHTTPError* refused = failure.providerError();
    return QCoreApplication::translate("IntegrationService", "Update '%1' failed: %2")
        .arg(item.name(), refused ? refused->textForm() : failure.description());
}

QString providerPushFailed(const QString& reason)
{
    return QCoreApplication::translate("IntegrationService", "Push failed: %1").arg(reason);
}
