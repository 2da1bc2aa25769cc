#include "Views/Shared/CSVImportApproval.h"

#include "Services/CSV/CSVImportNotes.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString under(const QString& path)
{
    return QCoreApplication::translate("CSVImportApprovalView", "under %1").arg(path);
}

}

CSVImportApproval::CSVImportApproval(CSVHierarchyAnalysis analysis) : m_analysis(std::move(analysis))
{
    m_categories = allKeys(Section::Categories);
    m_subcategories = allKeys(Section::Subcategories);
    m_types = allKeys(Section::Types);
}

QString CSVImportApproval::summary() const
{
    if (!m_analysis.hasNewClassifications())
        return QCoreApplication::translate("CSVImportApprovalView", "%1 items to import.").arg(m_analysis.parsedRows.size());
    return QCoreApplication::translate("CSVImportApprovalView", "%1 items to import. Found %2 new classification entries that need to be created.")
        .arg(m_analysis.parsedRows.size())
        .arg(m_analysis.newClassificationCount());
}

QString CSVImportApproval::importTitle() const
{
    return QCoreApplication::translate("CSVImportApprovalView", "Import %1 Items").arg(m_analysis.parsedRows.size());
}

QList<CSVImportApproval::Entry> CSVImportApproval::entries(Section section) const
{
    QList<Entry> entries;
    switch (section) {
    case Section::Categories:
        for (const QString& name : m_analysis.newCategories)
            entries.append({name, name, QString()});
        break;
    case Section::Subcategories:
        for (const auto& subcategory : m_analysis.newSubcategories)
            entries.append({subcategory.key(), subcategory.name, under(subcategory.parentCategory)});
        break;
    case Section::Types:
        for (const auto& type : m_analysis.newTypes) {
            QString detail;
            if (type.parentCategory) {
                detail = under(type.parentSubcategory ? *type.parentCategory + QStringLiteral(" > ") + *type.parentSubcategory
                                                      : *type.parentCategory);
            }
            entries.append({type.key(), type.name, detail});
        }
        break;
    }
    // Equal names keep no fixed order among themselves; the detail line
    // settles it so the sheet draws the same way each time.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.title != b.title ? a.title < b.title : a.detail < b.detail;
    });
    return entries;
}

void CSVImportApproval::setApproved(Section section, const QString& key, bool approved)
{
    if (approved)
        set(section).insert(key);
    else
        set(section).remove(key);
}

bool CSVImportApproval::showsDeselectAll(Section section) const
{
    if (section == Section::Categories)
        return m_categories == m_analysis.newCategories;
    // By count: two types of one name share a key, so their section never
    // reads as fully approved and its button always selects all.
    const qsizetype total = section == Section::Subcategories ? m_analysis.newSubcategories.size()
                                                              : m_analysis.newTypes.size();
    return set(section).size() == total;
}

void CSVImportApproval::toggleAll(Section section)
{
    set(section) = showsDeselectAll(section) ? QSet<QString>() : allKeys(section);
}

QSet<QString>& CSVImportApproval::set(Section section)
{
    return const_cast<QSet<QString>&>(std::as_const(*this).set(section));
}

const QSet<QString>& CSVImportApproval::set(Section section) const
{
    switch (section) {
    case Section::Categories:
        return m_categories;
    case Section::Subcategories:
        return m_subcategories;
    case Section::Types:
        break;
    }
    return m_types;
}

QSet<QString> CSVImportApproval::allKeys(Section section) const
{
    QSet<QString> keys;
    for (const Entry& entry : entries(section))
        keys.insert(entry.key);
    return keys;
}

QStringList CSVImportApproval::skuWarnings() const
{
    QStringList lines;
    const QStringList& existing = m_analysis.existingSkus;
    for (qsizetype i = 0; i < existing.size() && i < kSkuWarningsListed; ++i)
        lines.append(QCoreApplication::translate("CSVImportApprovalView", "SKU %1 already belongs to an item").arg(existing.at(i)));
    if (existing.size() > kSkuWarningsListed) {
        lines.append(QCoreApplication::translate("CSVImportApprovalView", "… and %1 more SKUs that already belong to items")
                         .arg(existing.size() - kSkuWarningsListed));
    }
    const auto& repeated = m_analysis.repeatedSkus;
    for (qsizetype i = 0; i < repeated.size() && i < kSkuWarningsListed; ++i) {
        lines.append(QCoreApplication::translate("CSVImportApprovalView", "SKU %1 is on more than one row (rows %2)")
                         .arg(repeated.at(i).sku, CSVImportNotes::rowList(repeated.at(i).rows)));
    }
    if (repeated.size() > kSkuWarningsListed) {
        lines.append(QCoreApplication::translate("CSVImportApprovalView", "… and %1 more SKUs on more than one row")
                         .arg(repeated.size() - kSkuWarningsListed));
    }
    return lines;
}
