#pragma once

// What the fake store's parts share: how it answers and writes its values.

#include "FakeShopify.h"

#include "Platform/Decimal.h"
#include "Services/Integrations/Shopify/ShopifyGID.h"

#include <QStringList>

namespace FakeShopifyWire {

using Json = FakeShopify::Json;

inline constexpr const char* kApiPath = "/admin/api/2025-10";
inline constexpr int kMaxQueryCost = 1000;

inline FakeHttpPeer::Answer jsonAnswer(int status, const Json& body)
{
    return {status, QByteArray::fromStdString(body.dump()), {}};
}

inline Json text(const QString& value)
{
    return value.toStdString();
}

inline Json gid(ShopifyObject type, qint64 id)
{
    return shopifyGID(type, id).toStdString();
}

inline std::optional<qint64> idOf(const Json& value)
{
    return value.is_string() ? parseShopifyGID(QString::fromStdString(value.get<std::string>())) : std::nullopt;
}

// The member's text; empty when it is missing, null or no text.
inline std::string textOr(const Json& object, const char* key)
{
    return object.is_object() && object.contains(key) && object[key].is_string() ? object[key].get<std::string>()
                                                                                   : std::string();
}

inline Json userError(const Json& field, const std::string& message, const std::string& code)
{
    return Json::object({{"field", field}, {"message", message}, {"code", code}});
}

// Money as the store writes it: two decimals; none for text that is no
// number of at least 0.
inline std::optional<QString> moneyText(const Json& value)
{
    const QString written = value.is_string() ? QString::fromStdString(value.get<std::string>())
                                              : QString::fromStdString(value.dump());
    const std::optional<Decimal> amount = Decimal::fromString(written);
    if (!amount || amount->isNegative())
        return std::nullopt;
    QString digits = amount->rounded(2).toString();
    if (!digits.contains(u'.'))
        digits += u".";
    while (digits.section(u'.', 1).size() < 2)
        digits += u'0';
    return digits;
}

// The reasons the store takes for a quantity change.
inline const QStringList kQuantityReasons{
    QStringLiteral("correction"), QStringLiteral("cycle_count_available"), QStringLiteral("damaged"),
    QStringLiteral("movement_created"), QStringLiteral("movement_updated"), QStringLiteral("movement_received"),
    QStringLiteral("movement_canceled"), QStringLiteral("other"), QStringLiteral("promotion"),
    QStringLiteral("quality_control"), QStringLiteral("received"), QStringLiteral("reservation_created"),
    QStringLiteral("reservation_deleted"), QStringLiteral("reservation_updated"), QStringLiteral("restock"),
    QStringLiteral("safety_stock"), QStringLiteral("shrinkage")};

// The answer of a fault that stops a request before the store reads it:
// a 429, a 500, a page that is no JSON.
inline std::optional<FakeHttpPeer::Answer> refusedBeforeReading(const FakeShopify::Fault& fault)
{
    using Kind = FakeShopify::Fault::Kind;
    if (fault.kind == Kind::RateLimited) {
        FakeHttpPeer::Answer answer = jsonAnswer(
            429, {{"errors", "Exceeded 2 calls per second for api client. Reduce request rates to resume "
                             "uninterrupted service."}});
        if (!fault.retryAfter.isEmpty())
            answer.headers.append({"Retry-After", fault.retryAfter});
        return answer;
    }
    if (fault.kind == Kind::ServerError)
        return jsonAnswer(500, {{"errors", "Internal Server Error"}});
    if (fault.kind == Kind::NotJson)
        return FakeHttpPeer::Answer{200, "<html><body><h1>502 Bad Gateway</h1></body></html>", {}, 0, false, "text/html"};
    return std::nullopt;
}

// Every request must carry the store's access token.
inline bool carriesToken(const FakeHttpPeer::Request& request)
{
    return request.headerValues("X-Shopify-Access-Token") == QList<QByteArray>{FakeShopify::kToken};
}

inline FakeHttpPeer::Answer unauthorized()
{
    return jsonAnswer(401, {{"errors", "[API] Invalid API key or access token (unrecognized login or wrong password)"}});
}

}

