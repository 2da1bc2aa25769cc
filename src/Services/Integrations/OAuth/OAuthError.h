#pragma once

#include <QCoreApplication>
#include <QString>

// The failures of the direct OAuth flows, the loopback listener and the
// provider clients' own checks, each carrying a message; the text a user
// reads is a fixed lead for the kind followed by the message.
class OAuthError {
    Q_DECLARE_TR_FUNCTIONS(OAuthError)

public:
    enum class Kind { ServerFailed, MissingCredentials, TokenExchangeFailed, Declined };

    static OAuthError serverFailed(QString message) { return {Kind::ServerFailed, std::move(message)}; }
    static OAuthError missingCredentials(QString message) { return {Kind::MissingCredentials, std::move(message)}; }
    static OAuthError tokenExchangeFailed(QString message) { return {Kind::TokenExchangeFailed, std::move(message)}; }
    // The provider sent the browser back with `error` (the user declined).
    static OAuthError declined(QString error) { return {Kind::Declined, std::move(error)}; }

    Kind kind() const { return m_kind; }
    const QString& message() const { return m_message; }
    // "OAuth server error: ", "Missing credentials: " or "Token exchange
    // failed: " followed by the message; "Authorization was declined
    // (access_denied)" with the provider's error code.
    QString errorDescription() const;

    bool operator==(const OAuthError&) const = default;

private:
    OAuthError(Kind kind, QString message) : m_kind(kind), m_message(std::move(message)) {}

    Kind m_kind;
    QString m_message;
};
