#pragma once

#include "Platform/CredentialRule.h"
#include "Platform/HttpSend.h"
#include "Platform/JsonReply.h"
#include "Services/NetworkError.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCoroTask>
#include <QList>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class ErrorReportingService;
class QNetworkAccessManager;

// The status and header fields of an HTTP answer.
struct HttpResponse {
    int statusCode = 0;
    QList<QNetworkReply::RawHeaderPair> headers;

    // The field's value (names compare without regard to case); none when absent.
    std::optional<QByteArray> header(QByteArrayView name) const;
};

// An answer as it came: its body bytes, undecoded, and its response.
struct RawReply {
    QByteArray body;
    HttpResponse response;
};

// The HTTP client of the JSON services: the maker's backend, the hosted
// sign-in and the providers' APIs. One call is one exchange; nothing is
// retried, refreshed or kept between calls. An answer other than 2xx, 401
// and 429 that no caller expects is reported to the backend by `request`
// and `formRequest` before the failure reaches the caller.
//
// A POST or PATCH goes out once (HttpSend): a connection lost after it was
// sent fails as a lost reply (NetworkFailure::isReplyLost()), and the caller
// decides. A caller whose write carries an idempotency key, or does once
// what it does twice, says so with HttpSend::Repeat::Safe.
//
// Main thread only: every call is made there and resumes there.
class NetworkService {
    Q_DECLARE_TR_FUNCTIONS(NetworkService)

public:
    // Extra header fields and form fields, applied and sent in this order.
    using Fields = QList<std::pair<QString, QString>>;

    static constexpr int kTimeoutMs = 60'000;
    // How far a compressed reply may expand before Qt's guard against
    // decompression bombs looks at its ratio (beyond this, a reply that
    // gzip shrank more than 40 times, or Brotli or Zstandard more than 100,
    // is refused). The backend compresses, and the first sync of a large
    // shop pulls every record it holds at once: 100,000 items of about a
    // kilobyte of near-alike JSON each, with their stock moves and the rest,
    // stay well within 256 MiB, while Qt's own 10 MiB stopped at 10,000.
    static constexpr qint64 kDecompressedBoundBytes = qint64(256) * 1024 * 1024;

    static NetworkService& shared();

    // The application has one, shared(); tests make their own with a reporter
    // they watch. A request that goes `timeout` without a byte either way
    // fails as timed out.
    explicit NetworkService(ErrorReportingService& reporter,
                            std::chrono::milliseconds timeout = std::chrono::milliseconds(kTimeoutMs));
    ~NetworkService();
    NetworkService(const NetworkService&) = delete;
    NetworkService& operator=(const NetworkService&) = delete;

    // A 2xx reply decoded as T (see JsonReply), member names converted from
    // snake case when `snakeCaseKeys`. A present body, empty or not, goes
    // out as "application/json"; a bearer token as "Authorization"; an API
    // key as "X-API-Key" when there is no bearer token. `headers` come last
    // and replace any field of the same name. A request that carries a
    // credential, or a `secret` body, goes over HTTPS only (CredentialRule):
    // otherwise nothing is sent and the failure says why.
    template <typename T>
    QCoro::Task<NetworkResult<T>> request(QString url, QString method, Fields headers = {},
                                          std::optional<QByteArray> body = std::nullopt,
                                          std::optional<QString> bearerToken = std::nullopt,
                                          std::optional<QString> apiKey = std::nullopt, bool snakeCaseKeys = false,
                                          CredentialRule::Body secrecy = CredentialRule::Body::Plain,
                                          HttpSend::Repeat repeat = HttpSend::Repeat::ByMethod)
    {
        // Named first: GCC 12 corrupts the heap with a braced temporary in a co_await's arguments.
        Outgoing outgoing{std::move(url),         std::move(method), std::move(headers), std::move(body),
                          std::move(bearerToken), std::move(apiKey), false,              secrecy,
                          repeat};
        NetworkResult<RawReply> reply = co_await exchange(std::move(outgoing), Reporting::On);
        co_return decoded<T>(std::move(reply), snakeCaseKeys);
    }

