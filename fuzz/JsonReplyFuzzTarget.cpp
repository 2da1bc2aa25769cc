#include "Platform/JsonReply.h"
#include "Platform/ServiceErrorBody.h"
#include "Services/Account/AdminUser.h"
#include "Services/Account/SupabaseAuthWire.h"
#include "Services/Sync/Apply/SyncConflict.h"
#include "Services/Sync/Wire/CloudSyncResponse.h"
#include "Services/Sync/Wire/SyncLogResponseDTO.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void breakJsonReplyRule(const char* rule)
{
    std::fprintf(stderr, "%s\n", rule);
    std::abort();
}

struct FuzzedPart {
    QString name;
    std::optional<double> weight;

    static FuzzedPart decode(JsonReplyReader& reader) { return {reader.text("name"), reader.optionalNumber("weight")}; }
};

// A reply with a field of every kind the reader knows.
struct FuzzedReply {
    QString id;
    qint64 count = 0;
    bool isActive = false;
    std::optional<QDateTime> createdAt;
    QStringList tags;
    QMap<QString, QString> details;
    QList<FuzzedPart> parts;
    std::optional<FuzzedPart> primary;

    static FuzzedReply decode(JsonReplyReader& reader)
    {
        return {reader.text("id"),           reader.integer("count"),       reader.flag("isActive"),
                reader.optionalTime("createdAt"), reader.textList("tags"), reader.textMap("details"),
                reader.records<FuzzedPart>("parts"), reader.optionalRecord<FuzzedPart>("primary")};
    }
};

template <typename T>
void decodeEachWay(const QByteArray& body)
{
    const bool isJson = JsonReply::parse(body).has_value();
    for (const JsonReply::Keys keys : {JsonReply::Keys::AsSent, JsonReply::Keys::FromSnakeCase}) {
        const Result<T> decoded = JsonReply::decode<T>(body, keys);
        if (decoded && !isJson)
            breakJsonReplyRule("a reply decoded that is no JSON");
        if (!decoded && decoded.error().message.isEmpty())
            breakJsonReplyRule("a failure without the decoder's words");
    }
}

// What a refusal's body says for people: read only from JSON, and never an
// empty message.
void readRefusal(const QByteArray& body)
{
    const std::optional<ServiceErrorBody> refusal = ServiceErrorBody::read(body);
    if (refusal && !JsonReply::parse(body))
        breakJsonReplyRule("a refusal read from a body that is no JSON");
    if (refusal && refusal->message && refusal->message->trimmed().isEmpty())
        breakJsonReplyRule("an empty message read from a refusal");
}

}

// Outside bytes as the body of a 2xx reply of a JSON service: decoded into
// a record, a list of them or a map, the sign-in session's replies, the
// team's user list, cloud sync's replies and sync log or the conflict log,
// or refused in the decoder's words; and as the body of a
// refusal, whose message is read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    decodeEachWay<std::optional<FuzzedReply>>(body);
    decodeEachWay<QList<FuzzedReply>>(body);
    decodeEachWay<QMap<QString, QString>>(body);
    decodeEachWay<SupabaseAuthResponse>(body);
    decodeEachWay<RegisterResponse>(body);
    decodeEachWay<QList<AdminUser>>(body);
    decodeEachWay<CloudSyncResponse>(body);
    decodeEachWay<SyncLogResponseDTO>(body);
    decodeEachWay<QList<SyncConflict>>(body);
    readRefusal(body);
    const Result<FuzzedReply> reply = JsonReply::decode<FuzzedReply>(body, JsonReply::Keys::FromSnakeCase);
    if (reply && reply.value().createdAt && reply.value().createdAt->timeSpec() != Qt::UTC)
        breakJsonReplyRule("a time that is not UTC");
    const Result<CloudSyncResponse> sync = JsonReply::decode<CloudSyncResponse>(body, JsonReply::Keys::FromSnakeCase);
    if (sync && !sync.value().serverTime.isValid())
        breakJsonReplyRule("a sync reply read without its server time");
    const Result<QList<SyncConflict>> conflicts = JsonReply::decode<QList<SyncConflict>>(body, JsonReply::Keys::AsSent);
    for (const SyncConflict& conflict : conflicts ? conflicts.value() : QList<SyncConflict>()) {
        if (!conflict.timestamp.isValid() || !conflict.localModified.isValid() || !conflict.serverModified.isValid())
            breakJsonReplyRule("a conflict read with a time no date can hold");
    }
    return 0;
}
