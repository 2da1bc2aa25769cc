#pragma once

#include "FakeGraphQL.h"
#include "FakeHttpPeer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <deque>
#include <mutex>
#include <optional>

// A Shopify store for tests, answering as the Admin API 2025-10 documents:
// GraphQL (products, product, locations, location with its inventory
// levels, inventoryItem with its level at a location,
// productVariantsBulkUpdate, productSet (an upsert when given an
// identifier's handle), inventorySetQuantities compared
// with each level's count, inventoryActivate) checked against the schema's own types and priced into
// a query-cost bucket that refills at its restore rate and throttles what
// it cannot cover; the REST variant resource; the OAuth token endpoint.
// Requests without its access token, or after it was revoked, get 401.
// Stock is held per location: an item is stocked where it has a level, and
// a quantity set where it has none is refused as not stocked there until
// the item is activated at that location. The store stocks a new product
// at its first location. Faults are scripted per operation, each taking the
// next request of it.
class FakeShopify : public FakeHttpPeer {
public:
    using Json = FakeGraphQL::Json;

    struct Variant {
        qint64 id = 0;
        QString sku;
        // As the store writes money: "12.50".
        QString price = QStringLiteral("0.00");
        std::optional<QString> barcode;
        qint64 inventoryItemId = 0;
        // The store sends null for its SKU: it has none at all.
        bool skuAbsent = false;
    };
    struct Product {
        qint64 id = 0;
        QString title;
        QString descriptionHtml;
        QList<Variant> variants;
        // Made from the title when empty, unique in the store.
        QString handle{};
    };
    struct Location {
        qint64 id = 0;
        QString name;
        bool isActive = true;
    };

    struct Fault {
        enum class Kind {
            // 429, with "Retry-After" when `retryAfter` is not empty.
            RateLimited,
            ServerError,
            // A throttled reply reporting `available` points in the bucket.
            Throttled,
            // A 200 reply of top-level "errors" with these messages.
            GraphQLErrors,
            // The mutation refused with these user errors, nothing changed.
            UserErrors,
            // A 200 reply that is no JSON (a proxy's page).
            NotJson,
            // The request is carried out; its reply waits until release().
            AppliedButHeld,
            // The request is carried out; the connection then closes with
            // no reply.
            AppliedThenDropped,
        };
        Kind kind;
        QByteArray retryAfter{};
        QStringList messages{};
        double available = 0;
    };

    static constexpr const char* kShop = "quenbridge-test.myshopify.com";
    static constexpr const char* kToken = "shpat_test_token";

    FakeShopify();

    // The store's contents. Ids are given when not 0, otherwise the next
    // free. A product's variants are stocked at the first location, when
    // there is one.
    qint64 addProduct(Product product);
    // As the shop owner deletes a product: its variants and their stock go.
    void removeProduct(qint64 productId);
    qint64 addLocation(Location location);
    QList<Product> products() const;
    // None where the item is not stocked.
    std::optional<qint64> onHand(qint64 inventoryItemId, qint64 locationId) const;
    // Stocks the item at the location, when it was not, with this count.
    void setOnHand(qint64 inventoryItemId, qint64 locationId, qint64 quantity);
    // As when the shop uninstalls the app: its token is refused from now on.
    void revokeToken();

    // The bucket starts full. Defaults: the Standard plan's 2,000 points,
    // refilled at 100 a second; 10 points a mutation.
    void setBucket(double maximum, double restoreRate, std::optional<double> available = std::nullopt);
    void setMutationCost(int points);
    // Points the bucket has given for queries and mutations run, after refunds.
    double pointsSpent() const;
    int throttledCount() const;

    // The next `operation` request (a root field, "productSet", or
    // "variants" for the REST resource) meets `fault`.
    void fail(const QString& operation, Fault fault);
    // From now on every `period`-th request of `operations`, counted
    // together, meets `fault`; a scripted fault comes first and is not
    // counted.
    void failEvery(int period, const QStringList& operations, Fault fault);

    // The OAuth app whose authorization code the token endpoint exchanges.
    void setOAuthApp(const QString& clientId, const QString& clientSecret, const QString& code);

    // Each GraphQL request's root field and its variables (none when the
    // body had no "variables").
    struct GraphQLRequest {
        QString operation;
        std::optional<Json> variables;
    };
    QList<GraphQLRequest> graphQLRequests() const;
    // How many GraphQL requests had this root field.
    int requestsOf(const QString& operation) const;

private:
    static FakeGraphQL::Schema adminSchema();
    Answer graphQL(const Request& request);
    Answer variantResource(const Request& request);
    Answer tokenExchange(const Request& request);
    std::optional<Fault> takeFault(const QString& operation);
    Json resolve(const FakeGraphQL::Field& field);
    Json productSource(const Product& product) const;
    Json variantSource(const Variant& variant) const;
    Json updateVariants(const FakeGraphQL::Field& field);
    Json createProduct(const FakeGraphQL::Field& field);
    // A handle no product has yet: `wanted`, or the title's words, with
    // "-1", "-2"... as the store adds on a clash.
    QString freeHandle(const QString& wanted) const;
    Json setQuantities(const FakeGraphQL::Field& field);
    Json activate(const FakeGraphQL::Field& field);
    Json locationSource(const Location& location) const;
    Json levelSource(qint64 inventoryItemId, const Location& location, qint64 onHand) const;
    Json inventoryItemSource(std::optional<qint64> inventoryItemId) const;
    bool knowsInventoryItem(std::optional<qint64> inventoryItemId) const;
    const Location* locationOf(std::optional<qint64> locationId) const;
    void stockAtFirstLocation(const Product& product);
    bool accepts(const Request& request) const;
    void refill();
    // The reply's "extensions": its cost and the bucket's state.
    Json costExtension(int requested, std::optional<int> actual, double available) const;

    mutable std::recursive_mutex m_state;
    FakeGraphQL::Schema m_schema;
    FakeGraphQL::Cursors m_cursors;
    QList<Product> m_products;
    QList<Location> m_locations;
    // By (inventory item, location): the item's level there.
    QMap<std::pair<qint64, qint64>, qint64> m_onHand;
    bool m_tokenRevoked = false;
    qint64 m_nextId = 1001;
    QMap<QString, std::deque<Fault>> m_faults;
    struct PeriodicFault {
        int period = 0;
        QStringList operations;
        Fault fault;
        int counted = 0;
    };
    std::optional<PeriodicFault> m_periodicFault;
    QMap<QString, std::pair<QString, size_t>> m_cursorPositions;
    double m_maximum = 2000;
    double m_restoreRate = 100;
    double m_available = 2000;
    qint64 m_refilledAtMs = 0;
    double m_spent = 0;
    int m_throttled = 0;
    QString m_clientId;
    QString m_clientSecret;
    QString m_code;
};
