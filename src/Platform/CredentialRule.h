#pragma once

#include <QString>

#include <optional>

class QNetworkRequest;

// Where a request that carries a credential ("Authorization", "apikey",
// "X-API-Key" or "X-Shopify-Access-Token", or a password or token in its
// body) may go: over HTTPS anywhere, or over plain HTTP only to 127.0.0.1, a
// peer on this machine. Every request that may hold a token, key or
// password passes through here before it is sent.
namespace CredentialRule {

// What a request's body holds: a secret (a password, a refresh token) makes
// the request credentialed whatever its header fields.
enum class Body { Plain, Secret };

// The reason the request must not be sent, fit for the log (it names the
// scheme and host, never the path, query or credential); none when it may
// go. A request that may go and carries a credential follows redirects only
// within its own scheme, host and port: Qt would otherwise hand
// "Authorization" on to whatever host a redirect names.
std::optional<QString> check(QNetworkRequest& request, Body body = Body::Plain);

// The refusal as the user reads it: the host named, and what to do.
QString userMessage(const QNetworkRequest& request);

}
