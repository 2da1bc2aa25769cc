#pragma once

#include "Services/Account/AuthorizedCall.h"
#include "Services/NetworkService.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <optional>

// The maker's backend's integration relay ("/api/v1/integrations/…"): the
// provider connections, tokens and settings it keeps for a signed-in user.
// Replies are read with their snake-case member names converted.
namespace IntegrationRelay {

inline constexpr const char* kPath = "/api/v1/integrations/";

namespace Detail {

inline QCoro::Task<NetworkResult<QString>> given(QString bearer)
{
    co_return bearer;
}

}

// A call of `url` with the signed-in user's bearer token, sent once more
// after the backend refuses the token and the session renews it. A body
// goes out as JSON.
template <typename T>
QCoro::Task<NetworkResult<T>> send(NetworkService& network, SupabaseAuthService& session, QString bearer,
                                   QString method, QString url, std::optional<QByteArray> body = std::nullopt)
{
    AuthorizedCall::Send<NetworkResult<T>> call = [&network, method, url, body](QString token) {
        return network.request<T>(url, method, {}, body, std::move(token), std::nullopt, true);
    };
    co_return co_await AuthorizedCall::send(session, Detail::given(std::move(bearer)), std::move(call));
}

// As send(), taking any 2xx reply as success and its body as it came.
inline QCoro::Task<NetworkResult<RawReply>> sendRaw(NetworkService& network, SupabaseAuthService& session,
                                                   QString bearer, QString method, QString url)
{
    AuthorizedCall::Send<NetworkResult<RawReply>> call = [&network, method, url](QString token) {
        return network.rawRequest(url, method, {}, std::nullopt, std::move(token));
    };
    co_return co_await AuthorizedCall::send(session, Detail::given(std::move(bearer)), std::move(call));
}

}
