#pragma once

#include "Services/Account/SupabaseAuthService.h"
#include "Services/DirectPost.h"
#include "Services/NetworkError.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

// A call to the maker's backend that carries the signed-in session's bearer
// token. When the backend refuses the token with 401 although it had not
// expired here (revoked there, or the clocks disagree), the token is set
// aside, the session's one shared refresh runs, and the call goes once more
// with the new token; callers refused together share that refresh. Every
// backend caller goes through here, so none of them keeps failing on a
// refused token while the account still reads "Connected".
namespace AuthorizedCall {

// Renews a refused token: SupabaseAuthService::renewRefusedToken.
using Renewal = std::function<QCoro::Task<NetworkResult<QString>>(QString refused)>;

// Sends the call with a bearer token. It must not be a coroutine lambda:
// it returns the task of a call that holds what it needs.
template <typename Reply>
using Send = std::function<QCoro::Task<Reply>(QString bearer)>;

inline Renewal renewalOf(SupabaseAuthService& session)
{
    return [&session](QString refused) { return session.renewRefusedToken(std::move(refused)); };
}

// The application's session, reached only once a token is refused: the
// services that hold this are made before it.
inline Renewal applicationRenewal()
{
    return [](QString refused) { return SupabaseAuthService::shared().renewRefusedToken(std::move(refused)); };
}

// The general form, for callers with replies of their own: `refused` tells
// a 401 apart, and `notRenewed` makes the answer from the refusal and why
// the renewal gave no token.
template <typename Reply>
QCoro::Task<Reply> sendRenewingOnce(QString token, Send<Reply> send, std::function<bool(const Reply&)> refused,
                                    Renewal renew, std::function<Reply(Reply, const NetworkFailure&)> notRenewed)
{
    Reply reply = co_await send(token);
    if (!refused(reply))
        co_return reply;
    NetworkResult<QString> renewed = co_await renew(std::move(token));
    if (!renewed)
        co_return notRenewed(std::move(reply), renewed.failure());
    co_return co_await send(std::move(renewed).value());
}

// A call of the HTTP client (NetworkService) with the token `bearer` gives
// (the session's bearerToken(), for one), and once more after a 401. A
// failure to give the token is the call's failure, and nothing is sent.
template <typename T>
QCoro::Task<NetworkResult<T>> send(SupabaseAuthService& session, QCoro::Task<NetworkResult<QString>> bearer,
                                   Send<NetworkResult<T>> call)
{
    NetworkResult<QString> token = co_await std::move(bearer);
    if (!token)
        co_return token.failure();
    // Named first: GCC 12 breaks on temporaries in a co_await's arguments.
    std::function<bool(const NetworkResult<T>&)> refused = [](const NetworkResult<T>& reply) {
        return !reply && reply.failure().is(NetworkError::Kind::Unauthorized);
    };
    // Unauthorized when the refresh was refused; a refresh that could not
    // reach the service says so instead.
    std::function<NetworkResult<T>(NetworkResult<T>, const NetworkFailure&)> notRenewed =
        [](NetworkResult<T>, const NetworkFailure& failure) { return NetworkResult<T>(failure); };
    Renewal renew = renewalOf(session);
    co_return co_await sendRenewingOnce<NetworkResult<T>>(std::move(token).value(), std::move(call),
                                                          std::move(refused), std::move(renew), std::move(notRenewed));
}

// A direct POST (DirectPost) with `token`, and once more with the renewed
// token after a 401; a token that cannot be renewed leaves the 401 as the
// answer.
QCoro::Task<DirectPostOutcome> postRenewingOnce(QUrl url, QString token, QByteArray jsonBody, int timeoutMs,
                                                Renewal renew);

}
