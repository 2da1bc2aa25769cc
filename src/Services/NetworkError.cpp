/*
 * Builds network errors and turns them into display text. The factories set a kind with its
 * details, and errorDescription picks its wording by that kind. An HTTP body is stored raw and
 * parsed anew on each request for its message or code.
 */
#include "Services/NetworkError.h"

#include "Platform/ServiceErrorBody.h"

NetworkError NetworkError::httpError(int statusCode, std::optional<QString> body)
{
    NetworkError error(Kind::HttpError);
    error.m_statusCode = statusCode;
    error.m_body = std::move(body);
    return error;
}

NetworkError NetworkError::decodingError(QString decoderDescription)
{
    NetworkError error(Kind::DecodingError);
    error.m_decoderDescription = std::move(decoderDescription);
    return error;
}

NetworkError NetworkError::rateLimited(std::optional<double> retryAfterSeconds)
{
    NetworkError error(Kind::RateLimited);
    error.m_retryAfter = retryAfterSeconds;
    return error;
}

std::optional<QString> NetworkError::bodyMessage() const
{
    if (!m_body)
        return std::nullopt;
    if (const std::optional<ServiceErrorBody> json = ServiceErrorBody::read(m_body->toUtf8()))
        return json->message;
    // Text that does not read as a service error is its own message: status 502 with such a body
    // "Bad Gateway" shows as "HTTP 502: Bad Gateway".
    return m_body;
}

std::optional<QString> NetworkError::bodyCode() const
{
    if (!m_body)
        return std::nullopt;
    const std::optional<ServiceErrorBody> json = ServiceErrorBody::read(m_body->toUtf8());
    // Unlike bodyMessage, this never falls back to the raw body.
    return json ? json->code : std::nullopt;
}

QString NetworkError::errorDescription() const
{
    switch (m_kind) {
    case Kind::HttpError:
        // The body is appended after arg() has run, so a "%1" inside it stays literal.
        return QStringLiteral("HTTP %1: ").arg(m_statusCode) + bodyMessage().value_or(tr("Unknown error"));
    case Kind::DecodingError:
        return tr("Decoding error: %1").arg(m_decoderDescription);
    case Kind::RateLimited:
        return tr("Rate limited, please try again later");
    case Kind::InvalidURL:
        return tr("Invalid URL");
    case Kind::InvalidResponse:
        return tr("Invalid response from server");
    case Kind::Unauthorized:
        return tr("Unauthorized — session expired or credentials invalid");
    case Kind::NoData:
        return tr("No data received");
    }
    return tr("Unknown error");
}

QString NetworkFailure::description() const
{
    if (const NetworkError* error = networkError())
        return error->errorDescription();
    if (const Error* error = otherError())
        return error->message;
    // std::get throws if another alternative is held, so the checks above must come first.
    return std::get<TransportError>(m_failure).description;
}
