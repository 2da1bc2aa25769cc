// The maker's backend as the tests fake it, on its own: "/api/v1/sync",
// the sync log, error reports and the hosted sign-in's token routes (any
// password signs in), on 127.0.0.1 at a port of the system's choosing.
// Prints its address on the first line, then serves until its standard
// input ends, so that the application or a benchmark can push to it from
// another process.
//
// fake_sync_backend [--shared] [--refuse <key>=<field error>]... [--shop <items>]
//
// --shared serves several machines as one shop's backend (an edit behind
// the server's version is answered "conflict_server_wins", as the
// backend answers it, without the server's copy); each --refuse turns down every change whose data holds
// <key>, answering "rejected" with the field error. --shop answers a full pull
// with a shop of the shared fixture's shape made as the reply is sent: 200
// categories of 3 subcategories, <items> items (each 50th with an 8 KB
// picture, each 83rd linked to the next as its wholesale item) and 10 stock
// movements for each item. A line
// "edit <entity> <server id> <key>=<value>..." on standard input is an
// edit of another device the server takes.
#include "FakeHttpPeer.h"
#include "FakeSyncServer.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace {

constexpr int kShopCategories = 200;
constexpr int kShopSubcategoriesEach = 3;
constexpr int kShopMovementsEach = 10;
constexpr int kShopPictureEvery = 50;
constexpr int kShopPictureBytes = 8 * 1024;
constexpr int kShopWholesaleEvery = 83;
constexpr int kShopChangesPerPiece = 500;

// The changes of the generated shop, in the order a server keeps its
// tables: categories, subcategories, items, movements.
class ShopChanges {
public:
    explicit ShopChanges(int items) : m_items(items) {}

    QByteArray next()
    {
        QByteArray piece;
        for (int made = 0; made < kShopChangesPerPiece && m_next < total(); ++made, ++m_next) {
            if (m_next > 0)
                piece += ',';
            piece += change(m_next);
        }
        return piece;
    }

private:
    qint64 total() const
    {
        return kShopCategories * (1 + kShopSubcategoriesEach) + qint64(m_items) * (1 + kShopMovementsEach);
    }

    static QByteArray text(const QByteArray& key, const QByteArray& value)
    {
        return '"' + key + R"(":")" + value + '"';
    }
    static QByteArray record(const char* entity, const QByteArray& serverId, const QByteArrayList& fields)
    {
        return R"({"entity":")" + QByteArray(entity) + R"(","action":"create","server_id":")" + serverId
            + R"(","modified_at":"2025-02-01T09:30:00Z","version":1,"data":{)" + fields.join(',') + "}}";
    }
    static QByteArray number(qint64 n) { return QByteArray::number(n); }
    static QByteArray picture(int item)
    {
        QByteArray bytes(kShopPictureBytes, Qt::Uninitialized);
        quint32 state = quint32(item) * 2654435761u + 1;
        for (char& byte : bytes) {
            state = state * 1664525u + 1013904223u;
            byte = char(state >> 24);
        }
        return bytes.toBase64();
    }

    QByteArray change(qint64 index) const
    {
        if (index < kShopCategories)
            return record("categories", "c-" + number(index), {text("name", "Category " + number(index))});
        index -= kShopCategories;
        if (index < kShopCategories * kShopSubcategoriesEach) {
            return record("subcategories", "s-" + number(index),
                          {text("name", "Subcategory " + number(index)),
                           text("category_id", "c-" + number(index / kShopSubcategoriesEach))});
        }
        index -= kShopCategories * kShopSubcategoriesEach;
        if (index < m_items)
            return item(int(index));
        index -= m_items;
        const qint64 item = index / kShopMovementsEach;
        return record("inventory_transactions", "t-" + number(index),
                      {text("transaction_type", index % kShopMovementsEach == 0 ? "purchase" : "sale"),
                       text("quantity", number(1 + index % 7)), text("unit_cost", "3.25"),
                       text("total_cost", "6.50"), text("transaction_date", "2025-01-15T10:00:00Z"),
                       text("reference", "PO-" + number(index)), text("notes", "Counted at the bench"),
                       text("item_id", "i-" + number(item))});
    }

    QByteArray item(int i) const
    {
        const int subcategory = i % (kShopCategories * kShopSubcategoriesEach);
        QByteArrayList fields{text("name", "Item " + number(i)),
                              text("sku", "SKU-" + number(i)),
                              text("item_description", "A part kept for the shop's own builds, number " + number(i)),
                              text("location", "Shelf " + number(i % 40)),
                              text("barcode", QByteArray::number(400000000000LL + i)),
                              text("quantity", number(i % 40)),
                              text("unit_cost", "3.25"),
                              text("sale_price", "9.99"),
                              text("reorder_point", "5"),
                              text("unit_of_measure", "each"),
                              text("is_serialized", "false"),
                              text("is_wholesale", "false"),
                              text("category_id", "c-" + number(subcategory / kShopSubcategoriesEach)),
                              text("subcategory_id", "s-" + number(subcategory))};
        if (i % kShopWholesaleEvery == 0 && i + 1 < m_items)
            fields.append(text("wholesale_linked_item_id", "i-" + number(i + 1)));
        if (i % kShopPictureEvery == 0)
            fields.append(text("image_data", picture(i)));
        return record("inventory_items", "i-" + number(i), fields);
    }

    int m_items;
    qint64 m_next = 0;
};

