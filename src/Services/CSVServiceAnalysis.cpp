/*
 * Matches the header row of a CSV file to import keys and finds which classifications its rows
 * name that the store lacks. analyzeCSVHierarchy builds one layout from the first row, reads the
 * stored names once, then walks the data rows, comparing folded names while reporting canonical
 * ones. A per-file cache of names spares repeated work and also gives each spelling a stable
 * address, which the loop uses as its identity.
 */
#include "Services/CSVService.h"

#include "Models/QBCategory.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"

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
    // "Tools" and "Drills" fold to "tools|drills", so a subcategory of the same name under another
    // category counts as a different one.
    return foldedCategory + u'|' + foldedSubcategory;
}

// For stored names, which arrive unfolded; row names are folded already and go straight to
// foldedSubcategoryKey.
QString subcategoryKey(const QString& category, const QString& subcategory)
{
    return foldedSubcategoryKey(UserInput::caseFolded(category), UserInput::caseFolded(subcategory));
}

Result<StoredNames> readStoredNames(ModelContext& context)
{
    StoredNames names;
    auto categories = context.fetch<QBCategory>();
    // Any failed fetch ends the read with its error, since a partly filled set would make existing
    // names look new.
    if (!categories)
        return categories.error();
    for (const QBCategory* category : categories.value())
        names.categories.insert(UserInput::caseFolded(category->name()));
    auto subcategories = context.fetch<QBSubcategory>();
    if (!subcategories)
        return subcategories.error();
    for (const QBSubcategory* subcategory : subcategories.value()) {
        const QBCategory* parent = subcategory->category();
        // A subcategory without a parent is entered under an empty category, as "|drills", and so
        // does not match "tools|drills".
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
    // The field at a position as nilIfEmpty reads it; null when it reads as
    // none. Valid as long as this object.
    const Name* at(const CSVRowMap& row, qsizetype position)
    {
        // A position of -1, meaning the file has no such column, gives null here just like a row
        // that is too short.
        const QString* field = row.fieldAt(position);
        if (!field)
            return nullptr;
        auto known = m_indexes.constFind(*field);
        if (known == m_indexes.cend()) {
            // The size before the push is the index of the slot the next line fills, so these two
            // steps must stay together and in this order. Fields that read as none are stored too,
            // and are not read again.
            known = m_indexes.insert(*field, m_names.size());
            m_names.push_back(read(*field));
        }
        const std::optional<Name>& name = m_names[size_t(known.value())];
        // The same raw text gives the same pointer each time, while "Drill" and "drill" give two
        // pointers whose folded texts agree. Callers may therefore compare pointers to recognise a
        // spelling, but must compare folded to recognise a name.
        return name ? &*name : nullptr;
    }

private:
    static std::optional<Name> read(const QString& field)
    {
        const auto name = CSVService::nilIfEmpty(field);
        if (!name)
            return std::nullopt;
        const QString canonical = UserInput::canonical(*name);
        return Name{canonical, UserInput::caseFolded(canonical)};
    }

    QHash<QString, qsizetype> m_indexes;
    // A deque keeps its elements in place as it grows.
    std::deque<std::optional<Name>> m_names;
};

std::optional<QString> canonicalOf(const Name* name)
{
    return name ? std::optional(name->canonical) : std::nullopt;
}

// Tests the field in place, without a trimmed copy or a cache entry, which suits names and SKUs
// that seldom repeat.
bool hasTrimmedText(const CSVRowMap& row, qsizetype position)
{
    const QString* field = row.fieldAt(position);
    return field && !UserInput::isBlank(*field);
}

qsizetype positionOf(const CSVRowMap::Layout& layout, const QString& key)
{
    // The default has to be -1: the hash's own default of 0 would make a missing column read the
    // first one.
    return layout.positions.value(key, -1);
}

}

CSVService::HeaderAnalysis CSVService::analyzeHeaders(const QStringList& csvHeaders, const QStringList& knownHeaders)
{
    // Kept parallel to knownHeaders, so an index found here also picks the header's original text
    // there.
    QStringList known;
    known.reserve(knownHeaders.size());
    for (const QString& header : knownHeaders)
        known.append(UserInput::caseFolded(header));
    HeaderAnalysis analysis;
    for (const QString& header : csvHeaders) {
        // indexOf returns the first hit, which settles duplicates among the known headers. A cell
        // " SKU " matches "sku" and is still reported with its blanks.
        const qsizetype at = known.indexOf(UserInput::caseFolded(UserInput::trimmed(header)));
        if (at >= 0)
            analysis.matched.append({header, knownHeaders.at(at)});
        else
            analysis.unmatched.append(header);
    }
    return analysis;
}

