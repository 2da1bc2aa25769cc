/*
 * Turns one call into one HTTP exchange and sorts every outcome into a value or a typed failure.
 * `rawRequest` and `streamedRequest` pack their arguments into an `Outgoing` and await `exchange`,
 * which builds the request, has the credential rule pass it, sends it and classifies the finished
 * reply. The order of that classification matters: a sink's failure first, then a missing status,
 * then the status code, with Qt's own error code consulted last. The static helpers for URLs, form
 * bodies, "Retry-After" and transport errors keep no state, so they can be called without a
 * service.
 */
#include "Services/NetworkService.h"

#include "Services/ErrorReportingService.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <cmath>

Q_LOGGING_CATEGORY(lcNetwork, "com.marrowindgear.quenbridge.NetworkService")

namespace {

bool isHttpRequestScheme(const QUrl& url)
{
    // QUrl keeps the scheme in lower case, so "HTTPS" in the text matches here too.
    return url.scheme() == u"https" || url.scheme() == u"http";
}

// The most of a streamed body handed on at once.
constexpr qint64 kStreamedPieceBytes = qint64(1) << 20;

bool isSuccess(const QNetworkReply& reply)
{
    // The attribute is invalid until a status line has arrived, so a reply without an HTTP answer
    // is no success.
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() >= 200 && status.toInt() <= 299;
}

// What the reply holds now, handed on; the sink's failure, if any.
std::optional<Error> drainInto(QNetworkReply& reply, const NetworkService::BodySink& sink)
{
    // Hands on pieces of at most 1 MiB: 2.5 MiB waiting become pieces of 1, 1 and 0.5 MiB. Each
    // piece dies at the end of its round, so a sink that keeps the bytes must copy them.
    while (reply.bytesAvailable() > 0) {
        const QByteArray piece = reply.read(kStreamedPieceBytes);
        // A read that yields nothing while bytes are still announced would otherwise loop forever.
        if (piece.isEmpty())
            break;
        if (Result<void> taken = sink(piece); !taken)
            return taken.error();
    }
    return std::nullopt;
}

// The body as UTF-8 text; none when the bytes are no UTF-8.
std::optional<QString> replyBodyAsUtf8(const QByteArray& bytes)
{
    // Stateless makes a multi-byte character cut off at the end count as an error instead of being
    // held back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Assigning to a QString runs the conversion here; with `auto` it would be put off, and
    // hasError() below would be asked too early.
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

}

std::optional<QByteArray> HttpResponse::header(QByteArrayView name) const
{
    // With several fields of one name, the first in the list wins.
    for (const QNetworkReply::RawHeaderPair& field : headers) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return field.second;
    }
    return std::nullopt;
}

std::optional<QUrl> NetworkService::requestUrl(const QString& text)
{
    const QUrl url(text);
    // A text without a scheme parses as a valid but relative URL, hence the second test.
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    return url;
}

NetworkService& NetworkService::shared()
{
    static NetworkService service(ErrorReportingService::shared());
    return service;
}

NetworkService::NetworkService(ErrorReportingService& reporter, std::chrono::milliseconds timeout)
    : m_reporter(reporter), m_timeout(timeout), m_network(new QNetworkAccessManager)
{
}

NetworkService::~NetworkService()
{
    // Replies are children of the manager, so any still around go with it.
    delete m_network;
}

QCoro::Task<NetworkResult<RawReply>> NetworkService::rawRequest(QString url, QString method, Fields headers,
                                                                std::optional<QByteArray> body,
                                                                std::optional<QString> bearerToken,
                                                                std::optional<QString> apiKey,
                                                                CredentialRule::Body secrecy, HttpSend::Repeat repeat)
{
    // A coroutine's by-value parameters live in its frame, so moving them on is fine even after
    // the caller's own arguments are gone.
    Outgoing outgoing{std::move(url),         std::move(method), std::move(headers), std::move(body),
                      std::move(bearerToken), std::move(apiKey), false,              secrecy,
                      repeat};
    co_return co_await exchange(std::move(outgoing), Reporting::Off);
}

