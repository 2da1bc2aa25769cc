#include "Views/Inventory/QuickInventoryAddModel.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Services/SKUGenerator.h"
#include "Views/Inventory/InventoryItemWriter.h"
#include "Views/Shared/LiveInNameOrder.h"
#include "Views/Shared/SaveFeedback.h"

#include <limits>

namespace {

// Whether `stored`, lower-cased in full (toLower()), equals `needle`, which
// is lower-cased already. Stored codes are nearly always ASCII, and an ASCII
// character lowers to one character, so those are compared in place without
// a copy; the first other character falls back to the full mapping.
bool lowersTo(const QString& stored, const QString& needle)
{
    const qsizetype length = stored.size();
    // Lowering never shortens a text: a longer one is rejected before its
    // characters are read, which spares most of a pass over many items.
    if (length > needle.size())
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        char16_t c = stored.at(i).unicode();
        if (c >= 0x80)
            return stored.toLower() == needle;
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        if (c != needle.at(i).unicode())
            return false;
    }
    return length == needle.size();
}

bool isLiveItem(const QBInventoryItem& item)
{
    return !item.isDeleted() && item.syncStatus() != SyncStatus::Deleted;
}

}


QuickInventoryAddModel::QuickInventoryAddModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_toasts(toasts)
{
    reloadCategories();
    connect(&m_context, &ModelContext::objectsDidChange, this, &QuickInventoryAddModel::onStoreChanged);
    // Our own saves count at once, not only at the next turn of the event loop.
    connect(&m_context, &ModelContext::didSave, this, &QuickInventoryAddModel::onStoreChanged);
}

const QList<QBInventoryItem*>& QuickInventoryAddModel::allItems()
{
    if (m_itemsStale)
        reloadItems();
    return m_allItems;
}

void QuickInventoryAddModel::reloadItems()
{
    m_allItems = LiveInNameOrder::fetch<QBInventoryItem>(m_context);
    m_itemsStale = false;
}

void QuickInventoryAddModel::reloadCategories()
{
    m_categories = LiveInNameOrder::fetch<QBCategory>(m_context);
    if (m_selectedCategory && !m_categories.contains(m_selectedCategory))
        m_selectedCategory = nullptr;
}

// Whether a change can move an item in the name order or in or out of the
// live list. Stock changes, the common case while scanning, cannot, nor can
// the change stamp turning a synced item into a modified one. An update
// without field names (a reload) may have changed anything.
bool QuickInventoryAddModel::changesItemList(const ChangeSet& changes)
{
    const EntityDescriptor& items = QBInventoryItem::entity();
    const auto isItem = [&](const PersistentIdentifier& id) { return id.entity == &items; };
    if (std::any_of(changes.inserted.cbegin(), changes.inserted.cend(), isItem)
        || std::any_of(changes.removed.cbegin(), changes.removed.cend(), isItem))
        return true;
    const QString& name = items.field(QBInventoryItem::Name).name;
    const QString& status = items.field(QBInventoryItem::SyncStatusRaw).name;
    for (auto it = changes.updated.cbegin(); it != changes.updated.cend(); ++it) {
        if (!isItem(it.key()))
            continue;
        if (it.value().isEmpty() || it.value().contains(name))
            return true;
        if (it.value().contains(status)) {
            auto* item = static_cast<QBInventoryItem*>(m_context.object(it.key()));
            if (!item || isLiveItem(*item) != m_allItems.contains(item))
                return true;
        }
    }
    return false;
}

void QuickInventoryAddModel::onStoreChanged(const ChangeSet& changes)
{
    // The whole list is read again only at the next lookup.
    if (!m_itemsStale && changesItemList(changes))
        m_itemsStale = true;
    if (changes.touches(QBCategory::entity())) {
        reloadCategories();
        Q_EMIT listsChanged();
    }
    // A card must not act on an item that is gone.
    if (m_matchedItem && !isLiveItem(*m_matchedItem)) {
        m_matchedItem = nullptr;
        m_searchState = SearchState::Idle;
    }
    Q_EMIT changed();
}

QBInventoryItem* QuickInventoryAddModel::itemCarrying(const QList<QBInventoryItem*>& items, const QString& code)
{
    // toLower() maps in full and ignores the locale, so one code finds the
    // same item for every user.
    const QString needle = code.toLower();
    for (QBInventoryItem* item : items) {
        if (const std::optional<QString> barcode = item->barcode(); barcode && lowersTo(*barcode, needle))
            return item;
        if (lowersTo(item->sku(), needle))
            return item;
    }
    return nullptr;
}

void QuickInventoryAddModel::setScannedCode(const QString& code)
{
    m_scannedCode = code;
    Q_EMIT changed();
}

bool QuickInventoryAddModel::canLookup() const
{
    return !UserInput::isBlank(m_scannedCode);
}

void QuickInventoryAddModel::lookupCode()
{
    const QString code = UserInput::trimmed(m_scannedCode);
    if (code.isEmpty())
        return;
    m_statusMessage.reset();
    m_matchedItem = itemCarrying(allItems(), code);
    if (m_matchedItem) {
        m_searchState = SearchState::Found;
        m_adjustQuantity = 1;
        Q_EMIT changed();
    } else {
        m_searchState = SearchState::NotFound;
        resetNewItemFields();
    }
}