QStringList CSVService::importKeys(const QStringList& headerRow, const std::optional<ColumnMapping>& mapping)
{
    QHash<QString, QString> byHeader;
    if (mapping) {
        // Mapping keys are made canonical like the header cells below, so two Unicode encodings of
        // one header meet. They are neither trimmed nor folded: a mapping for "Item" does not
        // apply to a cell "item".
        for (auto it = mapping->cbegin(); it != mapping->cend(); ++it)
            byHeader.insert(UserInput::canonical(it.key()), it.value());
    }
    QStringList keys;
    keys.reserve(headerRow.size());
    for (const QString& cell : headerRow) {
        const QString header = UserInput::canonical(UserInput::trimmed(cell));
        const auto mapped = byHeader.constFind(header);
        // The mapped value is folded as well, because the import looks its keys up in lower case.
        // One key is appended per cell, even for an empty cell, so that positions keep matching
        // the columns.
        keys.append(UserInput::caseFolded(mapped != byHeader.cend() ? mapped.value() : header));
    }
    return keys;
}

std::shared_ptr<const CSVRowMap::Layout> CSVService::rowLayout(const Table& table,
                                                               const std::optional<ColumnMapping>& mapping)
{
    // An empty table gives a layout without keys rather than a null pointer, so callers can
    // dereference the result.
    return CSVRowMap::layoutFor(table.isEmpty() ? QStringList() : importKeys(table.first(), mapping));
}

Result<CSVHierarchyAnalysis> CSVService::analyzeCSVHierarchy(const Table& table, ModelContext& context,
                                                             const std::optional<ColumnMapping>& mapping)
{
    CSVHierarchyAnalysis analysis;
    // With a header row alone there is nothing to compare, so the store is not read and cannot
    // fail the call.
    if (table.size() < 2)
        return analysis;
    const auto layout = rowLayout(table, mapping);
    auto stored = readStoredNames(context);
    if (!stored)
        return stored.error();
    const StoredNames& names = stored.value();
    // Positions are looked up once, outside the loop, and hold for every row because all rows
    // share the layout.
    const qsizetype name = positionOf(*layout, QStringLiteral("name"));
    const qsizetype sku = positionOf(*layout, QStringLiteral("sku"));
    const qsizetype categoryAt = positionOf(*layout, QStringLiteral("category"));
    const qsizetype subcategoryAt = positionOf(*layout, QStringLiteral("subcategory"));
    const qsizetype typeAt = positionOf(*layout, QStringLiteral("type"));

    // Must outlive the loop: typeSpellings holds pointers into it.
    Names read;
    QSet<std::pair<const Name*, std::pair<const Name*, const Name*>>> typeSpellings;
    analysis.parsedRows.reserve(table.size() - 1);
    for (qsizetype r = 1; r < table.size(); ++r) {
        // Name and SKU sit at two different positions, so a row with fewer than two fields cannot
        // have both.
        if (table.at(r).size() < 2)
            continue;
        CSVRowMap row(layout, table.at(r));
        if (!hasTrimmedText(row, name) || !hasTrimmedText(row, sku))
            continue;
        const Name* category = read.at(row, categoryAt);
        const Name* subcategory = read.at(row, subcategoryAt);
        // A subcategory without a category is not reported as new, as there is no parent to create
        // it under; the type below is still checked.
        if (category) {
            if (!names.categories.contains(category->folded))
                analysis.newCategories.insert(category->canonical);
            // If the store has "tools|drills", a row with TOOLS and Drills adds nothing, while
            // Garden and Drills adds the pair.
            if (subcategory && !names.subcategories.contains(foldedSubcategoryKey(category->folded, subcategory->folded)))
                analysis.newSubcategories.insert({subcategory->canonical, category->canonical});
        }
        const Name* type = read.at(row, typeAt);
        if (type && !names.types.contains(type->folded)) {
            // Rows repeat the same few spellings: each is entered once.
            const std::pair<const Name*, std::pair<const Name*, const Name*>> spelling{type, {category, subcategory}};
            if (!typeSpellings.contains(spelling)) {
                typeSpellings.insert(spelling);
                analysis.newTypes.insert({type->canonical, canonicalOf(category), canonicalOf(subcategory)});
            }
        }
        // The row is moved from, so this has to come last; the Name pointers belong to the cache
        // and do not depend on it.
        analysis.parsedRows.append(std::move(row));
    }
    return analysis;
}
