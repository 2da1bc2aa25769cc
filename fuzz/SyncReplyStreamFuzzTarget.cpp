/*
 * Reads the same bytes three ways: streamed from memory, streamed from a device, and decoded
 * whole. The two streams are compared first, and only a body they accept goes on to the whole
 * decoder, which then has to agree on time, counts and every change. Any disagreement aborts, so
 * the fuzzer keeps the input.
 */
#include "Platform/JsonReply.h"
#include "Services/Sync/Wire/CloudSyncReplyStream.h"
#include "Services/Sync/Wire/CloudSyncResponse.h"

#include <QBuffer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void breakSyncReplyStreamRule(const char* rule)
{
    std::fprintf(stderr, "%s\n", rule);
    std::abort();
}

// Equality here means these six fields; a field added to the change has to be added here too, or a
// difference in it goes unnoticed.
bool sameChange(const CloudServerChange& a, const CloudServerChange& b)
{
    return a.entity == b.entity && a.action == b.action && a.serverId == b.serverId && a.data == b.data
        && a.modifiedAt == b.modifiedAt && a.version == b.version;
}

}

// Outside bytes as the body of a sync reply read as a stream, from memory
// and from a device: whatever the stream reads, the whole reply's decoder
// reads alike, change for change, and the two ways of streaming agree.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<CloudServerChange> streamed;
    // Returning success from the callback lets the reading go on, so a failure here comes from the
    // bytes and not from the receiver.
    const Result<CloudSyncReplyStream::Summary> read =
        CloudSyncReplyStream::read(QByteArrayView(body), [&streamed](CloudServerChange&& change) -> Result<void> {
            streamed.append(std::move(change));
            return {};
        });
    QBuffer device;
    device.setData(body);
    device.open(QIODevice::ReadOnly);
    qsizetype fromDevice = 0;
    const Result<CloudSyncReplyStream::Summary> readFromDevice =
        CloudSyncReplyStream::read(device, [&fromDevice](CloudServerChange&&) -> Result<void> {
            ++fromDevice;
            return {};
        });
    // The counts must match even when both reads fail, since changes may have been handed over
    // before the error.
    if (read.ok() != readFromDevice.ok() || fromDevice != streamed.size())
        breakSyncReplyStreamRule("a reply read otherwise from a device than from memory");
    // A refused stream ends the run here, so the whole decoder may still accept what the stream
    // refuses; only the other direction is a rule.
    if (!read) {
        if (read.error().message.isEmpty())
            breakSyncReplyStreamRule("a failure without the decoder's words");
        return 0;
    }
    const Result<CloudSyncResponse> whole = JsonReply::decode<CloudSyncResponse>(body, JsonReply::Keys::FromSnakeCase);
    if (!whole)
        breakSyncReplyStreamRule("a reply streamed that the whole decoder refuses");
    if (whole.value().serverTime != read.value().serverTime || whole.value().results.size() != read.value().results)
        breakSyncReplyStreamRule("a reply's time or results read otherwise");
    if (whole.value().serverChanges.size() != streamed.size() || read.value().serverChanges != streamed.size())
        breakSyncReplyStreamRule("a reply's changes counted otherwise");
    // The sizes were found equal above, which keeps the index within both lists.
    for (qsizetype i = 0; i < streamed.size(); ++i) {
        if (!sameChange(whole.value().serverChanges.at(i), streamed.at(i)))
            breakSyncReplyStreamRule("a change read otherwise");
    }
    return 0;
}
