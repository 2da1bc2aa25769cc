/*
 * Sorts and searches inventory items by texts and collation keys worked out once and kept in a map
 * from item to keys. searchText() fills an item's search slot when first asked; sort() checks the
 * language, fills the missing collation keys in one batch, then compares through pointers into the
 * map. Change signals from the context drop the entries of edited items and the kept listing, so
 * the next request works them out again.
 */
#include "Views/Inventory/InventoryItemKeys.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSubcategory.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>
#include <vector>

namespace {

constexpr QChar kSeparator(0);

void appendSearched(QString& joined, const QString& text)
{
    joined += text.toLower();
    joined += kSeparator;
}

void appendSearched(QString& joined, const std::optional<QString>& text)
{
    // An absent text adds nothing, not even a separator, while a present but empty one still adds
    // its separator.
    if (text)
        appendSearched(joined, *text);
}

QString joinedSearchText(const QBInventoryItem& item)
{
    // An item named "Bolt" with SKU "B-1" and no other text gives "bolt", the separator, "b-1" and
    // the separator again, so even the last text is closed off.
    QString joined;
    appendSearched(joined, item.name());
    appendSearched(joined, item.sku());
    appendSearched(joined, item.internalSku());
    appendSearched(joined, item.barcode());
    if (const QBCategory* category = item.category())
        appendSearched(joined, category->name());
    if (const QBSubcategory* subcategory = item.subcategory())
        appendSearched(joined, subcategory->name());
    appendSearched(joined, item.type());
    appendSearched(joined, item.location());
    return joined;
}

// Names equal to the collator ("Widget", "widget") still list in one
// fixed order: by their exact text, then by when they were added.
bool tieBreak(const QBInventoryItem* a, const QBInventoryItem* b)
{
    // The comparison is case-sensitive by character code, so "Widget" comes before "widget". Only
    // names equal to the letter fall through to the id.
    if (const int byText = QString::compare(a->name(), b->name()); byText != 0)
        return byText < 0;
    return a->persistentModelID().id < b->persistentModelID().id;
}

template <typename T>
int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

}

InventoryItemKeys& InventoryItemKeys::of(ModelContext& context)
{
    // The keys are a direct child of the context, put there by the constructor, so this lookup is
    // what keeps it to one set per context. The context also deletes it, so callers must not.
    if (auto* keys = context.findChild<InventoryItemKeys*>(QString(), Qt::FindDirectChildrenOnly))
        return *keys;
    return *new InventoryItemKeys(context);
}

InventoryItemKeys::InventoryItemKeys(ModelContext& context)
    : QObject(&context)
    , m_keysLocale(QLocale::c())
{
    // The C locale set above is only a starting value; followLanguage() also checks for empty
    // source keys, so the first sort makes them even when the current locale is C.
    connect(&context, &ModelContext::objectsDidChange, this, &InventoryItemKeys::contextChanged);
}

void InventoryItemKeys::contextChanged(const ChangeSet& changes)
{
    if (changes.touches(QBInventoryItem::entity()))
        m_listing.reset();
    for (auto it = changes.updated.cbegin(); it != changes.updated.cend(); ++it) {
        // Only the edited items lose their keys; the rest stay ready for the next sort. The cast
        // of the parent holds because the constructor takes the context as parent.
        if (it.key().entity == &QBInventoryItem::entity())
            m_keys.erase(static_cast<QBInventoryItem*>(static_cast<ModelContext*>(parent())->object(it.key())));
    }
}

const QString& InventoryItemKeys::searchText(QBInventoryItem* item)
{
    // The returned reference points into m_keys. It survives other items being added, as the map's
    // nodes do not move, but ends when a change drops this item's entry.
    Keys& keys = keysOf(item);
    if (!keys.search)
        keys.search = joinedSearchText(*item);
    return *keys.search;
}

void InventoryItemKeys::followLanguage()
{
    if (!m_sourceKeys.isEmpty() && m_keysLocale == QLocale())
        return;
    m_keysLocale = QLocale();
    m_sourceKeys.clear();
    // The order of these labels is the index that compare() works out: 0 Local, 1 Shopify, 2
    // Square. Change both together.
    for (const QString& label : {QStringLiteral("Local"), QStringLiteral("Shopify"), QStringLiteral("Square")})
        m_sourceKeys.append(NameOrder::sortKey(label));
    // The search texts stay, because toLower() does not depend on the locale.
    for (auto& [item, keys] : m_keys) {
        keys.name.reset();
        keys.sku.reset();
    }
}

