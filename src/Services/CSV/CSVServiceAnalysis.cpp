#include "Services/CSV/CSVService.h"

#include "Models/QBCategory.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Services/CSV/CSVRepeatedSkus.h"

#include <deque>

namespace {

// The stored names an analysis compares against, lower-cased, canonical,
// untrimmed. Records marked deleted count: their names are taken.
struct StoredNames {
    QSet<QString> categories;
    QSet<QString> subcategories;
    QSet<QString> types;
};

// A subcategory's key from its parent's and its own folded names.
QString foldedSubcategoryKey(const QString& foldedCategory, const QString& foldedSubcategory)
{
    return foldedCategory + u'|' + foldedSubcategory;
}

QString subcategoryKey(const QString& category, const QString& subcategory)
{
    return foldedSubcategoryKey(UserInput::caseFolded(category), UserInput::caseFolded(subcategory));
}

Result<StoredNames> readStoredNames(ModelContext& context)
{
    StoredNames names;
    auto categories = context.fetch<QBCategory>();
    if (!categories)
        return categories.error();
    for (const QBCategory* category : categories.value())
        names.categories.insert(UserInput::caseFolded(category->name()));
    auto subcategories = context.fetch<QBSubcategory>();
    if (!subcategories)
        return subcategories.error();
    for (const QBSubcategory* subcategory : subcategories.value()) {
        const QBCategory* parent = subcategory->category();
        names.subcategories.insert(subcategoryKey(parent ? parent->name() : QString(), subcategory->name()));
    }
    auto types = context.fetch<QBItemType>();
    if (!types)
        return types.error();
    for (const QBItemType* type : types.value())
        names.types.insert(UserInput::caseFolded(type->name()));
    return names;
}

// A classification name as a row writes it: trimmed and canonical, and
// folded as the store's names are compared.
struct Name {
    QString canonical;
    QString folded;
};

// A file names the same few classifications over and over: each spelling
// is trimmed, made canonical and folded once per file.
class Names {
public:
    // The field at the last of the positions that the row has, as
    // nilIfEmpty reads it; null when it reads as none. Valid as long as
    // this object.
    const Name* at(const CSVTable::Row& fields, const CSVRowMap::Positions& positions)
    {
        const qsizetype position = CSVRowMap::lastPresent(positions, fields);
        if (position < 0)
            return nullptr;
        const QUtf8StringView field = fields.field(position);
        // Looked up by the file's own bytes, copied only when new.
        const QByteArray bytes = QByteArray::fromRawData(field.data(), field.size());
        auto known = m_indexes.constFind(bytes);
        if (known == m_indexes.cend()) {
            known = m_indexes.insert(QByteArray(bytes.constData(), bytes.size()), m_names.size());
            m_names.push_back(read(CSVRowMap::fieldText(fields, position)));
        }
        const std::optional<Name>& name = m_names[size_t(known.value())];
        return name ? &*name : nullptr;
    }

private:
    static std::optional<Name> read(const std::optional<QString>& field)
    {
        const auto name = CSVService::nilIfEmpty(field);
        if (!name)
            return std::nullopt;
        const QString canonical = UserInput::canonical(*name);
        return Name{canonical, UserInput::caseFolded(canonical)};
    }

    QHash<QByteArray, qsizetype> m_indexes;
    // A deque keeps its elements in place as it grows.
    std::deque<std::optional<Name>> m_names;
};

std::optional<QString> canonicalOf(const Name* name)
{
    return name ? std::optional(name->canonical) : std::nullopt;
}

bool hasTrimmedText(const CSVTable::Row& fields, const CSVRowMap::Positions& positions)
{
    const auto field = CSVRowMap::fieldText(fields, CSVRowMap::lastPresent(positions, fields));
    return field && !UserInput::isBlank(*field);
}

}

Result<CSVHierarchyAnalysis> CSVService::analyzeCSVHierarchy(const Table& table, ModelContext& context,
                                                             const std::optional<ColumnMapping>& mapping)
{
    CSVHierarchyAnalysis analysis;
    if (auto closed = checkQuotesClosed(table); !closed)
        return closed.error();
    if (table.size() < 2)
        return analysis;
    const auto layout = rowLayout(table, mapping);
    auto stored = readStoredNames(context);
    if (!stored)
        return stored.error();
    const StoredNames& names = stored.value();
    const auto storedSkus = liveItemSkus(context);
    if (!storedSkus)
        return storedSkus.error();
    QSet<QString> skusWarned;
    const CSVRowMap::Positions& nameAt = layout->positionsOf(QStringLiteral("name"));
    const CSVRowMap::Positions& skuAt = layout->positionsOf(QStringLiteral("sku"));
    const CSVRowMap::Positions& categoryAt = layout->positionsOf(QStringLiteral("category"));
    const CSVRowMap::Positions& subcategoryAt = layout->positionsOf(QStringLiteral("subcategory"));
    const CSVRowMap::Positions& typeAt = layout->positionsOf(QStringLiteral("type"));

    const auto skuOf = [&](const CSVTable::Row& fields) {
        return nilIfEmpty(CSVRowMap::fieldText(fields, CSVRowMap::lastPresent(skuAt, fields))).value_or(QString());
    };
    CSVRepeatedSkus repeats([&](qsizetype r) { return skuOf(table.row(r)); });
    // The place in repeatedSkus of each repeated SKU, by its first row.
    QHash<qsizetype, qsizetype> repeatOfFirstRow;
    Names read;
    QSet<std::pair<const Name*, std::pair<const Name*, const Name*>>> typeSpellings;
    analysis.parsedRows.reserve(table.size() - 1);
    for (qsizetype r = 1; r < table.size(); ++r) {
        const CSVTable::Row fields = table.row(r);
        if (fields.size() < 2 || !hasTrimmedText(fields, nameAt) || !hasTrimmedText(fields, skuAt))
            continue;
        const Name* category = read.at(fields, categoryAt);
        const Name* subcategory = read.at(fields, subcategoryAt);
        if (category) {
            if (!names.categories.contains(category->folded))
                analysis.newCategories.insert(category->canonical);
            if (subcategory && !names.subcategories.contains(foldedSubcategoryKey(category->folded, subcategory->folded)))
                analysis.newSubcategories.insert({subcategory->canonical, category->canonical});
        }
        const Name* type = read.at(fields, typeAt);
        if (type && !names.types.contains(type->folded)) {
            // Rows repeat the same few spellings: each is entered once.
            const std::pair<const Name*, std::pair<const Name*, const Name*>> spelling{type, {category, subcategory}};
            if (!typeSpellings.contains(spelling)) {
                typeSpellings.insert(spelling);
                analysis.newTypes.insert({type->canonical, canonicalOf(category), canonicalOf(subcategory)});
            }
        }
        const QString sku = skuOf(fields);
        if (storedSkus.value().contains(sku) && !skusWarned.contains(sku)) {
            skusWarned.insert(sku);
            analysis.existingSkus.append(sku);
        }
        if (const auto first = repeats.earlierRow(sku, r)) {
            const auto known = repeatOfFirstRow.constFind(*first);
            if (known == repeatOfFirstRow.cend()) {
                repeatOfFirstRow.insert(*first, analysis.repeatedSkus.size());
                analysis.repeatedSkus.append({sku, {*first + 1, r + 1}});
            } else {
                analysis.repeatedSkus[known.value()].rows.append(r + 1);
            }
        }
        analysis.parsedRows.append(CSVRowMap(layout, table, r));
    }
    return analysis;
}
