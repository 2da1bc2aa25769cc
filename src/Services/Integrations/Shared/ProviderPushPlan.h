#pragma once

#include "Platform/Result.h"
#include "Services/Integrations/Shared/ProviderFailure.h"

#include <QList>
#include <QSet>
#include <QString>

class ModelContext;
class QBInventoryItem;

// What a provider's push run reads of the store before it sends anything.
struct ProviderPushPlan {
    // The live items whose provider switch (`flagField`) is on, in store order.
    QList<QBInventoryItem*> items;
    // Every item's linkedToLocalItemId, deleted items' included: an item
    // named by another is pushed through the items linked to it, unless the
    // provider already knows it.
    QSet<QString> linkedKeys;

    static Result<ProviderPushPlan> read(ModelContext& context, int flagField);
};

// The messages of a push run: an item the provider refused ("Update '<name>'
// failed: " and the refusal written whole, or the failure's words), and the
// failure that ends the run ("Push failed: " and why).
QString providerUpdateFailure(const QBInventoryItem& item, const ProviderFailure& failure);
QString providerPushFailed(const QString& reason);
