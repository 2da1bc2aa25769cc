#pragma once

#include "Services/Integrations/Records/ImportPreviewItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The import preview sheet without its widgets: the rows of one provider's
// preview (or of all of them), the search over names and SKUs, the ticks
// and barcode switches, the counts and the change summary. It edits its
// own copy of the caller's rows, hands every edited list back through
// `onItemsEdited` and the whole list through `onImport`; it never fetches
// or imports anything, nor closes the sheet.
class ImportPreviewModel : public QObject {
    Q_OBJECT

public:
    struct Actions {
        // Each change of a row's tick or barcode switch, with the whole list.
        std::function<void(const QList<ImportPreviewItem>&)> onItemsEdited;
        // Every row, ticked or not, with its flags as the user left them.
        std::function<void(const QList<ImportPreviewItem>&)> onImport;
        std::function<void()> onCancel;
    };

    ImportPreviewModel(QString provider, QList<ImportPreviewItem> items, Actions actions, QObject* parent = nullptr);

    const QString& provider() const { return m_provider; }
    const QList<ImportPreviewItem>& items() const { return m_items; }

    // "bag.fill", "square.grid.2x2.fill", "doc.text.fill", and for any other
    // provider (among them "all") "arrow.down.circle.fill".
    static QString providerIcon(const QString& provider);
    // "Import from Shopify": the provider with each word capitalised.
    QString title() const;
    // "<n> items found", every row counted whatever the search.
    QString countLine() const;

    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    // The positions of the rows whose name or else SKU contains the search
    // text, both lower-cased; every position without a search.
    const QList<int>& filteredIndices() const { return m_filtered; }
    // Among all rows, shown or not.
    int selectedCount() const { return m_selectedCount; }
    bool allFilteredSelected() const;
    // "No items match "<search text>"".
    QString noResultsText() const;
    QString selectAllTitle() const;
    QString shownLine() const;
    QString selectedLine() const;
    // "Import 1 Item", "Import 3 Items".
    QString importTitle() const;
    bool canImport() const { return m_selectedCount > 0; }

    // What importing an update row changes, old value first: price, stock
    // and cost lines for the figures present on both sides that differ
    // (decimals compared by value and written as their own text).
    static QStringList computeChanges(const ImportPreviewItem& item);
    // The lines a row shows under its SKU: its match note, when it has one,
    // its remarks, then its change lines (none for a new row or one deleted
    // in the shop).
    static QStringList changeLines(const ImportPreviewItem& item);

    void toggleSelected(int index);
    void toggleImportBarcode(int index);
    // Ticks every shown row, or unticks them all when all are ticked;
    // hidden rows keep their ticks.
    void toggleSelectAll();
    void importItems();
    void cancel();

Q_SIGNALS:
    // The shown rows are others.
    void filterChanged();
    // The flags of the row at `index` changed.
    void itemEdited(int index);
    // The ticks of the shown rows changed.
    void shownItemsEdited();

private:
    bool matches(int index, const QString& query) const;
    void edited();

    QString m_provider;
    QList<ImportPreviewItem> m_items;
    Actions m_actions;
    // The rows' names and SKUs lower-cased once, for the search.
    QStringList m_nameKeys;
    QStringList m_skuKeys;
    QString m_searchText;
    QList<int> m_filtered;
    int m_selectedCount = 0;
};