// "edit inventory_items srv-3 name=Bolt quantity=7" as another device's change.
void applyEditLine(FakeSyncServer& sync, const QString& line)
{
    const QStringList words = line.simplified().split(u' ');
    if (words.size() < 4 || words.first() != u"edit")
        return;
    QJsonObject data;
    for (const QString& field : words.mid(3))
        data.insert(field.section(u'=', 0, 0), field.section(u'=', 1));
    sync.applyFromDevice(QStringLiteral("another-device"), QJsonObject{{QStringLiteral("entity"), words.at(1)},
                                                                       {QStringLiteral("action"), QStringLiteral("update")},
                                                                       {QStringLiteral("server_id"), words.at(2)},
                                                                       {QStringLiteral("data"), data}});
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FakeHttpPeer peer;
    FakeSyncServer sync(peer);
    QHash<QString, QString> refusals;
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == u"--shared") {
            sync.shareBetweenDevices();
        } else if (arguments.at(i) == u"--shop" && i + 1 < arguments.size()) {
            const int items = arguments.at(++i).toInt();
            sync.streamFullPullsFrom([items] {
                return [changes = std::make_shared<ShopChanges>(items)] { return changes->next(); };
            });
        } else if (arguments.at(i) == u"--refuse" && i + 1 < arguments.size()) {
            const QString refused = arguments.at(++i);
            refusals.insert(refused.section(u'=', 0, 0), refused.section(u'=', 1));
        }
    }
    sync.refuseWhen([refusals](const QJsonObject& change) -> std::optional<FakeSyncServer::Refusal> {
        const QJsonObject data = change.value(QStringLiteral("data")).toObject();
        for (auto refused = refusals.cbegin(); refused != refusals.cend(); ++refused) {
            if (data.contains(refused.key()))
                return FakeSyncServer::Refusal{QStringLiteral("rejected"), {refused.key() + u": " + refused.value()}};
        }
        return std::nullopt;
    });
    const QByteArray token = R"({"access_token":"access-1","refresh_token":"refresh-1","expires_in":3600,)"
                             R"("user":{"id":"u-1","email":"ann@shop.test"}})";
    peer.answer(QStringLiteral("POST"), QStringLiteral("/auth/v1/token?grant_type=password"), {200, token});
    peer.answer(QStringLiteral("POST"), QStringLiteral("/auth/v1/token?grant_type=refresh_token"), {200, token});
    peer.answer(QStringLiteral("POST"), QStringLiteral("/api/v1/errors"), {201, "{}"});
    peer.answer(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/log"),
                {200, R"({"logs":[],"total_count":0,"page":1,"per_page":50})"});
    peer.answer(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/log"), {201, "{}"});
    std::printf("%s\n", qPrintable(peer.baseUrl()));
    std::fflush(stdout);
    char line[1024];
    while (std::fgets(line, sizeof line, stdin))
        applyEditLine(sync, QString::fromUtf8(line));
    return 0;
}
