#pragma once

#include "Services/CSV/CSVHierarchyAnalysis.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The approval sheet without its widgets: which new classifications the
// user lets the import create. Everything starts approved. Keys are what the
// inventory import reads: a category's name, "<category>|<subcategory>",
// and a type's name alone (two types of one name under different parents
// share one key and switch together).
class CSVImportApproval {
public:
    enum class Section { Categories, Subcategories, Types };

    // One switch: its key, its name, and the line under it ("under Cables",
    // "under Cables > Patch"), empty when there is none.
    struct Entry {
        QString key;
        QString title;
        QString detail;
    };

    explicit CSVImportApproval(CSVHierarchyAnalysis analysis);

    const CSVHierarchyAnalysis& analysis() const { return m_analysis; }
    // "5 items to import. Found 3 new classification entries that need to be created."
    QString summary() const;
    // One line a SKU that the file shares with a live item ("SKU IPH-248231
    // already belongs to an item"), then one a SKU that several rows give
    // ("SKU IPH-1 is on more than one row (rows 3, 9)"), of each the first
    // kSkuWarningsListed and then how many more; the import still makes
    // an item of every row.
    static constexpr qsizetype kSkuWarningsListed = 20;
    QStringList skuWarnings() const;
    // "Import 5 Items": every parsed row, whatever is approved.
    QString importTitle() const;

    bool isShown(Section section) const { return !entries(section).isEmpty(); }
    // Sorted by name in code-point order, so "Zinc" comes before "amp".
    QList<Entry> entries(Section section) const;
    bool isApproved(Section section, const QString& key) const { return set(section).contains(key); }
    void setApproved(Section section, const QString& key, bool approved);
    // "Deselect All" when everything of the section is approved, else "Select All".
    bool showsDeselectAll(Section section) const;
    void toggleAll(Section section);
    const QSet<QString>& approved(Section section) const { return set(section); }

private:
    QSet<QString>& set(Section section);
    const QSet<QString>& set(Section section) const;
    QSet<QString> allKeys(Section section) const;

    CSVHierarchyAnalysis m_analysis;
    QSet<QString> m_categories;
    QSet<QString> m_subcategories;
    QSet<QString> m_types;
};