const QCollatorSortKey& InventoryItemKeys::collationKey(std::optional<QCollatorSortKey>& slot,
                                                        const QBInventoryItem& item, TextField field)
{
    // Reading the text only when the key is missing keeps a sort of 100,000
    // items from touching every record on each comparison.
    if (!slot)
        slot = NameOrder::sortKey((item.*field)());
    return *slot;
}

int InventoryItemKeys::compare(QBInventoryItem* a, Keys& aKeys, QBInventoryItem* b, Keys& bKeys,
                               const InventorySortOrder::Comparator& comparator)
{
    using Field = InventorySortOrder::Field;
    // An item flagged as both kinds of import counts as Shopify, since that flag is asked first.
    const auto sourceIndex = [](const QBInventoryItem* item) {
        return item->isShopifyImport() ? 1 : (item->isSquareImport() ? 2 : 0);
    };
    // Gives a negative, zero or positive result in ascending sense; the caller applies the
    // direction. The source case reads m_sourceKeys, so followLanguage() must have run before.
    switch (comparator.field) {
    case Field::Name:
        return collationKey(aKeys.name, *a, &QBInventoryItem::name)
            .compare(collationKey(bKeys.name, *b, &QBInventoryItem::name));
    case Field::Sku:
        return collationKey(aKeys.sku, *a, &QBInventoryItem::sku)
            .compare(collationKey(bKeys.sku, *b, &QBInventoryItem::sku));
    case Field::Quantity:
        return threeWay(a->quantity(), b->quantity());
    case Field::UnitCost:
        return threeWay(a->unitCost(), b->unitCost());
    case Field::SourceLabel:
        return m_sourceKeys[sourceIndex(a)].compare(m_sourceKeys[sourceIndex(b)]);
    }
    return 0;
}

void InventoryItemKeys::makeMissingKeys(const std::vector<SortEntry>& entries,
                                        std::optional<QCollatorSortKey> Keys::*slot, TextField field)
{
    // All at once, so that the first sort of a large shop shares the work
    // among the cores instead of collating name after name.
    std::vector<Keys*> missing;
    QList<QString> texts;
    for (const SortEntry& entry : entries) {
        if (!(entry.keys->*slot)) {
            missing.push_back(entry.keys);
            texts.append((entry.item->*field)());
        }
    }
    // Expects one key per text in the same order, because made[at] goes to the entry that
    // missing[at] points to.
    std::vector<QCollatorSortKey> made = NameOrder::sortKeys(texts);
    for (size_t at = 0; at < missing.size(); ++at)
        missing[at]->*slot = std::move(made[at]);
}

void InventoryItemKeys::sort(QList<QBInventoryItem*>& items, const InventorySortOrder& order)
{
    using Field = InventorySortOrder::Field;
    followLanguage();
    m_keys.reserve(std::max(m_keys.size(), size_t(items.size())));
    std::vector<SortEntry> entries;
    entries.reserve(size_t(items.size()));
    // Taking these addresses while the loop still adds entries works because unordered_map keeps
    // its elements in place even when it rehashes.
    for (QBInventoryItem* item : items)
        entries.push_back({item, &keysOf(item), nullptr});
    for (const InventorySortOrder::Comparator& comparator : order.comparators) {
        if (comparator.field == Field::Name)
            makeMissingKeys(entries, &Keys::name, &QBInventoryItem::name);
        else if (comparator.field == Field::Sku)
            makeMissingKeys(entries, &Keys::sku, &QBInventoryItem::sku);
    }
    const InventorySortOrder::Comparator* leading = order.comparators.isEmpty() ? nullptr : &order.comparators.front();
    const bool leadsByKey = leading && (leading->field == Field::Name || leading->field == Field::Sku);
    if (leadsByKey) {
        // The slot can be dereferenced without a check, as the loop above filled it for every
        // entry.
        for (SortEntry& entry : entries)
            entry.leading = &*(leading->field == Field::Name ? entry.keys->name : entry.keys->sku);
    }
    // Unstable, yet the same every time: tieBreak leaves no two items equal.
    std::sort(entries.begin(), entries.end(), [&](const SortEntry& left, const SortEntry& right) {
        qsizetype next = 0;
        if (leadsByKey) {
            if (const int result = left.leading->compare(*right.leading); result != 0)
                return leading->ascending ? result < 0 : result > 0;
            next = 1;
        }
        for (; next < order.comparators.size(); ++next) {
            const InventorySortOrder::Comparator& comparator = order.comparators[next];
            // With quantity descending, 8 against 5 gives 1, and result > 0 puts the 8 first. A
            // zero passes on to the next comparator.
            const int result = compare(left.item, *left.keys, right.item, *right.keys, comparator);
            if (result != 0)
                return comparator.ascending ? result < 0 : result > 0;
        }
        return tieBreak(left.item, right.item);
    });
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i] = entries[size_t(i)].item;
}
