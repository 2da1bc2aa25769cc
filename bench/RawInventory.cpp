/*
 * Reads the inventory items not marked deleted straight from SQLite into plain structs. liveItems
 * steps through one select, and readItem turns each result row into a RawItem by way of a cursor
 * that moves one column on with every value read. The order of reads in readItem is thus tied to
 * the order of the select's columns, and neither can change alone.
 */
#include "RawInventory.h"

#include <sqlite3.h>

namespace RawInventory {

namespace {

// Borrows the statement and starts at column 0, so each result row needs a new Row, made while the
// statement stands on that row.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}

    // Only looks at the current column, without moving on, so the value can still be read
    // afterwards.
    bool isNull() const { return sqlite3_column_type(m_statement, m_column) == SQLITE_NULL; }
    qint64 integer() { return sqlite3_column_int64(m_statement, m_column++); }
    bool flag() { return integer() != 0; }
    QString text()
    {
        // The text is asked for before its length, so the length is that of the UTF-8 form. The
        // column advances only in the second call, since both must name the same one.
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, m_column));
        return QString::fromUtf8(utf8, sqlite3_column_bytes(m_statement, m_column++));
    }
    QDateTime time() { return QDateTime::fromMSecsSinceEpoch(integer(), Qt::UTC); }
    // Decimals are stored as text; one that cannot be parsed becomes the default Decimal.
    Decimal decimal() { return Decimal::fromString(text()).value_or(Decimal()); }
    QByteArray bytes()
    {
        // SQLite's pointer lasts only until the next step, so the bytes are copied into the
        // QByteArray.
        const void* data = sqlite3_column_blob(m_statement, m_column);
        return QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(m_statement, m_column++));
    }

    // Takes one of the readers above as a member pointer and calls it only for a value that is not
    // NULL.
    template <typename Read>
    auto optional(Read read) -> std::optional<decltype((this->*read)())>
    {
        if (isNull()) {
            // A NULL still uses up its column: with no serverId in column 1, syncStatusRaw must be
            // read from column 2.
            ++m_column;
            return std::nullopt;
        }
        return (this->*read)();
    }

private:
    sqlite3_stmt* m_statement;
    int m_column = 0;
};

RawItem readItem(sqlite3_stmt* statement)
{
    Row row(statement);
    RawItem item;
    item.id = row.integer();
    item.serverId = row.optional(&Row::text);
    item.syncStatusRaw = row.text();
    item.lastModifiedLocally = row.time();
    item.lastSyncedAt = row.optional(&Row::time);
    item.syncVersion = row.integer();
    item.syncSnapshot = row.optional(&Row::text);
    item.name = row.text();
    item.sku = row.text();
    item.internalSku = row.optional(&Row::text);
    item.barcode = row.optional(&Row::text);
    item.itemDescription = row.optional(&Row::text);
    item.location = row.optional(&Row::text);
    item.type = row.optional(&Row::text);
    item.quantity = row.integer();
    item.unitCost = row.decimal();
    item.salePrice = row.optional(&Row::decimal);
    item.reorderPoint = row.integer();
    item.reorderQuantity = row.integer();
    item.unitOfMeasure = row.text();
    item.unitsPerPackage = row.integer();
    item.isSerialized = row.flag();
    item.isWholesale = row.flag();
    item.isManufactured = row.flag();
    item.isComponent = row.flag();
    item.syncToSquare = row.flag();
    item.syncToGoogle = row.flag();
    item.componentData = row.optional(&Row::bytes);
    item.squareCatalogItemId = row.optional(&Row::text);
    item.squareVariationId = row.optional(&Row::text);
    item.isSquareImport = row.flag();
    item.linkedToLocalItemId = row.optional(&Row::text);
    item.syncToShopify = row.flag();
    item.shopifyProductId = row.optional(&Row::integer);
    item.shopifyVariantId = row.optional(&Row::integer);
    item.shopifyInventoryItemId = row.optional(&Row::integer);
    item.isShopifyImport = row.flag();
    item.lastSquareSyncedQty = row.optional(&Row::integer);
    item.lastShopifySyncedQty = row.optional(&Row::integer);
    // The select yields imageData IS NOT NULL here, a 0 or 1, so the picture itself is not
    // fetched.
    item.hasImage = row.flag();
    item.createdAt = row.time();
    item.updatedAt = row.time();
    item.category = row.optional(&Row::integer);
    item.subcategory = row.optional(&Row::integer);
    item.wholesaleLinkedItem = row.optional(&Row::integer);
    return item;
}

}

std::vector<RawItem> liveItems(sqlite3* db)
{
    sqlite3_stmt* select = nullptr;
    // IS NOT also keeps rows whose status is NULL, which a plain <> comparison would drop.
    sqlite3_prepare_v2(db,
                       "SELECT _pk, serverId, syncStatusRaw, lastModifiedLocally, lastSyncedAt, syncVersion, "
                       "syncSnapshot, name, sku, internalSku, barcode, itemDescription, location, type, "
                       "quantity, unitCost, salePrice, reorderPoint, reorderQuantity, unitOfMeasure, "
                       "unitsPerPackage, isSerialized, isWholesale, isManufactured, isComponent, "
                       "syncToSquare, syncToGoogle, componentData, squareCatalogItemId, squareVariationId, "
                       "isSquareImport, linkedToLocalItemId, syncToShopify, shopifyProductId, "
                       "shopifyVariantId, shopifyInventoryItemId, isShopifyImport, lastSquareSyncedQty, "
                       "lastShopifySyncedQty, imageData IS NOT NULL, createdAt, updatedAt, category, subcategory, "
                       "wholesaleLinkedItem FROM QBInventoryItem WHERE syncStatusRaw IS NOT 'deleted'",
                       -1, &select, nullptr);
    std::vector<RawItem> rows;
    while (sqlite3_step(select) == SQLITE_ROW)
        rows.push_back(readItem(select));
    sqlite3_finalize(select);
    return rows;
}

}