QCoro::Task<NetworkResult<HttpResponse>> NetworkService::streamedRequest(QString url, QString method,
                                                                         std::optional<QByteArray> body,
                                                                         std::optional<QString> bearerToken,
                                                                         BodySink sink, CredentialRule::Body secrecy,
                                                                         HttpSend::Repeat repeat)
{
    Outgoing outgoing{std::move(url),         std::move(method), {},    std::move(body),
                      std::move(bearerToken), std::nullopt,      false, secrecy,
                      repeat};
    // `exchange` gets a pointer to this coroutine's own `sink`, which stays alive because this
    // frame is suspended until the exchange ends.
    NetworkResult<RawReply> reply = co_await exchange(std::move(outgoing), Reporting::On, &sink);
    if (!reply)
        co_return reply.failure();
    co_return std::move(reply.value().response);
}

QCoro::Task<NetworkResult<RawReply>> NetworkService::exchange(Outgoing outgoing, Reporting reporting,
                                                              const BodySink* sink)
{
    const std::optional<QUrl> url = requestUrl(outgoing.url);
    if (!url)
        co_return NetworkError::invalidURL();
    QNetworkRequest request(*url);
    request.setTransferTimeout(int(m_timeout.count()));
    request.setDecompressedSafetyCheckThreshold(kDecompressedBoundBytes);
    if (outgoing.isForm)
        request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    else if (outgoing.body)
        request.setRawHeader("Content-Type", "application/json");
    if (outgoing.bearerToken)
        request.setRawHeader("Authorization", "Bearer " + outgoing.bearerToken->toUtf8());
    else if (outgoing.apiKey)
        request.setRawHeader("X-API-Key", outgoing.apiKey->toUtf8());
    // setRawHeader replaces a field of the same name, so these may override the content type and
    // credentials set above. They must be in place before the credential check, which has to see
    // the request as it will be sent.
    for (const auto& [name, value] : std::as_const(outgoing.headers))
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    // The log gets the rule's detailed reason, the caller the wording meant for users.
    if (const std::optional<QString> refused = CredentialRule::check(request, outgoing.secrecy)) {
        qCWarning(lcNetwork, "Request not sent: %s", qUtf8Printable(*refused));
        co_return Error{CredentialRule::userMessage(request)};
    }
    // Qt would read or write local files for other schemes; no such
    // answer is an HTTP response.
    if (!isHttpRequestScheme(*url))
        co_return NetworkError::invalidResponse();

    QNetworkReply* reply = HttpSend::start(*m_network, request, outgoing.method.toUtf8(),
                                           outgoing.body.value_or(QByteArray()), outgoing.repeat);
    // The lambda below writes to this local by reference, so the connection must be cut before
    // this coroutine ends.
    std::optional<Error> sinkFailure;
    QMetaObject::Connection streaming;
    if (sink) {
        // Taken as it comes, so Qt holds no more than what arrived since.
        streaming = QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, sink, &sinkFailure] {
            // Bodies of other statuses are left in the reply, where readAll() picks them up for
            // the error text.
            if (!sinkFailure && isSuccess(*reply))
                sinkFailure = drainInto(*reply, *sink);
            // Aborting makes the reply finish, which wakes the wait below; the stored failure also
            // keeps the sink from being called again.
            if (sinkFailure)
                reply->abort();
        });
    }
    // The signal comes once, so nothing between the start and this line may suspend, or the wait
    // could miss it and never end.
    co_await qCoro(reply, &QNetworkReply::finished);
    QObject::disconnect(streaming);
    // Deletion waits for the event loop, so the reply stays usable for the rest of this function
    // as long as no further co_await is added below.
    reply->deleteLater();
    // Picks up what is still buffered once the reply has finished.
    if (sink && !sinkFailure && isSuccess(*reply))
        sinkFailure = drainInto(*reply, *sink);
    // This must come before the reply's error is read: after our own abort that error is a
    // cancellation, which `transportFailure` would call a time-out.
    if (sinkFailure)
        co_return *sinkFailure;

    // The status comes first: Qt flags a 404 as an error too, yet the server answered.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (!status.isValid()) {
        if (error == QNetworkReply::NoError)
            co_return NetworkError::invalidResponse();
        co_return transportFailure(*reply);
    }
    const int statusCode = status.toInt();
    // For a streamed success the sink has already drained the reply, so this body is empty.
    RawReply raw{reply->readAll(), HttpResponse{statusCode, reply->rawHeaderPairs()}};
    if (statusCode >= 200 && statusCode <= 299) {
        // A success whose body broke off is no answer.
        if (error != QNetworkReply::NoError)
            co_return transportFailure(*reply);
        co_return raw;
    }
    // 429 and 401 return before the reporting below, so neither is reported. A missing
    // "Retry-After" becomes an empty text, which parses to none.
    if (statusCode == 429)
        co_return NetworkError::rateLimited(retryAfterSeconds(raw.response.header("Retry-After").value_or(QByteArray())));
    if (statusCode == 401)
        co_return NetworkError::unauthorized();
    const std::optional<QString> text = replyBodyAsUtf8(raw.body);
    if (reporting == Reporting::On) {
        // A failed form POST reports as "Network.form.POST", a plain GET as "Network.GET".
        const QString context = (outgoing.isForm ? QStringLiteral("Network.form.") : QStringLiteral("Network."))
            + outgoing.method;
        m_reporter.report(QStringLiteral("HTTP %1: ").arg(statusCode) + text.value_or(QStringLiteral("no body")),
                          context, QStringLiteral("error"),
                          {{QStringLiteral("url"), outgoing.url}, {QStringLiteral("status_code"), QString::number(statusCode)}});
    }
    co_return NetworkError::httpError(statusCode, text);
}

