#pragma once

#include "Services/CSV/CSVRowMap.h"

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// What an inventory CSV file holds before anything is written: the rows that
// can become items, and the classifications they name that the store does
// not have yet. Names are trimmed, keep the case the file wrote them in, and
// are in canonical form, so two spellings of one accented letter are one name.
struct CSVHierarchyAnalysis {
    struct NewSubcategory {
        QString name;
        QString parentCategory;

        // The approval key: "<parent category>|<name>".
        QString key() const { return parentCategory + u'|' + name; }
        friend bool operator==(const NewSubcategory&, const NewSubcategory&) = default;
        friend size_t qHash(const NewSubcategory& value, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, value.name, value.parentCategory);
        }
    };

    struct NewType {
        QString name;
        std::optional<QString> parentCategory;
        std::optional<QString> parentSubcategory;

        // The approval key is the name alone: its parents are not part of it.
        const QString& key() const { return name; }
        friend bool operator==(const NewType&, const NewType&) = default;
        friend size_t qHash(const NewType& value, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, value.name, value.parentCategory.has_value(),
                              value.parentCategory.value_or(QString()), value.parentSubcategory.has_value(),
                              value.parentSubcategory.value_or(QString()));
        }
    };

    QList<CSVRowMap> parsedRows;
    QSet<QString> newCategories;
    QSet<NewSubcategory> newSubcategories;
    QSet<NewType> newTypes;
    // The rows' SKUs that a live item already has, each once, in file order:
    // the import makes further items with them, so the approval warns first.
    QStringList existingSkus;
    // A SKU that more than one row gives: the import makes an item of each.
    struct RepeatedSku {
        QString sku;
        // Every file row that gives it, ascending; the header is row 1.
        QList<qsizetype> rows;
    };
    // In the order of their first rows.
    QList<RepeatedSku> repeatedSkus;

    bool hasNewClassifications() const
    {
        return !newCategories.isEmpty() || !newSubcategories.isEmpty() || !newTypes.isEmpty();
    }
    // Anything the user should see before the import runs.
    bool needsApproval() const
    {
        return hasNewClassifications() || !existingSkus.isEmpty() || !repeatedSkus.isEmpty();
    }
    int newClassificationCount() const
    {
        return int(newCategories.size() + newSubcategories.size() + newTypes.size());
    }
    // The approval keys of every proposal: what approving them all hands the import.
    QSet<QString> newSubcategoryKeys() const { return keysOf(newSubcategories); }
    QSet<QString> newTypeKeys() const { return keysOf(newTypes); }

private:
    template <typename T>
    static QSet<QString> keysOf(const QSet<T>& proposals)
    {
        QSet<QString> keys;
        for (const T& proposal : proposals)
            keys.insert(proposal.key());
        return keys;
    }
};
