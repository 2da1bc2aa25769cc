#include "ShopFixture.h"

#include "BenchStores.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QDateTime>

#include <sqlite3.h>

#include <cstdlib>
#include <vector>

namespace ShopFixture {

namespace {

const char* const kTransactionTypes[] = {"purchase", "sale", "work_order_usage", "adjustment"};

// The movements go in with plain SQL: a million records through any object
// layer would make every run wait for the fixture.
void insertTransactions(const QString& path)
{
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
    BenchStores::execRaw(db, "BEGIN");
    for (int i = 0; i < kTransactions; ++i) {
        const qint64 when = start + (qint64(i) * 7919 % kTransactions) * (kThreeYears / kTransactions);
        const int quantity = 1 + i % 25;
        const QByteArray unitCost = money(i).toString().toUtf8();
        const QByteArray totalCost = (money(i) * Decimal(quantity)).toString().toUtf8();
        const QByteArray reference = QByteArrayLiteral("PO-") + QByteArray::number(i / 10);
        sqlite3_bind_int64(insert, 1, i + 1);
        sqlite3_bind_int64(insert, 2, when);
        sqlite3_bind_int64(insert, 3, when);
        sqlite3_bind_text(insert, 4, kTransactionTypes[i % 4], -1, SQLITE_STATIC);
        sqlite3_bind_int64(insert, 5, quantity);
        sqlite3_bind_text(insert, 6, unitCost.constData(), int(unitCost.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 7, totalCost.constData(), int(totalCost.size()), SQLITE_TRANSIENT);
        if (i % 10 == 0)
            sqlite3_bind_text(insert, 8, reference.constData(), int(reference.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(insert, 8);
        sqlite3_bind_int64(insert, 9, when);
        sqlite3_bind_int64(insert, 10, when);
        sqlite3_bind_int64(insert, 11, when);
        sqlite3_bind_int64(insert, 12, 1 + (qint64(i) * 104'729) % kItems);
        if (sqlite3_step(insert) != SQLITE_DONE)
            std::abort();
        sqlite3_reset(insert);
    }
    BenchStores::execRaw(db, "COMMIT");
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

}

QString itemName(int i)
{
    return QStringLiteral("Item %1").arg((i * 7919) % 100'003, 6, 10, QLatin1Char('0'));
}

Decimal money(int i)
{
    return *Decimal::fromString(QStringLiteral("%1.%2").arg(i % 500).arg(i % 100, 2, 10, QLatin1Char('0')));
}

QByteArray picture(int i)
{
    QByteArray bytes(kPictureBytes, '\0');
    for (int b = 0; b < bytes.size(); ++b)
        bytes[b] = char((b * 31 + i) & 0xff);
    return bytes;
}

void insertItems(ModelContext& context)
{
    std::vector<QBCategory*> categories;
    for (int i = 0; i < kCategories; ++i)
        categories.push_back(context.create<QBCategory>(BenchStores::categoryName(i)));
    for (int i = 0; i < kItems; ++i) {
        auto* item = context.create<QBInventoryItem>(itemName(i), QStringLiteral("SKU-%1").arg(i), i % 40,
                                                     money(i), 5, 20);
        item->setInternalSku(QStringLiteral("INT-%1").arg(i));
        item->setLocation(QStringLiteral("Shelf %1").arg(i % 30));
        item->setSalePrice(money(i * 3));
        item->setCategory(categories[size_t(i % kCategories)]);
        if (i % kPictureEvery == 0)
            item->setImageData(picture(i));
        if (i % 100 == 0)
            item->markDeleted();
    }
}

const QString& path()
{
    static const QString path = [] {
        const QString p = BenchStores::freshPath();
        {
            auto container = BenchStores::openStore(p);
            insertItems(container->mainContext());
            if (!container->mainContext().save())
                std::abort();
        }
        insertTransactions(p);
        return p;
    }();
    return path;
}

}
