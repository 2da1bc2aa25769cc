#pragma once

#include "FakeHttpPeer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <nlohmann/json.hpp>

#include <deque>
#include <mutex>
#include <optional>

// A Square seller for tests, answering as the Square API documents: the
// catalog (paged list with opaque cursors, retrieve, upsert of versioned
// objects that replaces the whole object and refuses a stale or missing
// version of the item or of a variation in it, "#" ids made permanent, a
// missing or deleted object, or a variation it does not hold, refused
// with 400), locations, and inventory (physical counts set in batches of
// at most 100, counts of at most 1,000 objects a request read page by
// page). Writes are idempotent: a repeated key gets its first reply, a key
// reused for another body is refused. Requests without its access token
// get 401. Errors come as Square writes them:
// {"errors":[{"category","code","detail","field"}]}.
class FakeSquare : public FakeHttpPeer {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* kToken = "EAAAl-square-test-token";
    static constexpr qsizetype kMaxCountedIds = 1000;

    enum class Endpoint { CatalogList, CatalogRetrieve, CatalogUpsert, Locations, ChangeInventory, RetrieveCounts };

    struct Fault {
        enum class Kind {
            // Answered as usual: scripts the request after it.
            None,
            // 429, with "Retry-After" when `retryAfter` is not empty.
            RateLimited,
            // 500 with Square's error body.
            ServerError,
            // `status` with `body` exactly.
            Refused,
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
        int status = 400;
        QByteArray body{};
    };

    struct Variation {
        // Made when empty.
        QString id;
        QString name = QStringLiteral("Regular");
        std::optional<QString> sku;
        std::optional<QString> upc;
        std::optional<qint64> priceCents;
    };
    struct Item {
        QString id;
        QString name;
        std::optional<QString> description;
        QList<Variation> variations;
    };

    FakeSquare();

    // Adds an item with its variations as Square would hold them; returns its id.
    QString addItem(Item item);
    // Any catalog object, stored as given; a "version" is added when missing.
    void addObject(Json object);
    std::optional<Json> catalogObject(const QString& id) const;
    // Objects per catalog page; Square chooses, 100 here unless set.
    void setCatalogPageSize(int size);
    // Deletes a variation as Square does: it leaves its item, whose version
    // moves on.
    void deleteVariation(const QString& variationId);

    void addLocation(Json location);

    // The count of the variation at the location in a state, as the text
    // Square keeps; none when never set.
    std::optional<QString> count(const QString& variationId, const QString& locationId,
                                 const QString& state = QStringLiteral("IN_STOCK")) const;
    void setCount(const QString& variationId, const QString& locationId, const QString& quantity,
                  const QString& state = QStringLiteral("IN_STOCK"));
    // How many physical counts were applied to the variation at the location.
    int countWrites(const QString& variationId, const QString& locationId) const;
    // Counts per page; Square chooses, 100 here unless set.
    void setCountsPageSize(int size);

    // The next request to `endpoint` meets `fault`.
    void fail(Endpoint endpoint, Fault fault);
    // From now on every `period`-th request to any of `endpoints`, counted
    // together, meets `fault`; a fault scripted by fail() comes first.
    void failEvery(int period, QList<Endpoint> endpoints, Fault fault);

    // Every catalog object held, deleted ones included, in the order made.
    QList<Json> objects() const;

private:
    struct CountEntry {
        QString variationId;
        QString locationId;
        QString state;
        QString quantity;
    };

    Answer handle(Endpoint endpoint, const Request& request);
    std::optional<Fault> takeFault(Endpoint endpoint);
    Answer catalogList(const Request& request);
    Answer catalogRetrieve(const Request& request);
    Answer locationsReply() const;
    Answer catalogUpsert(const Json& body);
    Answer changeInventory(const Json& body);
    Answer retrieveCounts(const Json& body);
    // Runs a write once per idempotency key; a repeat gets the first reply.
    Answer idempotent(const Json& body, const std::function<Answer(const Json&)>& write);
    QString newId();
    QString cursorFor(int offset) const;
    std::optional<int> offsetOf(const QString& cursor) const;

    mutable std::recursive_mutex m_state;
    QList<Json> m_objects;
    QList<Json> m_locations;
    QList<CountEntry> m_counts;
    QMap<std::pair<QString, QString>, int> m_countWrites;
    QMap<QString, std::pair<QByteArray, Answer>> m_idempotentReplies;
    QMap<Endpoint, std::deque<Fault>> m_faults;
    struct PeriodicFault {
        int period = 0;
        QList<Endpoint> endpoints;
        Fault fault;
        int counted = 0;
    };
    std::optional<PeriodicFault> m_periodicFault;
    int m_catalogPageSize = 100;
    int m_countsPageSize = 100;
    qint64 m_nextId = 1;
    qint64 m_nextVersion = 1'700'000'000'000;
};