void QuickInventoryAddModel::lookUpScannedCode(const QString& code)
{
    m_scannedCode = code;
    lookupCode();
    Q_EMIT changed();
}

void QuickInventoryAddModel::setAdjustQuantity(qint64 amount)
{
    m_adjustQuantity = amount;
    Q_EMIT changed();
}

bool QuickInventoryAddModel::canLowerAdjustQuantity() const
{
    return m_adjustQuantity > std::numeric_limits<qint64>::min();
}

bool QuickInventoryAddModel::canRaiseAdjustQuantity() const
{
    return m_adjustQuantity < std::numeric_limits<qint64>::max();
}

void QuickInventoryAddModel::lowerAdjustQuantity()
{
    if (canLowerAdjustQuantity())
        setAdjustQuantity(m_adjustQuantity - 1);
}

void QuickInventoryAddModel::raiseAdjustQuantity()
{
    if (canRaiseAdjustQuantity())
        setAdjustQuantity(m_adjustQuantity + 1);
}

QString QuickInventoryAddModel::adjustButtonTitle() const
{
    if (!isRemoval())
        return tr("Add %1 to Stock").arg(m_adjustQuantity);
    // The lowest amount has no positive twin in 64 bits; its digits are the same.
    QString digits = QString::number(m_adjustQuantity);
    digits.remove(0, 1);
    return tr("Remove %1 from Stock").arg(digits);
}

bool QuickInventoryAddModel::canAdjust(const QBInventoryItem& item) const
{
    qint64 sum = 0;
    return !__builtin_add_overflow(item.quantity(), m_adjustQuantity, &sum);
}

bool QuickInventoryAddModel::addToExisting(QBInventoryItem* item)
{
    if (!item || !canAdjust(*item))
        return false;
    const qint64 amount = m_adjustQuantity;
    const std::function<void()> undo = InventoryItemWriter::restorer(*item);
    item->setQuantity(item->quantity() + amount);
    item->markModified();
    if (!SaveFeedback::save(m_context, {}, undo, m_toasts)) {
        Q_EMIT changed();
        return false;
    }
    finish(tr("Added %1 to \"%2\" (now %3)")
               .arg(QString::number(amount), item->name(), QString::number(item->quantity())));
    return true;
}

void QuickInventoryAddModel::setName(const QString& name)
{
    m_name = name;
    Q_EMIT changed();
}

void QuickInventoryAddModel::setSku(const QString& sku)
{
    m_sku = sku;
    Q_EMIT changed();
}

void QuickInventoryAddModel::setQuantity(qint64 quantity)
{
    m_quantity = quantity;
    Q_EMIT changed();
}

void QuickInventoryAddModel::setUnitCostString(const QString& cost)
{
    m_unitCostString = cost;
    Q_EMIT changed();
}

void QuickInventoryAddModel::setSelectedCategory(QBCategory* category)
{
    m_selectedCategory = category;
    Q_EMIT changed();
}

void QuickInventoryAddModel::setLocation(const QString& location)
{
    m_location = location;
    Q_EMIT changed();
}

QString QuickInventoryAddModel::notFoundTitle() const
{
    return tr("No item found for \"%1\"").arg(m_scannedCode);
}

bool QuickInventoryAddModel::canCreate() const
{
    return !UserInput::isBlank(m_name) && !UserInput::isBlank(m_sku);
}

void QuickInventoryAddModel::generateSku()
{
    const std::optional<QString> categoryName =
        m_selectedCategory ? std::optional<QString>(m_selectedCategory->name()) : std::nullopt;
    setSku(SKUGenerator::generate(SKUFormat::Auto, m_name, categoryName, std::nullopt));
}

bool QuickInventoryAddModel::createNewItem()
{
    if (!canCreate())
        return false;
    // The full stop is the decimal separator in every region.
    const Decimal unitCost = UserInput::leadingDecimal(m_unitCostString).value_or(Decimal());
    auto* item = m_context.insert(std::make_unique<QBInventoryItem>(
        UserInput::trimmed(m_name), UserInput::trimmed(m_sku), m_quantity, unitCost, 0, 0));
    item->setBarcode(UserInput::trimmed(m_scannedCode));
    item->setCategory(m_selectedCategory);
    item->setLocation(m_location.isEmpty() ? std::nullopt : std::optional<QString>(m_location));
    if (!SaveFeedback::save(m_context, {item}, {}, m_toasts)) {
        Q_EMIT changed();
        return false;
    }
    finish(tr("Created \"%1\" with qty %2").arg(item->name(), QString::number(m_quantity)));
    return true;
}

void QuickInventoryAddModel::finish(const QString& message)
{
    m_statusMessage = message;
    resetForNextScan();
}

void QuickInventoryAddModel::resetForNextScan()
{
    m_scannedCode.clear();
    m_matchedItem = nullptr;
    m_searchState = SearchState::Idle;
    resetNewItemFields();
}

void QuickInventoryAddModel::resetNewItemFields()
{
    m_name.clear();
    m_sku.clear();
    m_quantity = 1;
    m_unitCostString.clear();
    m_selectedCategory = nullptr;
    m_location.clear();
    Q_EMIT changed();
}
