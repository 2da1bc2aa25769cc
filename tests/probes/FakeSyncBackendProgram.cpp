// The maker's backend as the tests fake it, on its own: "/api/v1/sync",
// the sync log, error reports and the hosted sign-in's token routes (any
// password signs in), on 127.0.0.1 at a port of the system's choosing.
// Prints its address on the first line, then serves until its standard
// input ends, so that the application or a benchmark can push to it from
// another process.
//
// fake_sync_backend [--shared] [--refuse <key>=<field error>]...
//
// --shared serves several machines as one shop's backend (an edit behind
// the server's version is answered "conflict_server_wins" with the
// server's copy); each --refuse turns down every change whose data holds
// <key>, answering "rejected" with the field error. A line
// "edit <entity> <server id> <key>=<value>..." on standard input is an
// edit of another device the server takes.
#include "FakeHttpPeer.h"
#include "FakeSyncServer.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>

namespace {

// "edit inventory_items srv-3 name=Bolt quantity=7" as another device's change.
void applyEditLine(FakeSyncServer& sync, const QString& line)
{
    const QStringList words = line.simplified().split(u' ');
    if (words.size() < 4 || words.first() != u"edit")
        return;
    QJsonObject data;
    for (const QString& field : words.mid(3))
        data.insert(field.section(u'=', 0, 0), field.section(u'=', 1));
    sync.applyFromDevice(QStringLiteral("another-device"), QJsonObject{{QStringLiteral("entity"), words.at(1)},
                                                                       {QStringLiteral("action"), QStringLiteral("update")},
                                                                       {QStringLiteral("server_id"), words.at(2)},
                                                                       {QStringLiteral("data"), data}});
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FakeHttpPeer peer;
    FakeSyncServer sync(peer);
    QHash<QString, QString> refusals;
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == u"--shared") {
            sync.shareBetweenDevices();
        } else if (arguments.at(i) == u"--refuse" && i + 1 < arguments.size()) {
            const QString refused = arguments.at(++i);
            refusals.insert(refused.section(u'=', 0, 0), refused.section(u'=', 1));
        }
    }
    sync.refuseWhen([refusals](const QJsonObject& change) -> std::optional<FakeSyncServer::Refusal> {
        const QJsonObject data = change.value(QStringLiteral("data")).toObject();
        for (auto refused = refusals.cbegin(); refused != refusals.cend(); ++refused) {
            if (data.contains(refused.key()))
                return FakeSyncServer::Refusal{QStringLiteral("rejected"), {refused.key() + u": " + refused.value()}};
        }
        return std::nullopt;
    });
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
    char line[1024];
    while (std::fgets(line, sizeof line, stdin))
        applyEditLine(sync, QString::fromUtf8(line));
    return 0;
}