TransportError NetworkService::transportFailure(const QNetworkReply& reply)
{
    // Nothing else cancels our requests than their transfer time-out.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return TransportError{QNetworkReply::TimeoutError, tr("The request timed out.")};
    if (HttpSend::replyLost(reply))
        return TransportError{QNetworkReply::ContentReSendError,
                              tr("The connection was lost before the server answered; it may have carried out "
                                 "the request, so it was not sent again.")};
    // Qt drops a compressed body it cannot unpack, and one that grows past
    // the bound far faster than real data does, saying little more than that.
    if (reply.error() == QNetworkReply::UnknownContentError && reply.hasRawHeader("Content-Encoding")) {
        return TransportError{QNetworkReply::UnknownContentError,
                              tr("The server's reply could not be unpacked: it is damaged, or it grows past %1 MB "
                                 "as only a decompression bomb does.")
                                  .arg(kDecompressedBoundBytes / (1024 * 1024))};
    }
    return TransportError{reply.error(), reply.errorString()};
}

QByteArray NetworkService::formEncoded(const Fields& fields)
{
    // Query characters (RFC 3986) less "+", "&" and "=", which a form gives meaning to.
    static const QByteArray kKept = "-._~!$'()*,;:@/?";
    // A field "q" with the value "a b&c" becomes "q=a%20b%26c": a space turns into "%20", not "+".
    // Keys go out as they are, so they must not hold "&", "=" or other characters a form gives
    // meaning to. No fields give an empty body.
    QByteArrayList pieces;
    pieces.reserve(fields.size());
    for (const auto& [key, value] : fields)
        pieces.append(key.toUtf8() + '=' + value.toUtf8().toPercentEncoding(kKept));
    return pieces.join('&');
}

std::optional<double> NetworkService::retryAfterSeconds(QByteArrayView header)
{
    static const QRegularExpression decimal(QStringLiteral("\\A[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?\\z"));
    const QString text = QString::fromLatin1(header);
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool converted = false;
    const double seconds = text.toDouble(&converted);
    // "1e999" fits the pattern but overflows a double, so it gives none, while "1.5e2" gives 150.
    // A negative number such as "-5" passes through, so callers must be ready for it.
    if (!converted || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}
