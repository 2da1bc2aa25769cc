#pragma once

#include <QString>

#include <optional>

// A provider client's refusal of what it was asked: the provider answered
// but said no (GraphQL errors or user errors), or the request could not be
// formed from the item. The client's own cases carry status code 0; HTTP
// statuses reach callers as NetworkError instead.
class IntegrationHTTPError {
public:
    static IntegrationHTTPError httpError(int statusCode, QString message, std::optional<QString> reason = {})
    {
        return IntegrationHTTPError(statusCode, std::move(message), std::move(reason));
    }

    int statusCode() const { return m_statusCode; }
    const QString& message() const { return m_message; }
    // The provider's own words for the refusal, where it gave any (Square's
    // error list); the message carries them too, after its prefix.
    const std::optional<QString>& reason() const { return m_reason; }
    // What a user reads: the message alone.
    QString errorDescription() const { return m_message; }
    // The error written whole, as an update failure in a sync result shows
    // it: httpError(statusCode: 0, message: "…"), the message's double
    // quotes, backslashes, line breaks and tabs escaped.
    QString textForm() const;

    bool operator==(const IntegrationHTTPError&) const = default;

private:
    IntegrationHTTPError(int statusCode, QString message, std::optional<QString> reason)
        : m_statusCode(statusCode), m_message(std::move(message)), m_reason(std::move(reason))
    {
    }

    int m_statusCode;
    QString m_message;
    std::optional<QString> m_reason;
};
