#pragma once

#include "Models/SerializedUnitStatus.h"
#include "Platform/Store/PersistentIdentifier.h"
#include "Services/CSV/CSVService.h"
#include "Views/Shared/BackgroundWork.h"
#include "Views/Shared/CSVImportCheck.h"
#include "Services/Printing/PrintQueueService.h"
#include "Views/Production/ProductionImportLauncher.h"
#include "Views/Production/ProductionQueries.h"
#include "Views/Production/ProductionSortField.h"
#include "Views/Production/ProductionTab.h"
#include "Views/Production/ProductionUnitList.h"
#include "Views/Production/UnitSelection.h"

#include <QDateTime>
#include <QObject>

#include <memory>
#include <optional>

class BulkUnitEdit;
class IntegrationService;
class ModelContext;
class QBSerializedUnit;
class ToastManager;
class UnitActions;
class UnitQuickAdd;

// Everything the production screen knows while it is shown, without
// widgets: the tab, the chosen item, the search, filter and order of its
// units, the selections, and the flags of the panels and sheets. It starts
// afresh with each screen. The unit list is worked out once per change of
// what it depends on, never per paint.
class ProductionScreenModel : public QObject {
    Q_OBJECT

public:
    enum class Sheet { FieldsManager, Duplicates, ProductionImport, CsvColumnMapping, PrintQueue };

    // The quick-add panel's inputs; its panel reads and writes them.
    struct QuickAdd {
        bool isManualSerial = false;
        QString startSerial;
        QString endSerial;
        QDateTime date;
        bool includeDate = true;
    };
    // The bulk-edit form's inputs; its panel reads and writes them.
    struct BulkEdit {
        std::optional<SerializedUnitStatus> status;
        QString notes;
        QString revision;
        QString color;
        QString dealer;
        std::optional<PersistentIdentifier> customerId;
    };

    explicit ProductionScreenModel(ModelContext& context, IntegrationService& integrations,
                                   ToastManager& toasts, PrintQueueService& printQueue = PrintQueueService::shared(),
                                   QObject* parent = nullptr);
    ~ProductionScreenModel() override;

    ModelContext& modelContext() const { return m_context; }
    ToastManager& toastManager() const { return m_toasts; }
    PrintQueueService& printQueue() const { return m_printQueue; }
    const ProductionQueries& queries() const { return *m_queries; }
    // The live serialized items in name order: the item picker's choices.
    const QList<QBInventoryItem*>& serializedItems() const { return m_serializedItems; }

    ProductionTab activeTab() const { return m_activeTab; }
    void setActiveTab(ProductionTab tab);

    QBInventoryItem* selectedItem() const;
    // Clears the single selection; everything else keeps its value.
    void setSelectedItem(QBInventoryItem* item);

    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    std::optional<SerializedUnitStatus> statusFilter() const { return m_statusFilter; }
    void setStatusFilter(std::optional<SerializedUnitStatus> status);
    ProductionSortField sortField() const { return m_sortField; }
    void setSortField(ProductionSortField field);
    bool sortAscending() const { return m_sortAscending; }
    void setSortAscending(bool ascending);
    // No search text and no status filter.
    bool isUnfiltered() const { return m_searchText.isEmpty() && !m_statusFilter; }

    const QList<QBSerializedUnit*>& filteredAndSortedUnits() const { return m_units; }

    QBSerializedUnit* selectedUnit() const;
    const QSet<PersistentIdentifier>& selectedUnits() const { return m_selection.selectedUnits(); }
    const std::optional<PersistentIdentifier>& lastClickedUnitID() const { return m_selection.lastClickedUnitID(); }
    bool isSelected(const QBSerializedUnit* unit) const;
    bool isSingleSelection(const QBSerializedUnit* unit) const;
    // A click on a row outside its box, with the modifiers held during it
    // (Ctrl stands for Command).
    void clickRow(QBSerializedUnit* unit, Qt::KeyboardModifiers modifiers);
    void toggleMultiSelect(QBSerializedUnit* unit);
    void shiftSelect(const PersistentIdentifier& from, const PersistentIdentifier& to);
    bool allUnitsSelected() const;
    void toggleSelectAll();
    // The listed units whose identifier is in the multi-selection, in list
    // order: what labels, deletion and bulk edits act on.
    QList<QBSerializedUnit*> listedSelection() const;
    void clearSelectedUnits();
    void clearSelectedUnit();

