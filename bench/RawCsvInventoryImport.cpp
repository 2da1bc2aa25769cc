/*
 * Imports an inventory CSV through prepared SQLite statements in two passes over its rows. The
 * first pass picks the usable rows and gathers the classifications whose folded names match no
 * stored record. Those are inserted next, and their new ids are entered into the same lookups that
 * the item pass then reads. The three Importer steps therefore have to run in that order on one
 * object. Items refer to their category and subcategory by id but keep their type as text.
 */
#include "RawCsvInventoryImport.h"

#include "BenchStores.h"

#include "Platform/Decimal.h"
#include "Platform/UserInput.h"

#include <QDateTime>
#include <QHash>

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace RawCsvInventoryImport {

namespace {

// The message is the connection's latest error, so this has to be called before anything else uses
// the connection. Success differs by call: SQLITE_OK for preparing, SQLITE_DONE for stepping an
// insert.
void check(sqlite3* db, int rc, int expected)
{
    if (rc != expected) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

// The caller owns the statement and must finalize it.
sqlite3_stmt* prepared(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK);
    return statement;
}

// Binds texts as UTF-8, the store file's own encoding, each held until the
// statement's next use.
class TextBinder {
public:
    explicit TextBinder(sqlite3_stmt* statement) : m_statement(statement) {}

    void bind(int index, const std::optional<QString>& text)
    {
        if (!text) {
            sqlite3_bind_null(m_statement, index);
            return;
        }
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the bytes need an
        // owner that outlives the step. Each parameter has its own slot, overwritten only when
        // that parameter is bound again.
        QByteArray& utf8 = m_held[size_t(index)];
        utf8 = text->toUtf8();
        sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    }
    void bind(int index, const std::string& ascii)
    {
        // SQLITE_TRANSIENT has SQLite copy the bytes at once, since callers pass temporaries such
        // as the result of toAscii().
        sqlite3_bind_text(m_statement, index, ascii.data(), int(ascii.size()), SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt* m_statement;
    // Indexed directly by SQLite's parameter numbers, which start at 1, so slot 0 stays empty and
    // 23 is the highest number that fits.
    std::array<QByteArray, 24> m_held;
};

// Zero means no record, which is also what NameIds::id answers for an unknown key, so a failed
// lookup ends up as NULL in the column.
void bindId(sqlite3_stmt* statement, int index, qint64 id)
{
    if (id != 0)
        sqlite3_bind_int64(statement, index, id);
    else
        sqlite3_bind_null(statement, index);
}

// The reset readies the statement for new values but does not clear the old ones, so callers must
// bind every parameter for each row, NULLs included. The row id is read before another insert can
// replace it.
qint64 stepInsert(sqlite3* db, sqlite3_stmt* statement)
{
    check(db, sqlite3_step(statement), SQLITE_DONE);
    sqlite3_reset(statement);
    return sqlite3_last_insert_rowid(db);
}

// Where each column the import reads sits, as the import's own header
// matching finds it.
struct Columns {
    explicit Columns(const CSVRowMap::Layout& layout)
        : name(layout.positionsOf(QStringLiteral("name")))
        , sku(layout.positionsOf(QStringLiteral("sku")))
        , internalSku(layout.positionsOf(QStringLiteral("internal sku")))
        , barcode(layout.positionsOf(QStringLiteral("barcode")))
        , category(layout.positionsOf(QStringLiteral("category")))
        , subcategory(layout.positionsOf(QStringLiteral("subcategory")))
        , type(layout.positionsOf(QStringLiteral("type")))
        , quantity(layout.positionsOf(QStringLiteral("quantity")))
        , unitOfMeasure(layout.positionsOf(QStringLiteral("unit of measure")))
        , unitsPerPackage(layout.positionsOf(QStringLiteral("units per package")))
        , unitCost(layout.positionsOf(QStringLiteral("unit cost")))
        , salePrice(layout.positionsOf(QStringLiteral("sale price")))
        , reorderPoint(layout.positionsOf(QStringLiteral("reorder point")))
        , reorderQuantity(layout.positionsOf(QStringLiteral("reorder quantity")))
        , location(layout.positionsOf(QStringLiteral("location")))
        , description(layout.positionsOf(QStringLiteral("description")))
        , isSerialized(layout.positionsOf(QStringLiteral("is serialized")))
        , isWholesale(layout.positionsOf(QStringLiteral("is wholesale")))
        , isComponent(layout.positionsOf(QStringLiteral("is component")))
    {
    }

    // These are references to what positionsOf answers, not copies, so the layout has to outlive
    // the importer; importFile holds both until the end.
    const CSVRowMap::Positions &name, &sku, &internalSku, &barcode, &category, &subcategory, &type, &quantity,
        &unitOfMeasure, &unitsPerPackage, &unitCost, &salePrice, &reorderPoint, &reorderQuantity, &location,
        &description, &isSerialized, &isWholesale, &isComponent;
};

// One row's fields read by the import's rules: texts trimmed, numbers and
// flags after trimming, anything unreadable its column's fallback.
class Fields {
public:
    explicit Fields(CSVTable::Row row) : m_row(std::move(row)) {}

    // The other readers all start from this one, so a field that is nullopt here takes the
    // fallback in each of them.
    std::optional<QString> text(const CSVRowMap::Positions& at) const
    {
        return CSVText::nilIfEmpty(CSVRowMap::fieldText(m_row, CSVRowMap::lastPresent(at, m_row)));
    }
    std::optional<qint64> whole(const CSVRowMap::Positions& at) const
    {
        const auto read = text(at);
        return read ? UserInput::wholeNumber(*read) : std::nullopt;
    }
    std::optional<Decimal> decimal(const CSVRowMap::Positions& at) const
    {
        const auto read = text(at);
        auto value = read ? Decimal::fromString(*read) : std::nullopt;
        // A number that parses but does not pass fitsArithmetic() is treated like an unreadable
        // one.
        return value && value->fitsArithmetic() ? value : std::nullopt;
    }
    bool flag(const CSVRowMap::Positions& at) const
    {
        const auto read = text(at);
        // Only the word true counts, in any case: TRUE is set, while yes and 1 are not.
        return read && read->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }

private:
    CSVTable::Row m_row;
};

// Ids by folded name, read from the stored rows and extended by what the
// import inserts; each spelling of a file is folded once.
class NameIds {
public:
    // The query must give the id first and the name second. If two stored names fold to the same
    // key, the later row's id wins.
    NameIds(sqlite3* db, const char* storedSql)
    {
        sqlite3_stmt* stored = prepared(db, storedSql);
        while (sqlite3_step(stored) == SQLITE_ROW) {
            const auto* key = static_cast<const char16_t*>(sqlite3_column_text16(stored, 1));
            // Stored names are folded without canonical(), which spellings from the file do go
            // through, so a match relies on stored names being canonical already, as insertNames
            // writes them.
            m_byFolded.insert(UserInput::caseFolded(QString::fromUtf16(key)), sqlite3_column_int64(stored, 0));
        }
        sqlite3_finalize(stored);
    }

    // The folded key of a spelling, and whether a record has it.
    const QString& folded(const QString& spelling)
    {
        // The answer refers into m_folded, where a later insert may move it. Callers must finish
        // with it before folding another spelling through the same object; categories and
        // subcategories have separate ones, so their keys can be used together.
        auto known = m_folded.constFind(spelling);
        if (known == m_folded.cend())
            known = m_folded.insert(spelling, UserInput::caseFolded(UserInput::canonical(spelling)));
        return known.value();
    }
    // An unknown key gives 0, the default of the value type, which callers test as not stored.
    qint64 id(const QString& folded) const { return m_byFolded.value(folded); }
    void enter(const QString& folded, qint64 id) { m_byFolded.insert(folded, id); }

private:
    QHash<QString, QString> m_folded;
    QHash<QString, qint64> m_byFolded;
};

// A classification to insert, by its folded key.
struct NewName {
    // The canonical form of the first spelling met in the file; later spellings with the same key
    // do not change it.
    QString name;
    // The folded key of the parent category, for a subcategory.
    QString parent;
};
using NewNames = QHash<QString, NewName>;

class Importer {
public:
    // The three lookups read their tables here, so an importer sees records stored before its
    // construction and, after that, only those it enters itself. The subcategory key joins
    // category and name with a bar, the same shape the passes below build.
    Importer(sqlite3* db, const CSVTable& table, const CSVRowMap::Layout& layout)
        : m_db(db)
        , m_table(table)
        , m_columns(layout)
        , m_categories(db, "SELECT _pk, name FROM QBCategory")
        , m_subcategories(db, "SELECT s._pk, coalesce(c.name, '') || '|' || s.name FROM QBSubcategory s "
                              "LEFT JOIN QBCategory c ON c._pk = s.category")
        , m_types(db, "SELECT _pk, name FROM QBItemType")
    {
    }

    // The rows that make items, and the classifications they name that are not stored.
    std::vector<qsizetype> collectNewNames()
    {
        std::vector<qsizetype> usable;
        usable.reserve(size_t(m_table.size()));
        // Row 0 holds the headers, so the data starts at 1.
        for (qsizetype r = 1; r < m_table.size(); ++r) {
            const Fields fields(m_table.row(r));
            // An item needs both a name and a SKU. A row without either one is left out of both
            // passes, and its classifications are not created.
            if (!fields.text(m_columns.name) || !fields.text(m_columns.sku))
                continue;
            usable.push_back(r);
            const auto category = fields.text(m_columns.category);
            const auto subcategory = fields.text(m_columns.subcategory);
            if (category) {
                const QString& folded = m_categories.folded(*category);
                // Checking both the stored and the gathered names keeps one record per key: if
                // Tools and TOOLS fold alike and neither is stored, only the first is added.
                if (!m_categories.id(folded) && !m_new.categories.contains(folded))
                    m_new.categories.insert(folded, {UserInput::canonical(*category), {}});
                // A subcategory counts only together with a category; named alone it is ignored
                // here and in insertItems.
                if (subcategory) {
                    // The parent is part of the key, so the same subcategory name under two
                    // categories makes two records.
                    const QString key = folded + u'|' + m_subcategories.folded(*subcategory);
                    if (!m_subcategories.id(key) && !m_new.subcategories.contains(key))
                        m_new.subcategories.insert(key, {UserInput::canonical(*subcategory), folded});
                }
            }
            if (const auto type = fields.text(m_columns.type)) {
                const QString& folded = m_types.folded(*type);
                if (!m_types.id(folded) && !m_new.types.contains(folded))
                    m_new.types.insert(folded, {UserInput::canonical(*type), {}});
            }
        }
        return usable;
    }

    // Categories go first: each new subcategory looks up its parent's id, which for a new category
    // exists only once insertNames has entered it. Types depend on neither.
    void insertClassifications()
    {
        insertNames("QBCategory", m_new.categories, m_categories);
        insertNames("QBSubcategory", m_new.subcategories, m_subcategories, &m_categories);
        insertNames("QBItemType", m_new.types, m_types);
    }

    // Expects the rows chosen by collectNewNames, after insertClassifications has run, so that the
    // names in them resolve to ids.
    int insertItems(const std::vector<qsizetype>& usable)
    {
        sqlite3_stmt* insert = prepared(
            m_db,
            "INSERT INTO QBInventoryItem (serverId, syncStatusRaw, lastModifiedLocally, lastSyncedAt, syncVersion, "
            "syncSnapshot, name, sku, internalSku, barcode, itemDescription, location, type, quantity, unitCost, "
            "salePrice, reorderPoint, reorderQuantity, unitOfMeasure, unitsPerPackage, isSerialized, isWholesale, "
            "isManufactured, isComponent, syncToSquare, syncToGoogle, componentData, squareCatalogItemId, "
            "squareVariationId, isSquareImport, linkedToLocalItemId, syncToShopify, shopifyProductId, "
            "shopifyVariantId, shopifyInventoryItemId, isShopifyImport, lastSquareSyncedQty, lastShopifySyncedQty, "
            "imageData, createdAt, updatedAt, category, subcategory, wholesaleLinkedItem) VALUES (NULL, 'created', "
            "?1, NULL, 0, NULL, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, 0, ?18, 0, 0, "
            "NULL, NULL, NULL, 0, NULL, 0, NULL, NULL, NULL, 0, NULL, NULL, NULL, ?1, ?1, ?19, ?20, NULL)");
        const Columns& c = m_columns;
        TextBinder texts(insert);
        for (const qsizetype r : usable) {
            const Fields fields(m_table.row(r));
            // Parameter 1 appears three times in the statement, giving an item the same modified,
            // created and updated time.
            sqlite3_bind_int64(insert, 1, QDateTime::currentMSecsSinceEpoch());
            texts.bind(2, fields.text(c.name));
            texts.bind(3, fields.text(c.sku));
            texts.bind(4, fields.text(c.internalSku));
            texts.bind(5, fields.text(c.barcode));
            texts.bind(6, fields.text(c.description));
            texts.bind(7, fields.text(c.location));
            // The type is stored as the row's own trimmed text, not as an id or in the canonical
            // spelling given to the new type record.
            const auto type = fields.text(c.type);
            texts.bind(8, type);
            sqlite3_bind_int64(insert, 9, fields.whole(c.quantity).value_or(0));
            texts.bind(10, fields.decimal(c.unitCost).value_or(Decimal()).toAscii());
            // Only a price above zero is stored: 12.50 is kept as text, while 0, -5 or an
            // unreadable field becomes NULL. The unit cost instead falls back to a zero decimal.
            if (const auto salePrice = fields.decimal(c.salePrice); salePrice && *salePrice > Decimal())
                texts.bind(11, salePrice->toAscii());
            else
                sqlite3_bind_null(insert, 11);
            sqlite3_bind_int64(insert, 12, fields.whole(c.reorderPoint).value_or(0));
            sqlite3_bind_int64(insert, 13, fields.whole(c.reorderQuantity).value_or(0));
            texts.bind(14, fields.text(c.unitOfMeasure).value_or(QStringLiteral("ea")));
            const auto units = fields.whole(c.unitsPerPackage);
            // A package holds at least one unit, so 0, a negative or an unreadable count becomes
            // 1, and 12 stays 12.
            sqlite3_bind_int64(insert, 15, units && *units >= 1 ? *units : 1);
            sqlite3_bind_int(insert, 16, fields.flag(c.isSerialized));
            sqlite3_bind_int(insert, 17, fields.flag(c.isWholesale));
            sqlite3_bind_int(insert, 18, fields.flag(c.isComponent));
            qint64 category = 0;
            qint64 subcategory = 0;
            // The keys are built exactly as in collectNewNames; a difference between the two would
            // leave the item without its category or subcategory.
            if (const auto categoryName = fields.text(c.category)) {
                const QString& folded = m_categories.folded(*categoryName);
                category = m_categories.id(folded);
                if (const auto subcategoryName = fields.text(c.subcategory))
                    subcategory = m_subcategories.id(folded + u'|' + m_subcategories.folded(*subcategoryName));
            }
            bindId(insert, 19, category);
            bindId(insert, 20, subcategory);
            stepInsert(m_db, insert);
        }
        sqlite3_finalize(insert);
        // A failed insert aborts the process, so reaching this point means one item for each
        // usable row.
        return int(usable.size());
    }

private:
    // Each name as a new record of the table, under its parent category when `parents` are given.
    void insertNames(const char* table, const NewNames& names, NameIds& ids, const NameIds* parents = nullptr)
    {
        // The two conditional pieces belong together: the category column and its third parameter
        // are either both present or both absent.
        const std::string sql = std::string("INSERT INTO ") + table +
                                " (serverId, name, createdAt, updatedAt, syncStatusRaw, lastModifiedLocally, "
                                "lastSyncedAt, syncVersion" + (parents ? ", category" : "") +
                                ") VALUES (NULL, ?1, ?2, ?2, 'created', ?2, NULL, 0" + (parents ? ", ?3)" : ")");
        sqlite3_stmt* insert = prepared(m_db, sql.c_str());
        TextBinder texts(insert);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // A QHash has no defined order, so the new ids do not follow the order of names in the
        // file.
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            texts.bind(1, it.value().name);
            sqlite3_bind_int64(insert, 2, now);
            if (parents)
                bindId(insert, 3, parents->id(it.value().parent));
            // Entering the new id under the same folded key lets later lookups treat this record
            // like one that was already stored.
            ids.enter(it.key(), stepInsert(m_db, insert));
        }
        sqlite3_finalize(insert);
    }

    sqlite3* m_db;
    const CSVTable& m_table;
    const Columns m_columns;
    NameIds m_categories, m_subcategories, m_types;
    struct {
        NewNames categories, subcategories, types;
    } m_new;
};

}

int importFile(sqlite3* db, const QString& file, const CSVText::ColumnMapping& mapping)
{
    const auto table = CSVText::readCSVTable(file);
    if (!table)
        std::abort();
    const auto layout = CSVText::rowLayout(table.value(), mapping);
    // IMMEDIATE takes the write lock before the importer reads the stored names, so no other
    // connection can add one between the lookup and the inserts. An abort before the COMMIT leaves
    // nothing of the import in the store.
    BenchStores::execRaw(db, "BEGIN IMMEDIATE");
    Importer importer(db, table.value(), *layout);
    const auto usable = importer.collectNewNames();
    importer.insertClassifications();
    const int count = importer.insertItems(usable);
    BenchStores::execRaw(db, "COMMIT");
    return count;
}

}
