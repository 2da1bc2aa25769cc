// The maker's backend as the tests fake it, on its own: "/api/v1/sync",
// the sync log, error reports and the hosted sign-in's token routes (any
// password signs in), on 127.0.0.1 at a port of the system's choosing.
// Prints its address on the first line, then serves until its standard
// input ends, so that the application or a benchmark can push to it from
// another process.
#include "FakeHttpPeer.h"
#include "FakeSyncServer.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FakeHttpPeer peer;
    FakeSyncServer sync(peer);
    const QByteArray token = R"({"access_token":"access-1","refresh_token":"refresh-1","expires_in":3600,)"
                             R"("user":{"id":"u-1","email":"ann@shop.test"}})";
    peer.answer(QStringLiteral("POST"), QStringLiteral("/auth/v1/token?grant_type=password"), {200, token});
    peer.answer(QStringLiteral("POST"), QStringLiteral("/auth/v1/token?grant_type=refresh_token"), {200, token});
    peer.answer(QStringLiteral("POST"), QStringLiteral("/api/v1/errors"), {201, "{}"});
    peer.answer(QStringLiteral("GET"), QStringLiteral("/api/v1/sync/log"),
                {200, R"({"logs":[],"total_count":0,"page":1,"per_page":50})"});
    peer.answer(QStringLiteral("POST"), QStringLiteral("/api/v1/sync/log"), {201, "{}"});
    std::printf("%s\n", qPrintable(peer.baseUrl()));
    std::fflush(stdout);
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}
