/*
 * Builds the benchmark shop in two passes over one file: categories, items and links through a
 * ModelContext, then the stock movements through a raw SQLite connection. Values derive from the
 * running index alone, so two builds give the same names, prices and links. path() and largePath()
 * build on their first call and keep the answer for the rest of the process; freshCopy() copies
 * what path() names. The movements refer to items by key, so the items must be saved before they
 * go in.
 */
#include "ShopFixture.h"

#include "BenchStores.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QDateTime>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdlib>
#include <vector>

namespace ShopFixture {

namespace {

const char* const kTransactionTypes[] = {"purchase", "sale", "work_order_usage", "adjustment"};

// The movements go in with plain SQL: a million records through any object
// layer would make every run wait for the fixture.
void insertTransactions(const QString& path, int scale)
{
    const int transactions = kTransactions * scale;
    const int items = kItems * scale;
    sqlite3* db = BenchStores::openRaw(path);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO QBInventoryTransaction (_pk, serverId, syncStatusRaw, "
                       "lastModifiedLocally, lastSyncedAt, syncVersion, transactionTypeRaw, quantity, "
                       "unitCost, totalCost, reference, notes, transactionDate, createdAt, updatedAt, "
                       "item, workOrder) VALUES (?, NULL, 'synced', ?, ?, 1, ?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, NULL)",
                       -1, &insert, nullptr);
    const qint64 start = QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
    constexpr qint64 kThreeYears = 3LL * 365 * 24 * 3600 * 1000;
    // One transaction around the whole loop; otherwise SQLite would commit after each insert.
    BenchStores::execRaw(db, "BEGIN");
    for (int i = 0; i < transactions; ++i) {
        // 7919 shares no factor with the number of movements, so the remainder visits each time
        // slot once, out of order. At scale 1 a slot is 94,608 ms wide, and movement 1 lands in
        // slot 7919, about 8.7 days after the start. The product passes the range of int, hence
        // qint64.
        const qint64 when = start + (qint64(i) * 7919 % transactions) * (kThreeYears / transactions);
        const int quantity = 1 + i % 25;
        const QByteArray unitCost = money(i).toString().toUtf8();
        const QByteArray totalCost = (money(i) * Decimal(quantity)).toString().toUtf8();
        const QByteArray reference = QByteArrayLiteral("PO-") + QByteArray::number(i / 10);
        sqlite3_bind_int64(insert, 1, i + 1);
        sqlite3_bind_int64(insert, 2, when);
        sqlite3_bind_int64(insert, 3, when);
        // The type names are literals that outlive the statement, so SQLite may keep the pointer;
        // the byte arrays below end with each pass, so their text is copied.
        sqlite3_bind_text(insert, 4, kTransactionTypes[i % 4], -1, SQLITE_STATIC);
        sqlite3_bind_int64(insert, 5, quantity);
        sqlite3_bind_text(insert, 6, unitCost.constData(), int(unitCost.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 7, totalCost.constData(), int(totalCost.size()), SQLITE_TRANSIENT);
        // One movement in ten carries a reference: number 120 gets PO-12, while 121 to 129 get
        // NULL.
        if (i % 10 == 0)
            sqlite3_bind_text(insert, 8, reference.constData(), int(reference.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(insert, 8);
        sqlite3_bind_int64(insert, 9, when);
        sqlite3_bind_int64(insert, 10, when);
        sqlite3_bind_int64(insert, 11, when);
        // The result runs from 1 to the number of items and is used as the item's key: movement 1
        // belongs to item 4730 at scale 1. The multiplier shares no factor with the item count, so
        // each item receives exactly ten movements.
        sqlite3_bind_int64(insert, 12, 1 + (qint64(i) * 104'729) % items);
        if (sqlite3_step(insert) != SQLITE_DONE)
            std::abort();
        sqlite3_reset(insert);
    }
    BenchStores::execRaw(db, "COMMIT");
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

}

// Scatters the names so that insertion order is not name order: item 2 becomes "Item 015838". The
// modulus is prime, so names are distinct up to index 100,002 and repeat after that, as they do in
// the large shop.
QString itemName(int i)
{
    return QStringLiteral("Item %1").arg((qint64(i) * 7919) % 100'003, 6, 10, QLatin1Char('0'));
}

// Gives 0.00 to 499.99 for an index of zero or more: 1234 yields 234.34. The text is then well
// formed, which the unchecked dereference relies on.
Decimal money(int i)
{
    return *Decimal::fromString(QStringLiteral("%1.%2").arg(i % 500).arg(i % 100, 2, 10, QLatin1Char('0')));
}

// A byte pattern that depends on the index modulo 256: picture 50 starts with 50, 81, 112.
QByteArray picture(int i)
{
    QByteArray bytes(kPictureBytes, '\0');
    for (int b = 0; b < bytes.size(); ++b)
        bytes[b] = char((b * 31 + i) & 0xff);
    return bytes;
}

void insertItems(ModelContext& context, int scale)
{
    std::vector<QBCategory*> categories;
    for (int i = 0; i < kCategories; ++i)
        categories.push_back(context.create<QBCategory>(BenchStores::categoryName(i)));
    for (int i = 0; i < kItems * scale; ++i) {
        auto* item = context.create<QBInventoryItem>(itemName(i), QStringLiteral("SKU-%1").arg(i), i % 40,
                                                     money(i), 5, 20);
        item->setInternalSku(QStringLiteral("INT-%1").arg(i));
        item->setLocation(QStringLiteral("Shelf %1").arg(i % 30));
        item->setSalePrice(money(i * 3));
        item->setCategory(categories[size_t(i % kCategories)]);
        if (i % kPictureEvery == 0)
            item->setImageData(picture(i));
        // Each index divisible by 100 is also divisible by 50, so the deleted items have pictures
        // too.
        if (i % 100 == 0)
            item->markDeleted();
    }
}

void classifyAndLink(ModelContext& context)
{
    FetchDescriptor<QBCategory> byId;
    const QList<QBCategory*> categories = context.fetch(byId).value();
    std::vector<std::vector<QBSubcategory*>> subcategories(size_t(categories.size()));
    for (qsizetype c = 0; c < categories.size(); ++c) {
        for (int s = 0; s < kSubcategoriesPerCategory; ++s) {
            auto* subcategory = context.create<QBSubcategory>(QStringLiteral("Sub %1-%2").arg(c).arg(s), categories[c]);
            context.create<QBItemType>(QStringLiteral("Type %1-%2").arg(c).arg(s), categories[c], subcategory);
            subcategories[size_t(c)].push_back(subcategory);
        }
    }
    const QList<QBInventoryItem*> items = context.fetch(FetchDescriptor<QBInventoryItem>()).value();
    // The position in the fetched list stands in for the index of insertItems. Subcategory and
    // category agree only while both fetches return records in the order they were created.
    for (qsizetype i = 0; i < items.size(); ++i) {
        QBInventoryItem* item = items[i];
        const size_t category = size_t(i % kCategories);
        // Item 401 falls in category 1 and, as 401 / 200 is 2, in its subcategory 2.
        const int sub = int(i / kCategories) % kSubcategoriesPerCategory;
        item->setSubcategory(subcategories[category][size_t(sub)]);
        item->setType(QStringLiteral("Type %1-%2").arg(category).arg(sub));
        item->setIsComponent(i % kComponentEvery == 5);
        if (i == 0)
            continue;
        const QBInventoryItem* local = items[i - 1];
        // The first matching rule wins, so an item gets at most one kind of link, to the item just
        // before it: item 98 is a Square import of item 97.
        if (i % kSquareLinkEvery == 1) {
            item->setIsSquareImport(true);
            item->setLinkedToLocalItemId(local->sku());
        } else if (i % kShopifyLinkEvery == 2) {
            item->setIsShopifyImport(true);
            item->setSyncToShopify(true);
            item->setLinkedToLocalItemId(local->internalSku());
        } else if (i % kWholesaleEvery == 3) {
            item->setIsWholesale(true);
            item->setWholesaleLinkedItem(items[i - 1]);
        }
    }
}

namespace {

void build(const QString& p, int scale = 1)
{
    {
        // The inner block closes the container before insertTransactions opens the same file by
        // itself.
        auto container = BenchStores::openStore(p);
        insertItems(container->mainContext(), scale);
        classifyAndLink(container->mainContext());
        if (!container->mainContext().save())
            std::abort();
    }
    insertTransactions(p, scale);
}

QString& writtenShop()
{
    static QString written;
    return written;
}

}

const QString& path()
{
    static const QString path = [] {
        if (!writtenShop().isEmpty())
            return writtenShop();
        const QString p = BenchStores::freshPath();
        build(p);
        return p;
    }();
    return path;
}

const QString& largePath()
{
    // Does not look at writtenShop(), so a shop set through useWritten has no effect here.
    static const QString path = [] {
        const QString p = BenchStores::freshPath();
        build(p, kLargeScale);
        return p;
    }();
    return path;
}

void useWritten(const QString& path)
{
    writtenShop() = path;
}

QString freshCopy()
{
    return BenchStores::freshCopyOf(path());
}

bool writeStore(const QString& path)
{
    if (QFileInfo::exists(path))
        return false;
    build(path);
    return QFileInfo::exists(path);
}

}
