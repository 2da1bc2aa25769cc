#pragma once

#include <QString>

// A provider client's refusal of what it was asked: the provider answered
// but said no (GraphQL errors or user errors), or the request could not be
// formed from the item. The client's own cases carry status code 0; HTTP
// statuses reach callers as NetworkError instead.
class IntegrationHTTPError {
public:
    static IntegrationHTTPError httpError(int statusCode, QString message)
    {
        return IntegrationHTTPError(statusCode, std::move(message));
    }

    int statusCode() const { return m_statusCode; }
    const QString& message() const { return m_message; }
    // What a user reads: the message alone.
    QString errorDescription() const { return m_message; }
    // The error written whole, as an update failure in a sync result shows
    // it: httpError(statusCode: 0, message: "…"), the message's double
    // quotes, backslashes, line breaks and tabs escaped.
    QString textForm() const;

    bool operator==(const IntegrationHTTPError&) const = default;

private:
    IntegrationHTTPError(int statusCode, QString message) : m_statusCode(statusCode), m_message(std::move(message)) {}

    int m_statusCode;
    QString m_message;
};
