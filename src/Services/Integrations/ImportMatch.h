#pragma once

#include "Platform/Decimal.h"
#include "Platform/Result.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Store/FieldCondition.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class ModelContext;
class QBInventoryItem;
struct ImportPreviewItem;

// How every provider's import preview and import find the local item a
// remote row stands for: among live items only. An item marked deleted is
// waiting for cloud sync to carry its deletion, and nothing written into it
// would ever show; a row whose only match is such an item is offered as new
// and imported as a new item with the row's remote ids, the deleted one
// left as it is.
namespace ImportMatch {

// The items a row may match, narrowed by `conditions`.
FetchDescriptor<QBInventoryItem> candidates(FieldConditions conditions = {});

// The first candidate whose `field` holds `value`, the unsaved changes of
// the context included (an item an earlier row of the import made); none
// when no candidate does.
Result<QBInventoryItem*> first(ModelContext& context, int field, Value value);

// A row no item stands for yet may still be an item the shop keeps under
// the same SKU: the one live item carrying it, as long as that item stands
// for nothing at the provider, is the row's, so an import links it rather
// than make a second item beside it. Two or more items carrying the SKU
// are a clash no import can settle: the row comes in as a new item, as it
// does when the one item is linked already. `linkFields` are the item's
// ids at the provider (a Shopify id of 0 counts as none).
Result<QBInventoryItem*> unlinkedBySku(ModelContext& context, const QString& sku, const QList<int>& linkFields);

// The same for a whole preview, read at once: every live item's SKU with
// the figures a row shows of the item it links to.
class SkuIndex {
public:
    struct Owner {
        QString name;
        std::optional<Decimal> salePrice;
        qint64 quantity = 0;
        bool linked = false;
    };

    static Result<SkuIndex> read(ModelContext& context, const QList<int>& linkFields);
    // The one unlinked live item carrying `sku`; none for an empty SKU.
    const Owner* unlinkedOwner(const QString& sku) const;
    qsizetype ownerCount(const QString& sku) const;

private:
    QHash<QString, QList<Owner>> m_owners;
};

// A new row whose SKU one unlinked item carries is offered as that item's
// update ("Links to <item> by SKU", its figures beside the row's); one
// whose SKU several items carry stays new, the clash named. The row's SKU
// is the provider's own (no stand-in).
void offerBySku(ImportPreviewItem& row, const SkuIndex& skus);

}
