#pragma once

#include "Platform/Result.h"
#include "Services/CSVHierarchyAnalysis.h"
#include "Services/CSVRowMap.h"
#include "Services/IntegrationService.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ModelContext;
class QBCustomer;
class QBInventoryItem;
class QBProductionField;
class QBWorkOrderTemplate;

// Every CSV exchange of the system, in one dialect: comma as the only
// separator, double quote as the only quote, a doubled quote for a literal
// one; LF, CR or CRLF read as a line end, LF written. Files are UTF-8 and
// written without a byte-order mark. Characters are judged as the user sees
// them: a comma or a quote that a combining mark follows is text.
//
// Static operations only. The open and save panels that hand texts in and
// out live with the screens (CSVFileExchange); this side reads and writes
// the chosen files.
class CSVService {
public:
    CSVService() = delete;

    // One column of the file's header row and the known header it matched.
    struct HeaderMatch {
        QString csvHeader;
        QString knownHeader;
        friend bool operator==(const HeaderMatch&, const HeaderMatch&) = default;
    };
    struct HeaderAnalysis {
        QList<HeaderMatch> matched;
        QStringList unmatched;
    };
    // CSV header (trimmed, case as written) to the known header it is read as.
    using ColumnMapping = QHash<QString, QString>;
    using Table = QList<QStringList>;

    // The keys each import knows, lower case, in the order the mapping sheet offers them.
    static const QStringList& inventoryKnownHeaders();
    static const QStringList& customerKnownHeaders();
    static const QStringList& serializedUnitKnownHeaders();

    // Rows of fields, untrimmed; blank lines (and lines of one empty quoted
    // section) give no row, and nothing fails: an unclosed quote takes the
    // rest of the text into the last field.
    static Table parseCSV(QStringView text);
    // One field ready to join with commas. A text starting with = + - @ TAB
    // or CR gets an apostrophe in front so no spreadsheet runs it; a text
    // holding a comma, a quote or a line feed is quoted.
    static QString esc(const std::optional<QString>& value);
    // Trimmed of blanks (line ends stay); none when nothing is left.
    static std::optional<QString> nilIfEmpty(const std::optional<QString>& value);
    static std::optional<QString> nilIfEmpty(const QString& value);

    // Writes the text atomically, replacing the file; the error says why not.
    static Result<void> writeCSVFile(const QString& path, const QString& text);
    // The file parsed as parseCSV parses its text, read in pieces so that
    // neither the whole file nor its whole text is ever held at once. A
    // leading byte-order mark is dropped; a file that cannot be read or is
    // not valid UTF-8 is an error.
    static Result<Table> readCSVTable(const QString& path);

    // Which headers (trimmed and lower-cased, canonical form) equal a known
    // header; the first known header that equals one wins. Texts are
    // returned as passed.
    static HeaderAnalysis analyzeHeaders(const QStringList& csvHeaders, const QStringList& knownHeaders);
    // The key each header cell is read under: the cell trimmed, replaced by
    // the mapping's value when the mapping has one for it, lower-cased.
    static QStringList importKeys(const QStringList& headerRow, const std::optional<ColumnMapping>& mapping);
    // The first row's import keys as a layout the data rows share.
    static std::shared_ptr<const CSVRowMap::Layout> rowLayout(const Table& table,
                                                            const std::optional<ColumnMapping>& mapping);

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
    // subcategory by name, and saves once: all or nothing. On failure the
    // context is rolled back, so it must hold no other pending changes (the
    // import runner gives it a working context of its own). A stored record
    // is matched even when deleted, but a live one wins over a deleted one
    // with the same name. Returns the number of items created.
    static Result<int> importInventoryFromParsedRows(const QList<CSVRowMap>& rows, ModelContext& context,
                                                     const QSet<QString>& approvedCategories,
                                                     const QSet<QString>& approvedSubcategories,
                                                     const QSet<QString>& approvedTypes,
                                                     const Progress& progress = {});

    // The customer file: first and last name, e-mail, phone, company,
    // address and notes, one line per customer in the order given.
    static QString exportCustomers(const QList<QBCustomer*>& customers);
    // The header line alone, with its line feed: the import template.
    static QString customerHeaderLine();
    // One new customer per row with a first name (or a full name under
    // "name" to split), saved once: all or nothing, the context rolled back
    // on failure. Existing customers are never matched.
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
    // first and the row after; saved once, all or nothing.
    static Result<int> importWorkOrders(QStringView csv, ModelContext& context, QBWorkOrderTemplate* source,
                                        const std::optional<ColumnMapping>& mapping = {},
                                        const Progress& progress = {});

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
    // a failed read of the items is an error, never "nothing matched".
    static Result<QList<IntegrationService::WorksheetImportGroup>>
    parseProductionCSV(const Table& table, ModelContext& context, const std::optional<ColumnMapping>& mapping = {});

private:
    // Every import tells its progress alike: after each kProgressStep rows and the last.
    static void reportProgress(const Progress& progress, int done, int total);
    // The one save that ends an import: all of it, or rolled back to nothing.
    static Result<int> saveImport(ModelContext& context, int imported);
};
