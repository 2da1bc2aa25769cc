#include "Services/CSV/CSVService.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Services/CSV/CSVImportNotes.h"
#include "Services/CSV/CSVRepeatedSkus.h"

#include <algorithm>

namespace {

const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

const QString& flagText(bool on)
{
    return on ? kTrue : kFalse;
}

// The store's names by lower-cased key. Among records of one key the one
// fetched last wins, except that a deleted record never replaces a live one.
template <typename T>
class NameIndex {
public:
    T* find(const QString& key) const { return m_records.value(key); }
    void enter(const QString& key, T* record)
    {
        const auto found = m_records.constFind(key);
        if (found == m_records.cend() || isLive(record) || !isLive(found.value()))
            m_records.insert(key, record);
    }

private:
    static bool isLive(const T* record) { return record->syncStatus() != SyncStatus::Deleted; }

    QHash<QString, T*> m_records;
};

QString indexedSubcategoryKey(const QBSubcategory& subcategory)
{
    const QBCategory* parent = subcategory.category();
    return UserInput::caseFolded(parent ? parent->name() : QString()) + u'|' +
           UserInput::caseFolded(subcategory.name());
}

// Approved names in one fixed order, so which of two names that differ in
// case alone names the record does not depend on a hash.
QStringList inOrder(const QSet<QString>& names)
{
    QStringList sorted(names.cbegin(), names.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Where each column the import reads sits in the rows of one file.
struct Columns {
    using At = CSVRowMap::Positions;

    const CSVRowMap::Layout* layout = nullptr;
    At name, sku, internalSku, barcode, category, subcategory, type, quantity, unitOfMeasure, unitsPerPackage,
        unitCost, salePrice, reorderPoint, reorderQuantity, location, description, isSerialized, isWholesale,
        isComponent;

    void resolve(const CSVRowMap::Layout* rowLayout)
    {
        layout = rowLayout;
        const auto at = [&](const char* key) {
            return layout ? layout->positionsOf(QString::fromLatin1(key)) : At();
        };
        name = at("name");
        sku = at("sku");
        internalSku = at("internal sku");
        barcode = at("barcode");
        category = at("category");
        subcategory = at("subcategory");
        type = at("type");
        quantity = at("quantity");
        unitOfMeasure = at("unit of measure");
        unitsPerPackage = at("units per package");
        unitCost = at("unit cost");
        salePrice = at("sale price");
        reorderPoint = at("reorder point");
        reorderQuantity = at("reorder quantity");
        location = at("location");
        description = at("description");
        isSerialized = at("is serialized");
        isWholesale = at("is wholesale");
        isComponent = at("is component");
    }
};

// A row's values as the import reads them: numbers and flags after
// trimming blanks; text that still does not read as its kind takes the
// column's fallback and is noted with the row.
class RowReader {
public:
    RowReader(const CSVRowMap& row, CSVImportNotes* notes)
        : m_fields(row.fields()), m_row(row.fileRow()), m_notes(notes)
    {
    }

    // The text a key reads: of its positions, the last the row has.
    QString raw(const Columns::At& at) const
    {
        return CSVRowMap::fieldText(m_fields, CSVRowMap::lastPresent(at, m_fields)).value_or(QString());
    }
    QString trimmed(const Columns::At& at) const { return optional(at).value_or(QString()); }
    std::optional<QString> optional(const Columns::At& at) const { return CSVService::nilIfEmpty(raw(at)); }
    // A whole number; none for an empty field, and none noted for any other
    // text that is not one ("12.5", "lots").
    std::optional<qint64> whole(const Columns::At& at) const
    {
        const QString text = trimmed(at);
        if (text.isEmpty())
            return std::nullopt;
        const auto value = UserInput::wholeNumber(text);
        if (!value)
            unread();
        return value;
    }
    // "." is the only separator; anything after the number ("9.99 USD", "$3.50", "3,50") makes it no number.
    std::optional<Decimal> decimal(const Columns::At& at) const
    {
        const QString text = trimmed(at);
        if (text.isEmpty())
            return std::nullopt;
        auto value = Decimal::fromString(text);
        if (value && value->fitsArithmetic())
            return value;
        unread();
        return std::nullopt;
    }
    // "true" in any case is on; "false" and an empty field are off, and so
    // is any other word ("yes"), noted.
    bool flag(const Columns::At& at) const
    {
        const QString text = trimmed(at);
        if (text.compare(kTrue, Qt::CaseInsensitive) == 0)
            return true;
        if (!text.isEmpty() && text.compare(kFalse, Qt::CaseInsensitive) != 0)
            unread();
        return false;
    }

private:
    void unread() const
    {
        if (m_notes)
            m_notes->noteUnread(m_row);
    }

    const CSVTable::Row m_fields;
    const qsizetype m_row;
    CSVImportNotes* m_notes;
};

struct Classifications {
    NameIndex<QBCategory> categories;
    NameIndex<QBSubcategory> subcategories;
    NameIndex<QBItemType> types;

    // The rows' links by the names as the rows write them: a file names the
    // same few classifications over and over, so each spelling is folded once.
    QBCategory* categoryNamed(const QString& name)
    {
        const auto known = m_categoryByText.constFind(name);
        if (known != m_categoryByText.cend())
            return known.value();
        return *m_categoryByText.insert(name, categories.find(UserInput::caseFolded(name)));
    }
    QBSubcategory* subcategoryNamed(const QString& category, const QString& subcategory)
    {
        const std::pair<QString, QString> names{category, subcategory};
        const auto known = m_subcategoryByText.constFind(names);
        if (known != m_subcategoryByText.cend())
            return known.value();
        QBSubcategory* found =
            subcategories.find(UserInput::caseFolded(category) + u'|' + UserInput::caseFolded(subcategory));
        return *m_subcategoryByText.insert(names, found);
    }

private:
    QHash<QString, QBCategory*> m_categoryByText;
    QHash<std::pair<QString, QString>, QBSubcategory*> m_subcategoryByText;
};

// Steps 1 to 3: the approved classifications that are still missing, each
// under the names already stored and those created before it.
Result<void> createClassifications(ModelContext& context, Classifications& index, const QSet<QString>& categories,
                                   const QSet<QString>& subcategories, const QSet<QString>& types)
{
    auto storedCategories = context.fetch<QBCategory>();
    if (!storedCategories)
        return storedCategories.error();
    for (QBCategory* category : storedCategories.value())
        index.categories.enter(UserInput::caseFolded(category->name()), category);
    for (const QString& name : inOrder(categories)) {
        const QString key = UserInput::caseFolded(name);
        if (!index.categories.find(key))
            index.categories.enter(key, context.create<QBCategory>(name));
    }

    auto storedSubcategories = context.fetch<QBSubcategory>();
    if (!storedSubcategories)
        return storedSubcategories.error();
    for (QBSubcategory* subcategory : storedSubcategories.value())
        index.subcategories.enter(indexedSubcategoryKey(*subcategory), subcategory);
    for (const QString& key : inOrder(subcategories)) {
        const QString folded = UserInput::caseFolded(key);
        if (index.subcategories.find(folded))
            continue;
        qsizetype start = 0;
        while (start < key.size() && key.at(start) == u'|')
            ++start;
        const qsizetype bar = key.indexOf(u'|', start);
        if (bar < 0 || bar + 1 >= key.size())
            continue;
        QBCategory* parent = index.categories.find(UserInput::caseFolded(key.sliced(start, bar - start)));
        index.subcategories.enter(folded, context.create<QBSubcategory>(key.sliced(bar + 1), parent));
    }

    auto storedTypes = context.fetch<QBItemType>();
    if (!storedTypes)
        return storedTypes.error();
    for (QBItemType* type : storedTypes.value())
        index.types.enter(UserInput::caseFolded(type->name()), type);
    for (const QString& name : inOrder(types)) {
        const QString key = UserInput::caseFolded(name);
        if (!index.types.find(key))
            index.types.enter(key, context.create<QBItemType>(name, nullptr, nullptr));
    }
    return Result<void>::success();
}

// Step 4 for one row: the new item, or null when the row lacks a name or a SKU.
QBInventoryItem* createItem(ModelContext& context, Classifications& index, const Columns& columns,
                            const CSVRowMap& row, CSVImportNotes* notes)
{
    const RowReader read(row, notes);
    QString name = read.trimmed(columns.name);
    QString sku = read.trimmed(columns.sku);
    if (name.isEmpty() || sku.isEmpty())
        return nullptr;
    auto item = std::make_unique<QBInventoryItem>(name, sku, read.whole(columns.quantity).value_or(0),
                                                  read.decimal(columns.unitCost).value_or(Decimal()),
                                                  read.whole(columns.reorderPoint).value_or(0),
                                                  read.whole(columns.reorderQuantity).value_or(0));
    item->setInternalSku(read.optional(columns.internalSku));
    item->setBarcode(read.optional(columns.barcode));
    item->setLocation(read.optional(columns.location));
    item->setItemDescription(read.optional(columns.description));
    item->setIsSerialized(read.flag(columns.isSerialized));
    item->setIsWholesale(read.flag(columns.isWholesale));
    item->setIsComponent(read.flag(columns.isComponent));
    item->setType(read.optional(columns.type));
    if (const auto unit = read.optional(columns.unitOfMeasure))
        item->setUnitOfMeasure(*unit);
    if (const auto units = read.whole(columns.unitsPerPackage); units && *units >= 1)
        item->setUnitsPerPackage(*units);
    if (const auto price = read.decimal(columns.salePrice); price && *price > Decimal())
        item->setSalePrice(price);

    const auto category = read.optional(columns.category);
    if (category)
        item->setCategory(index.categoryNamed(*category));
    if (const auto subcategory = read.optional(columns.subcategory); category && subcategory)
        item->setSubcategory(index.subcategoryNamed(*category, *subcategory));
    return context.insert(std::move(item));
}

}

QString CSVService::inventoryHeaderLine()
{
    return QStringLiteral("Name,SKU,Internal SKU,Barcode,Category,Subcategory,Type,Quantity,Unit of Measure,"
                          "Units Per Package,Unit Cost,Sale Price,Reorder Point,Reorder Quantity,Location,"
                          "Description,Is Serialized,Is Wholesale,Is Component\n");
}

QString CSVService::exportInventory(const QList<QBInventoryItem*>& items)
{
    QString text = inventoryHeaderLine();
    text.reserve(text.size() + items.size() * 160);
    const QChar comma = u',';
    for (const QBInventoryItem* item : items) {
        const QBCategory* category = item->category();
        const QBSubcategory* subcategory = item->subcategory();
        text += esc(item->name()) + comma + esc(item->sku()) + comma + esc(item->internalSku()) + comma +
                esc(item->barcode()) + comma + esc(category ? std::optional(category->name()) : std::nullopt) +
                comma + esc(subcategory ? std::optional(subcategory->name()) : std::nullopt) + comma +
                esc(item->type()) + comma + QString::number(item->quantity()) + comma + esc(item->unitOfMeasure()) +
                comma + QString::number(item->unitsPerPackage()) + comma + item->unitCost().toString() + comma +
                item->salePrice().value_or(Decimal()).toString() + comma + QString::number(item->reorderPoint()) +
                comma + QString::number(item->reorderQuantity()) + comma + esc(item->location()) + comma +
                esc(item->itemDescription()) + comma + flagText(item->isSerialized()) + comma +
                flagText(item->isWholesale()) + comma + flagText(item->isComponent()) + u'\n';
    }
    return text;
}

Result<int> CSVService::importInventoryFromParsedRows(const QList<CSVRowMap>& rows, ModelContext& context,
                                                      const QSet<QString>& approvedCategories,
                                                      const QSet<QString>& approvedSubcategories,
                                                      const QSet<QString>& approvedTypes, const Progress& progress,
                                                      CSVImportNotes* notes)
{
    QSet<QString> storedSkus;
    if (notes) {
        auto skus = liveItemSkus(context);
        if (!skus)
            return skus.error();
        storedSkus = std::move(skus).value();
    }
    if (auto begun = beginImport(context); !begun)
        return begun.error();
    Classifications index;
    if (auto created = createClassifications(context, index, approvedCategories, approvedSubcategories, approvedTypes);
        !created) {
        context.rollback();
        return created.error();
    }
    Columns columns;
    columns.resolve(nullptr);
    const QString skuKey = QStringLiteral("sku");
    CSVRepeatedSkus repeats([&](qsizetype r) { return nilIfEmpty(rows.at(r).value(skuKey)).value_or(QString()); });
    int count = 0;
    const int total = int(rows.size());
    for (int r = 0; r < total; ++r) {
        const CSVRowMap& row = rows.at(r);
        if (row.layout() != columns.layout)
            columns.resolve(row.layout());
        if (const QBInventoryItem* item = createItem(context, index, columns, row, notes)) {
            if (notes && storedSkus.contains(item->sku()))
                ++notes->existingSkus;
            if (notes && repeats.earlierRow(item->sku(), r))
                notes->repeatedSkuRows.append(row.fileRow());
            ++count;
            if (auto part = saveImportPart(context, count, QBInventoryItem::entity()); !part)
                return part.error();
        }
        reportProgress(progress, r + 1, total);
    }
    return saveImport(context, count);
}

Result<QSet<QString>> CSVService::liveItemSkus(ModelContext& context)
{
    FetchDescriptor<QBInventoryItem> live;
    live.liveOnly = true;
    QSet<QString> skus;
    const auto read = context.streamValues(live, {QBInventoryItem::Sku}, [&](const ValueRows& rows, qsizetype row) {
        skus.insert(rows.get<QString>(row, 0));
    });
    if (!read)
        return read.error();
    return skus;
}
