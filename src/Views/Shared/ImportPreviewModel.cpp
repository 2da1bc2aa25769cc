#include "Views/Shared/ImportPreviewModel.h"

#include "Platform/LocaleFormatter.h"
#include "Services/Integrations/Shared/ProviderDisplayName.h"

#include <algorithm>
#include <numeric>

namespace {

void fillIndices(QList<int>& indices, qsizetype count)
{
    indices.resize(count);
    std::iota(indices.begin(), indices.end(), 0);
}

}

ImportPreviewModel::ImportPreviewModel(QString provider, QList<ImportPreviewItem> items, Actions actions,
                                       QObject* parent)
    : QObject(parent)
    , m_provider(std::move(provider))
    , m_items(std::move(items))
    , m_actions(std::move(actions))
{
    m_nameKeys.reserve(m_items.size());
    m_skuKeys.reserve(m_items.size());
    for (const ImportPreviewItem& item : std::as_const(m_items)) {
        m_nameKeys.append(item.name.toLower());
        m_skuKeys.append(item.sku.toLower());
        m_selectedCount += item.selected ? 1 : 0;
    }
    fillIndices(m_filtered, m_items.size());
}

QString ImportPreviewModel::providerIcon(const QString& provider)
{
    if (provider == u"shopify")
        return QStringLiteral("bag.fill");
    if (provider == u"square")
        return QStringLiteral("square.grid.2x2.fill");
    if (provider == u"google")
        return QStringLiteral("doc.text.fill");
    return QStringLiteral("arrow.down.circle.fill");
}

QString ImportPreviewModel::title() const
{
    // "All" names no provider: a title of its own, for the languages that say it otherwise.
    if (m_provider == u"all")
        return tr("Import from All");
    return tr("Import from %1").arg(providerDisplayName(m_provider));
}

QString ImportPreviewModel::countLine() const
{
    return tr("%1 items found").arg(m_items.size());
}

void ImportPreviewModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    if (text.isEmpty()) {
        fillIndices(m_filtered, m_items.size());
    } else {
        const QString query = text.toLower();
        m_filtered.clear();
        for (int index = 0; index < m_items.size(); ++index) {
            if (matches(index, query))
                m_filtered.append(index);
        }
    }
    Q_EMIT filterChanged();
}

bool ImportPreviewModel::matches(int index, const QString& query) const
{
    return m_nameKeys.at(index).contains(query) || m_skuKeys.at(index).contains(query);
}

bool ImportPreviewModel::allFilteredSelected() const
{
    return !m_filtered.isEmpty()
           && std::all_of(m_filtered.cbegin(), m_filtered.cend(), [this](int index) { return m_items[index].selected; });
}

QString ImportPreviewModel::noResultsText() const
{
    return tr("No items match \"%1\"").arg(m_searchText);
}

QString ImportPreviewModel::selectAllTitle() const
{
    return allFilteredSelected() ? tr("Deselect All") : tr("Select All");
}

QString ImportPreviewModel::shownLine() const
{
    return tr("%1 shown").arg(m_filtered.size());
}

QString ImportPreviewModel::selectedLine() const
{
    return tr("%1 selected").arg(m_selectedCount);
}

QString ImportPreviewModel::importTitle() const
{
    return m_selectedCount == 1 ? tr("Import 1 Item") : tr("Import %1 Items").arg(m_selectedCount);
}

QStringList ImportPreviewModel::computeChanges(const ImportPreviewItem& item)
{
    const LocaleFormatter& money = LocaleFormatter::shared();
    QStringList changes;
    if (item.price && item.existingPrice && *item.price != *item.existingPrice)
        changes.append(tr("Price: %1 → %2").arg(money.currency(*item.existingPrice), money.currency(*item.price)));
    if (item.quantity && item.existingQuantity && *item.quantity != *item.existingQuantity)
        changes.append(tr("Qty: %1 → %2").arg(*item.existingQuantity).arg(*item.quantity));
    if (item.unitCost && item.existingUnitCost && *item.unitCost != *item.existingUnitCost)
        changes.append(
            tr("Cost: %1 → %2").arg(money.currency(*item.existingUnitCost), money.currency(*item.unitCost)));
    return changes;
}

QStringList ImportPreviewModel::changeLines(const ImportPreviewItem& item)
{
    QStringList lines = item.matchNote ? QStringList{*item.matchNote} : QStringList();
    lines.append(item.remarks);
    if (!item.isNew && !item.deletedInShop)
        lines.append(computeChanges(item));
    return lines;
}

void ImportPreviewModel::toggleSelected(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    ImportPreviewItem& item = m_items[index];
    item.selected = !item.selected;
    m_selectedCount += item.selected ? 1 : -1;
    Q_EMIT itemEdited(index);
    edited();
}

void ImportPreviewModel::toggleImportBarcode(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items[index].importBarcode = !m_items[index].importBarcode;
    Q_EMIT itemEdited(index);
    edited();
}

void ImportPreviewModel::toggleSelectAll()
{
    if (m_filtered.isEmpty())
        return;
    const bool target = !allFilteredSelected();
    for (int index : std::as_const(m_filtered)) {
        ImportPreviewItem& item = m_items[index];
        if (item.selected != target)
            m_selectedCount += target ? 1 : -1;
        item.selected = target;
    }
    Q_EMIT shownItemsEdited();
    edited();
}

void ImportPreviewModel::edited()
{
    if (m_actions.onItemsEdited)
        m_actions.onItemsEdited(m_items);
}

void ImportPreviewModel::importItems()
{
    if (m_actions.onImport)
        m_actions.onImport(m_items);
}

void ImportPreviewModel::cancel()
{
    if (m_actions.onCancel)
        m_actions.onCancel();
}
