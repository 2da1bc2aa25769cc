#pragma once

#include "Platform/Result.h"
#include "Services/CSV/CSVHierarchyAnalysis.h"
#include "Services/CSV/CSVText.h"
#include "Services/Integrations/IntegrationService.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class EntityDescriptor;
struct CSVImportNotes;
class ModelContext;
class QBCustomer;
class QBInventoryItem;
class QBProductionField;
class QBWorkOrderTemplate;

// Every CSV exchange of the system: the text layer of CSVText, and the
// exports, templates and imports of inventory, customers, work orders and
// serialized units.
//
// Static operations only. The open and save panels that hand texts in and
// out live with the screens (CSVFileExchange); this side reads and writes
// the chosen files.
class CSVService : public CSVText {
public:
    CSVService() = delete;

    // The keys each import knows, lower case, in the order the mapping sheet offers them.
    static const QStringList& inventoryKnownHeaders();
    static const QStringList& customerKnownHeaders();
    static const QStringList& serializedUnitKnownHeaders();

    // The rows that have a name and a SKU, and the categories, subcategories
    // and item types they name that no stored record (deleted ones included)
    // has. A failed read of the store is an error, never an empty store.
    static Result<CSVHierarchyAnalysis> analyzeCSVHierarchy(const Table& table, ModelContext& context,
                                                            const std::optional<ColumnMapping>& mapping = {});

    // The inventory file: its nineteen-column header line, then one line per
    // item in the order given. Numbers and flags are written as they are,
    // "." the decimal separator whatever the locale; a missing sale price is "0".
    static QString exportInventory(const QList<QBInventoryItem*>& items);
    // The header line alone, with its line feed: the import template.
    static QString inventoryHeaderLine();

    // Rows done so far, out of all rows; reported every kProgressStep rows and at the end.
    using Progress = std::function<void(int done, int total)>;
    static constexpr int kProgressStep = 500;
    // Creates the approved classifications that are still missing, then one
    // new item per row with a name and a SKU, linked to its category and
    // subcategory by name. The items are saved in parts of kPartRecords
    // inside one transaction: all or nothing. On failure the context is
    // rolled back, so it must hold no other pending changes (the import
    // runner gives it a working context of its own), and no item pointer
    // is kept: the parts let go of them. A stored record
    // is matched even when deleted, but a live one wins over a deleted one
    // with the same name. Numbers and flags are read after trimming blanks;
    // what still does not read takes its fallback and, given `notes`, is
    // noted by row there, as are the new items whose SKU a live item
    // already has. Returns the number of items created.
    static Result<int> importInventoryFromParsedRows(const QList<CSVRowMap>& rows, ModelContext& context,
                                                     const QSet<QString>& approvedCategories,
                                                     const QSet<QString>& approvedSubcategories,
                                                     const QSet<QString>& approvedTypes,
                                                     const Progress& progress = {}, CSVImportNotes* notes = nullptr);
    // The SKUs of the items that are not deleted, as stored.
    static Result<QSet<QString>> liveItemSkus(ModelContext& context);

    // The customer file: first and last name, e-mail, phone, company,
    // address and notes, one line per customer in the order given.
    static QString exportCustomers(const QList<QBCustomer*>& customers);
    // The header line alone, with its line feed: the import template.
    static QString customerHeaderLine();
    // One new customer per row with a first name (or a full name under
    // "name" to split), saved in parts inside one transaction: all or
    // nothing, the context rolled back on failure. Existing customers are
    // never matched. A table whose quote never closed is refused.
    static Result<int> importCustomers(const Table& table, ModelContext& context,
                                       const std::optional<ColumnMapping>& mapping = {},
                                       const Progress& progress = {});

    // A work-order template's sample import file: the nine fixed columns, a
    // column per checklist line and per custom field, and one sample row.
    static QString workOrderTemplate(const QBWorkOrderTemplate& source);
    static const QString& workOrderSampleEmail();
    // "<name>_import_template.csv", with blanks, slashes, backslashes and
    // control characters of the name made "_" so it stays one file name.
    static QString workOrderTemplateFileName(const QString& templateName);
    // One new work order per row with a title, filled from the template
    // first and the row after; saved in parts inside one transaction, all
    // or nothing. A table whose quote never closed is refused.
    // A status, quantity or due date that does not read keeps its default
    // (pending, 1, none) and, given `notes`, is noted there by row.
    static Result<int> importWorkOrders(const Table& table, ModelContext& context, QBWorkOrderTemplate* source,
                                        const std::optional<ColumnMapping>& mapping = {},
                                        const Progress& progress = {}, CSVImportNotes* notes = nullptr);

    // The serialized units of the items (soft-deleted units left out), one
    // line each, serial numbers in code-point order, with a column per
    // production field in sortOrder.
    static QString exportProduction(const QList<QBInventoryItem*>& items,
                                    const QList<QBProductionField*>& productionFields);
    // The import template: the header line alone, with its line feed.
    static QString productionTemplate();
    // A serialized-unit file read into the import preview's groups: rows by
    // item SKU, else item name, else "Unassigned", each group matched to a
    // stored item (deleted ones too, a live one preferred). Columns that are
    // no standard key become custom values under their header. Reads only;
    // a failed read of the items is an error, never "nothing matched", and
    // so is a table whose quote never closed.
    static Result<QList<IntegrationService::WorksheetImportGroup>>
    parseProductionCSV(const Table& table, ModelContext& context, const std::optional<ColumnMapping>& mapping = {});

    // parseProductionCSV in its steps, so that the long one can run off the
    // main thread. First the stored items' keys (main thread); then the
    // file's rows grouped, each group matched against those keys by one
    // index, so the work grows with rows plus items (any thread: no store,
    // no record); last the groups with their items and the serials those
    // already have (main thread).
    struct ProductionItemKey {
        QString sku;
        QString name;
        bool live = true;
    };
    struct ProductionMatch {
        // Units filled in, all new until productionGroups() knows better.
        QList<IntegrationService::WorksheetImportGroup> groups;
        // Each group's item as a position in the keys; -1 for none.
        QList<qsizetype> items;
    };
    static QList<ProductionItemKey> productionItemKeys(const QList<QBInventoryItem*>& items);
    static Result<ProductionMatch> matchProductionCSV(const Table& table, const std::optional<ColumnMapping>& mapping,
                                                      const QList<ProductionItemKey>& items,
                                                      const Progress& progress = {});
    static QList<IntegrationService::WorksheetImportGroup> productionGroups(ProductionMatch match,
                                                                           const QList<QBInventoryItem*>& items);

    // An import's new records reach the store in parts of this many,
    // inside one transaction: memory stays flat however long the file.
    static constexpr int kPartRecords = 5000;

private:
    // Every import tells its progress alike: after each kProgressStep rows and the last.
    static void reportProgress(const Progress& progress, int done, int total);
    // Opens the save an import writes in parts.
    static Result<void> beginImport(ModelContext& context);
    // After every kPartRecords new records of the type, writes them and lets
    // go of them; a failure rolls everything back.
    static Result<void> saveImportPart(ModelContext& context, int created, const EntityDescriptor& records);
    // The save that ends an import: all of it, or rolled back to nothing.
    static Result<int> saveImport(ModelContext& context, int imported);
};