    // `formData` sent as "application/x-www-form-urlencoded" (formEncoded);
    // the reply decoded as T with snake-case member names.
    template <typename T>
    QCoro::Task<NetworkResult<T>> formRequest(QString url, QString method, Fields formData,
                                              std::optional<QString> bearerToken = std::nullopt,
                                              std::optional<QString> apiKey = std::nullopt)
    {
        Outgoing outgoing{std::move(url),    std::move(method), {},   formEncoded(formData), std::move(bearerToken),
                          std::move(apiKey), true,              CredentialRule::Body::Secret};
        NetworkResult<RawReply> reply = co_await exchange(std::move(outgoing), Reporting::On);
        co_return decoded<T>(std::move(reply), true);
    }

    // A 2xx reply as it came; other statuses fail as for `request`, unreported.
    QCoro::Task<NetworkResult<RawReply>> rawRequest(QString url, QString method, Fields headers = {},
                                                    std::optional<QByteArray> body = std::nullopt,
                                                    std::optional<QString> bearerToken = std::nullopt,
                                                    std::optional<QString> apiKey = std::nullopt,
                                                    CredentialRule::Body secrecy = CredentialRule::Body::Plain,
                                                    HttpSend::Repeat repeat = HttpSend::Repeat::ByMethod);

    // Takes each piece of a streamed body as it arrives; a failure stops
    // the exchange with it.
    using BodySink = std::function<Result<void>(QByteArrayView piece)>;
    // The answer's status and header fields, with a 2xx body handed to
    // `sink` piece by piece as it arrives instead of held whole, so that a
    // reply larger than memory can be taken. A 2xx body that breaks off fails
    // as `request`'s does, after `sink` took what came; the caller drops it.
    // Every other rule as for `request`: other statuses fail (their bodies,
    // small, read whole) and are reported, and credentials go over HTTPS only.
    QCoro::Task<NetworkResult<HttpResponse>> streamedRequest(QString url, QString method,
                                                             std::optional<QByteArray> body,
                                                             std::optional<QString> bearerToken, BodySink sink,
                                                             CredentialRule::Body secrecy = CredentialRule::Body::Plain,
                                                             HttpSend::Repeat repeat = HttpSend::Repeat::ByMethod);

    // The address a URL text names; none when it yields none (an empty or
    // relative text included). Characters a URL may not hold are encoded.
    static std::optional<QUrl> requestUrl(const QString& text);
    // Each field as its key unchanged, "=" and its value percent-encoded
    // (UTF-8) except for A–Z a–z 0–9 and -._~!$'()*,;:@/?, joined by "&".
    static QByteArray formEncoded(const Fields& fields);
    // "Retry-After" in seconds when its whole text is a decimal number
    // (sign, fraction and exponent allowed, nothing around it); none for an
    // HTTP date and anything else.
    static std::optional<double> retryAfterSeconds(QByteArrayView header);
    // Why a finished reply got no HTTP answer, in words a user can read; a
    // request cancelled by its transfer time-out says so, a request sent
    // once whose reply was lost (HttpSend::replyLost) too, and so does a
    // compressed body refused as damaged or as a decompression bomb.
    static TransportError transportFailure(const QNetworkReply& reply);

private:
    struct Outgoing {
        QString url;
        QString method;
        Fields headers;
        std::optional<QByteArray> body;
        std::optional<QString> bearerToken;
        std::optional<QString> apiKey;
        bool isForm = false;
        CredentialRule::Body secrecy = CredentialRule::Body::Plain;
        HttpSend::Repeat repeat = HttpSend::Repeat::ByMethod;
    };
    enum class Reporting { On, Off };

    // With a sink, a 2xx body goes to it and the reply's body stays empty.
    QCoro::Task<NetworkResult<RawReply>> exchange(Outgoing outgoing, Reporting reporting,
                                                  const BodySink* sink = nullptr);

    template <typename T>
    static NetworkResult<T> decoded(NetworkResult<RawReply> reply, bool snakeCaseKeys)
    {
        if (!reply)
            return reply.failure();
        Result<T> value = JsonReply::decode<T>(reply.value().body, snakeCaseKeys ? JsonReply::Keys::FromSnakeCase
                                                                                 : JsonReply::Keys::AsSent);
        if (!value)
            return NetworkError::decodingError(value.error().message);
        return std::move(value).value();
    }

    ErrorReportingService& m_reporter;
    std::chrono::milliseconds m_timeout;
    QNetworkAccessManager* m_network;
};