    bool isQuickAddExpanded() const { return m_quickAddExpanded; }
    void setQuickAddExpanded(bool expanded);
    QuickAdd& quickAdd() { return m_quickAdd; }
    BulkEdit& bulkEdit() { return m_bulkEdit; }
    UnitQuickAdd& quickAdder() const { return *m_quickAdder; }
    UnitActions& unitActions() const { return *m_unitActions; }
    BulkUnitEdit& bulkEditor() const { return *m_bulkEditor; }

    bool isShowing(Sheet sheet) const { return m_sheets.contains(sheet); }
    void setShowing(Sheet sheet, bool showing);

    bool googleConnected() const;
    bool isLoadingProductionImport() const { return m_productionImport->isLoading(); }
    // Reads the worksheets of the connected spreadsheet into the import
    // preview, which opens once they are read.
    void loadProductionImport();
    // The import groups the preview edits, their loading and their import.
    ProductionImportLauncher& productionImport() const { return *m_productionImport; }
    // The report of the units the table lists, opened in the browser to print.
    void printReport() const;

    // A parsed production CSV file (header row first) into the import
    // preview, through the column-mapping sheet first when a header is not a
    // known one. A file without a header row is refused with a toast and
    // changes nothing.
    void attemptProductionCSVImport(CSVService::Table table);
    // Runs the preview's matching of rows to items, which needs no store,
    // with its progress shown: the screen gives a runner that works off
    // the main thread.
    void setBackgroundRunner(BackgroundWork::Runner runner) { m_backgroundRunner = std::move(runner); }
    // The file waiting for its column mapping, and its trimmed header cells.
    bool hasPendingCSVImport() const { return m_pendingCSV.has_value(); }
    QStringList pendingCSVHeaders() const;
    void confirmColumnMapping(const CSVService::ColumnMapping& mapping);
    void cancelColumnMapping();
    // Every live serialized item that has a live unit, in name order, with
    // the production fields: the whole production, whatever the table shows.
    QString productionExport() const;

Q_SIGNALS:
    void activeTabChanged();
    void serializedItemsChanged();
    void selectedItemChanged();
    void filterChanged();
    void unitsChanged();
    void selectionChanged();
    void quickAddExpandedChanged();
    void sheetChanged(ProductionScreenModel::Sheet sheet, bool showing);
    void importAvailabilityChanged();

private:
    void onItemsChanged();
    void onObjectsChanged(const ChangeSet& changes);
    void readSerializedItems();
    void reloadUnits();
    void refilter();
    void openImportPreview(const CSVService::Table& table, const std::optional<CSVService::ColumnMapping>& mapping);

    ModelContext& m_context;
    IntegrationService& m_integrations;
    ToastManager& m_toasts;
    PrintQueueService& m_printQueue;
    ProductionQueries* m_queries;
    QList<QBInventoryItem*> m_serializedItems;

    ProductionTab m_activeTab = ProductionTab::Orders;
    std::optional<PersistentIdentifier> m_selectedItem;
    QString m_searchText;
    std::optional<SerializedUnitStatus> m_statusFilter;
    ProductionSortField m_sortField = ProductionSortField::Serial;
    bool m_sortAscending = true;
    ProductionUnitList m_unitList;
    QList<QBSerializedUnit*> m_units;
    UnitSelection m_selection;

    bool m_quickAddExpanded = false;
    QuickAdd m_quickAdd;
    BulkEdit m_bulkEdit;
    UnitQuickAdd* m_quickAdder;
    std::unique_ptr<UnitActions> m_unitActions;
    BulkUnitEdit* m_bulkEditor;
    QSet<Sheet> m_sheets;
    ProductionImportLauncher* m_productionImport;
    std::optional<PendingCSVImport> m_pendingCSV;
    BackgroundWork::Runner m_backgroundRunner = &BackgroundWork::runHere;
};
