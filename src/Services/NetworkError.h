#pragma once

#include "Platform/Result.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

// The failures of the HTTP client, each with the text a user reads. Other
// services raise some of them for conditions of their own (unauthorized
// when there is no session to refresh), and callers match the kind to
// choose their reaction.
class NetworkError {
    Q_DECLARE_TR_FUNCTIONS(NetworkError)

public:
    enum class Kind { HttpError, DecodingError, RateLimited, InvalidURL, InvalidResponse, Unauthorized, NoData };

    // `body` is the reply read as UTF-8; none when the bytes are no UTF-8.
    static NetworkError httpError(int statusCode, std::optional<QString> body);
    // `decoderDescription` says in the decoder's own words what did not fit.
    static NetworkError decodingError(QString decoderDescription);
    static NetworkError rateLimited(std::optional<double> retryAfterSeconds);
    static NetworkError invalidURL() { return NetworkError(Kind::InvalidURL); }
    static NetworkError invalidResponse() { return NetworkError(Kind::InvalidResponse); }
    static NetworkError unauthorized() { return NetworkError(Kind::Unauthorized); }
    // The client itself never raises this one.
    static NetworkError noData() { return NetworkError(Kind::NoData); }

    Kind kind() const { return m_kind; }
    // HttpError only.
    int statusCode() const { return m_statusCode; }
    const std::optional<QString>& body() const { return m_body; }
    // HttpError only: what the body says for people. A JSON body gives its
    // message ("error_description", "msg", "message" …) or none, never its
    // raw text; any other body is its text as it came (empty included).
    std::optional<QString> bodyMessage() const;
    // HttpError only: the code a JSON body names ("error_code", "error").
    std::optional<QString> bodyCode() const;
    // RateLimited only: the server's "Retry-After", in seconds.
    std::optional<double> retryAfter() const { return m_retryAfter; }

    QString errorDescription() const;

    bool operator==(const NetworkError&) const = default;

private:
    explicit NetworkError(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    int m_statusCode = 0;
    std::optional<QString> m_body;
    std::optional<double> m_retryAfter;
    QString m_decoderDescription;
};

// The request never got an HTTP answer: no connection, a time-out, a TLS
// failure, a reply cut off. Passed on in the network layer's own words.
struct TransportError {
    QNetworkReply::NetworkError code = QNetworkReply::UnknownNetworkError;
    QString description;

    bool operator==(const TransportError&) const = default;
};

// Why a call of the HTTP client has no result: one of its own failures,
// the transport's, or one its caller met before sending anything (a build
// without the address it needs).
class NetworkFailure {
public:
    NetworkFailure(NetworkError error) : m_failure(std::move(error)) {}
    NetworkFailure(TransportError error) : m_failure(std::move(error)) {}
    NetworkFailure(Error error) : m_failure(std::move(error)) {}

    // Null for the other two kinds.
    const NetworkError* networkError() const { return std::get_if<NetworkError>(&m_failure); }
    const TransportError* transportError() const { return std::get_if<TransportError>(&m_failure); }
    const Error* otherError() const { return std::get_if<Error>(&m_failure); }
    bool is(NetworkError::Kind kind) const { return networkError() && networkError()->kind() == kind; }
    // A request sent once lost its connection before any answer came: the
    // server may have carried it out (HttpSend).
    bool isReplyLost() const
    {
        return transportError() && transportError()->code == QNetworkReply::ContentReSendError;
    }
    QString description() const;

private:
    std::variant<NetworkError, TransportError, Error> m_failure;
};

// A value of type T, or why there is none.
template <typename T>
class [[nodiscard]] NetworkResult {
public:
    // No reply yet: reads as a failure until a request fills it in.
    NetworkResult() : m_state(NetworkFailure(NetworkError::noData())) {}
    NetworkResult(T value) : m_state(std::move(value)) {}
    NetworkResult(NetworkFailure failure) : m_state(std::move(failure)) {}
    NetworkResult(NetworkError error) : m_state(NetworkFailure(std::move(error))) {}
    NetworkResult(TransportError error) : m_state(NetworkFailure(std::move(error))) {}
    NetworkResult(Error error) : m_state(NetworkFailure(std::move(error))) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<T>(m_state); }
    T value() && { return std::get<T>(std::move(m_state)); }
    const NetworkFailure& failure() const { return std::get<NetworkFailure>(m_state); }

private:
    std::variant<T, NetworkFailure> m_state;
};
