/*
 * Checks how the raw bytes of a browser's request become a verdict and parameters, and how the
 * server that waits for such a request ends its wait. The parser runs over a table of requests
 * without a socket. The server tests listen on port 0, so that the system picks a free port, and
 * read it back with actualPort(). Waits are coroutines, driven by QCoro::waitFor, which runs an
 * event loop until they end.
 */
#include "Services/Integrations/OAuth/LoopbackAuthServer.h"
#include "Services/Integrations/OAuth/LoopbackRequest.h"

#include "LoopbackBrowser.h"
#include "WaitUntil.h"

#include <QCoroTask>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// QCoro::waitFor needs a result it can make empty first.
QCoro::Task<std::optional<LoopbackAuthServer::Outcome>> outcomeOf(QCoro::Task<LoopbackAuthServer::Outcome> wait)
{
    // The task is taken by value, so this coroutine's frame keeps it alive until the outcome has
    // arrived.
    co_return co_await std::move(wait);
}

struct RequestCase {
    const char* name;
    QByteArray bytes;
    LoopbackRequest::Verdict verdict;
    QMap<QString, QString> params;
};

TEST(LoopbackRequest, OnlyAGetWhoseQueryNamesCodeOrErrorIsTheRedirect)
{
    using V = LoopbackRequest::Verdict;
    // 17 characters and 4090 more make 4107 bytes, from which the row below takes 4095 and adds
    // 0xC3. That byte opens a two-byte UTF-8 character whose second byte is absent, so the request
    // is not valid text, although code=abc stands whole in it.
    const QByteArray cut = "GET /?code=abc&x=" + QByteArray(4090, 'a');
    // The name alone makes a redirect: "?code&state=s" passes while params holds just the state. A
    // GET without a target is dropped, but an empty request line gets NotFound.
    const RequestCase cases[] = {
        {"browser redirect", "GET /?code=abc&state=xyz HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", V::Redirect,
         {{u"code"_s, u"abc"_s}, {u"state"_s, u"xyz"_s}}},
        {"any path", "GET /callback/deep?code=1 HTTP/1.1\r\n\r\n", V::Redirect, {{u"code"_s, u"1"_s}}},
        {"code without a value", "GET /?code&state=s HTTP/1.1\r\n\r\n", V::Redirect, {{u"state"_s, u"s"_s}}},
        {"escapes decoded, plus kept", "GET /?code=a%20b+c&state=%2F%3D HTTP/1.1\r\n\r\n", V::Redirect,
         {{u"code"_s, u"a b+c"_s}, {u"state"_s, u"/="_s}}},
        {"later item wins", "GET /?code=1&code=2 HTTP/1.1\r\n\r\n", V::Redirect, {{u"code"_s, u"2"_s}}},
        {"lone line feeds make one line", "GET /?code=7 HTTP/1.1\nHost: x\n\n", V::Redirect, {{u"code"_s, u"7"_s}}},
        {"POST", "POST /?code=1 HTTP/1.1\r\n\r\n", V::NotFound, {}},
        {"method in lower case", "get /?code=1 HTTP/1.1\r\n\r\n", V::NotFound, {}},
        {"page icon, no query", "GET /favicon.ico HTTP/1.1\r\n\r\n", V::NotFound, {}},
        {"declined: error without code", "GET /?error=access_denied&state=s HTTP/1.1\r\n\r\n", V::Redirect,
         {{u"error"_s, u"access_denied"_s}, {u"state"_s, u"s"_s}}},
        {"neither code nor error", "GET /?state=s HTTP/1.1\r\n\r\n", V::NotFound, {}},
        {"no line at all", "\r\n\r\n", V::NotFound, {}},
        {"not UTF-8", "GET /?code=\xff\xfe HTTP/1.1\r\n\r\n", V::NotFound, {}},
        {"cut inside a character", cut.left(4095) + "\xc3", V::NotFound, {}},
        {"request line of GET alone", "GET \r\n\r\n", V::Drop, {}},
    };
    for (const RequestCase& test : cases) {
        const LoopbackRequest request = LoopbackRequest::parse(test.bytes);
        EXPECT_EQ(request.verdict, test.verdict) << test.name;
        // Compared for refused requests too, whose parameters must come out empty.
        EXPECT_EQ(request.params, test.params) << test.name;
    }
}

TEST(LoopbackAuthServer, ATakenPortFailsToBindAndNamesThePort)
{
    LoopbackAuthServer first;
    ASSERT_FALSE(first.listen(0));
    const quint16 port = first.actualPort();
    EXPECT_NE(port, 0);

    // The first server has to stay alive here, since it is what keeps the port taken.
    LoopbackAuthServer second;
    const std::optional<OAuthError> failure = second.listen(port);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->errorDescription(), u"OAuth server error: Could not bind to port "_s + QString::number(port));
}

TEST(LoopbackAuthServer, TheWaitEndsOnceByTimeOutOrStop)
{
    LoopbackAuthServer waiting;
    ASSERT_FALSE(waiting.listen(0));
    const LoopbackAuthServer::Outcome timedOut =
        *QCoro::waitFor(outcomeOf(waiting.waitForCallback(std::chrono::milliseconds(50))));
    ASSERT_TRUE(std::holds_alternative<OAuthError>(timedOut));
    EXPECT_EQ(std::get<OAuthError>(timedOut).errorDescription(), u"OAuth server error: OAuth callback timed out"_s);
    // A redirect after the outcome finds nobody listening.
    LoopbackBrowser browser;
    const auto late = browser.send(waiting.actualPort(), LoopbackBrowser::redirectRequest(waiting.actualPort(), u"code=1"_s));
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return late->closed; }));
    // Checked after the close, so an empty answer means that none was sent, not that it is still
    // on its way.
    EXPECT_TRUE(late->answer.isEmpty());

    LoopbackAuthServer replaced;
    ASSERT_FALSE(replaced.listen(0));
    // A QCoro task starts running when it is called, so the wait is already pending when stop()
    // comes. The ten seconds are just an upper bound for a stop that fails to end it.
    QCoro::Task<LoopbackAuthServer::Outcome> wait = replaced.waitForCallback(std::chrono::seconds(10));
    replaced.stop();
    // A second stop must neither fail nor change the outcome.
    replaced.stop();
    EXPECT_TRUE(std::holds_alternative<LoopbackAuthServer::Stopped>(*QCoro::waitFor(outcomeOf(std::move(wait)))));
}

}
