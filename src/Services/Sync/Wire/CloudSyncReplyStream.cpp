/*
 * Reads a sync reply as a stream, so the whole of it never has to stand in memory as one JSON
 * tree. The parser sends its events to ReplyEvents, which builds one list element at a time,
 * decodes it, and hands each server change to the caller's taker at once. Bytes come from a view
 * or, through DeviceBlocks and DeviceIterator, from a device. readFrom() turns the final state
 * into a summary or an error. Changes may already have been taken when a later part of the reply
 * fails.
 */
#include "Services/Sync/Wire/CloudSyncReplyStream.h"

#include "Platform/Iso8601.h"
#include "Platform/JsonReply.h"
#include "Services/Sync/Wire/CloudSyncResult.h"

#include <QCoreApplication>
#include <QIODevice>

#include <iterator>
#include <string>
#include <vector>

namespace {

using Json = JsonReplyReader::Json;

// The members of the reply this reader looks at; the rest is skipped.
enum class ReplyMember { ServerTime, Results, ServerChanges, Other };

ReplyMember memberNamed(const std::string& key)
{
    // Compared after camelKey(), so two spellings it maps to one name are the same member, also
    // for the duplicate check in key().
    const QString name = JsonReplyReader::camelKey(QString::fromStdString(key));
    if (name == u"serverTime")
        return ReplyMember::ServerTime;
    if (name == u"results")
        return ReplyMember::Results;
    if (name == u"serverChanges")
        return ReplyMember::ServerChanges;
    return ReplyMember::Other;
}

const char* memberField(ReplyMember member)
{
    switch (member) {
    case ReplyMember::ServerTime:
        return "serverTime";
    case ReplyMember::Results:
        return "results";
    case ReplyMember::ServerChanges:
        return "serverChanges";
    case ReplyMember::Other:
        break;
    }
    return "";
}

// The events of the JSON parser, walked through the reply's outline: the
// root object's members, the elements of its two lists, each element built
// as a small tree of its own and decoded once it closes.
class ReplyEvents {
public:
    // Keeps a reference, so the taker must outlive this object.
    explicit ReplyEvents(const CloudSyncReplyStream::ChangeTaker& take) : m_take(take) {}

    // Where the reading broke: a path for a value of the wrong form
    // (empty for the reply itself), none for a text that is no JSON.
    std::optional<QString> mismatch;
    // Kept apart from `mismatch`, so the taker's own error reaches the caller unchanged.
    std::optional<Error> takerFailure;
    CloudSyncReplyStream::Summary summary;

    bool complete() const
    {
        // Indexed by the enum's values 0 to 2. Other is 3 and lies outside the array, so it must
        // stay last and never be used as an index.
        return m_seen[int(ReplyMember::ServerTime)] && m_seen[int(ReplyMember::Results)]
            && m_seen[int(ReplyMember::ServerChanges)];
    }
    const char* firstMissing() const
    {
        // Goes by this fixed order, not the reply's: when both lists are missing, "results" is
        // named.
        for (const ReplyMember member : {ReplyMember::ServerTime, ReplyMember::Results, ReplyMember::ServerChanges}) {
            if (!m_seen[int(member)])
                return memberField(member);
        }
        return "";
    }

    // Here and in the handlers below, true lets the parser go on and false stops it.
    bool null() { return scalar(Json()); }
    bool boolean(bool value) { return scalar(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return scalar(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return scalar(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return scalar(Json(value)); }
    bool string(std::string& value) { return scalar(Json(std::move(value))); }
    bool binary(Json::binary_t&) { return fail(QString()); }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& key)
    {
        // Inside an element the key waits for the value that place() will store. In a skipped
        // member, at depth 2 or more, keys are ignored.
        if (!m_built.empty()) {
            m_key = std::move(key);
            return true;
        }
        if (m_depth != 1)
            return true;
        m_member = memberNamed(key);
        // A member is marked as seen once its value has been read, so a second "results" fails
        // here instead of adding to the first.
        if (m_member != ReplyMember::Other && m_seen[int(m_member)])
            return fail(QString::fromLatin1(memberField(m_member)));
        return true;
    }

    // Sets no mismatch, which is how readFrom() knows the text was no JSON.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    // A value at the root's level, a member's, an element's, or inside one.
    bool scalar(Json value)
    {
        if (!m_built.empty()) {
            place(std::move(value));
            return true;
        }
        // A bare value as the whole reply, such as 5, fails with an empty path, which stands for
        // the reply itself.
        if (m_depth == 0)
            return fail(QString());
        if (m_depth == 1)
            return memberValue(std::move(value));
        // A bare value in a list, as in "results": [5], is still an element, and the decoder
        // judges it.
        if (m_depth == 2 && m_list != ReplyMember::Other)
            return element(std::move(value));
        return true;
    }

    bool memberValue(Json value)
    {
        const ReplyMember member = std::exchange(m_member, ReplyMember::Other);
        if (member == ReplyMember::Other)
            return true;
        // Only serverTime may be a bare value, and only a string; "results": null fails here.
        if (member != ReplyMember::ServerTime || !value.is_string())
            return fail(QString::fromLatin1(memberField(member)));
        const std::optional<QDateTime> time = Iso8601::parse(QString::fromStdString(value.get<std::string>()));
        if (!time)
            return fail(QString::fromLatin1(memberField(member)));
        summary.serverTime = *time;
        m_seen[int(member)] = true;
        return true;
    }

    bool open(Json container)
    {
        if (!m_built.empty()) {
            // These pointers stay valid because a container gains a new child only after the
            // previous child has closed and left m_built. An array that moves its elements as it
            // grows therefore moves none that is still open.
            m_built.push_back(place(std::move(container)));
            return true;
        }
        const bool isArray = container.is_array();
        if (m_depth == 0 && isArray)
            return fail(QString());
        if (m_depth == 1) {
            const ReplyMember member = std::exchange(m_member, ReplyMember::Other);
            // serverTime may not be a container and the two lists must be arrays. An unknown
            // member may be either and is only counted in m_depth until it closes.
            if (member == ReplyMember::ServerTime || (member != ReplyMember::Other && !isArray))
                return fail(QString::fromLatin1(memberField(member)));
            m_list = member;
            m_index = 0;
        } else if (m_depth == 2 && m_list != ReplyMember::Other) {
            // m_depth stays at 2 while an element is open; m_built tracks the nesting instead. For
            // {"results":[{"a":[1]}]} the depth goes 1, 2 and m_built then grows to 1 and 2
            // entries.
            m_element = std::move(container);
            m_built.push_back(&m_element);
            return true;
        }
        ++m_depth;
        return true;
    }

    bool close()
    {
        if (!m_built.empty()) {
            m_built.pop_back();
            // When the last open container closes, the element is whole: it is moved out, which
            // empties m_element for the next one, and decoded.
            return !m_built.empty() || element(std::exchange(m_element, Json()));
        }
        --m_depth;
        if (m_depth == 1) {
            // Marked at the closing bracket, so an empty list counts as present.
            if (m_list != ReplyMember::Other)
                m_seen[int(m_list)] = true;
            m_list = ReplyMember::Other;
        }
        return true;
    }

    // Into the element being built, under the pending key of an object.
    Json* place(Json value)
    {
        Json& into = *m_built.back();
        // Assigning through the key means that a repeated key inside an element keeps its last
        // value.
        if (into.is_object())
            return &(into[m_key] = std::move(value));
        into.push_back(std::move(value));
        return &into.back();
    }

    // A whole element of one of the two lists.
    bool element(const Json& value)
    {
        // The path names the element in error messages: a bad modifiedAt in the third change gives
        // "serverChanges[2].modifiedAt".
        const QString path = QStringLiteral("%1[%2]").arg(QString::fromLatin1(memberField(m_list))).arg(m_index++);
        JsonReplyReader reader(value, JsonReplyReader::Keys::FromSnakeCase);
        if (m_list == ReplyMember::Results) {
            // Decoded to check its form and counted; the decoded result itself is not kept.
            CloudSyncResult::decode(reader);
            if (!reader.ok())
                return fail(reader.failure().isEmpty() ? path : path + u'.' + reader.failure());
            ++summary.results;
            return true;
        }
        CloudServerChange change = CloudServerChange::decode(reader);
        if (!reader.ok())
            return fail(reader.failure().isEmpty() ? path : path + u'.' + reader.failure());
        ++summary.serverChanges;
        // Handed over before the rest of the reply is read, so the taker must cope with a read
        // that fails afterwards.
        if (Result<void> taken = m_take(std::move(change)); !taken) {
            takerFailure = taken.error();
            return false;
        }
        return true;
    }

    bool fail(const QString& path)
    {
        mismatch = path;
        return false;
    }

    const CloudSyncReplyStream::ChangeTaker& m_take;
    // Objects and arrays open outside an element being built.
    int m_depth = 0;
    // The member whose value comes next; taken and reset by that value.
    ReplyMember m_member = ReplyMember::Other;
    ReplyMember m_list = ReplyMember::Other;
    qsizetype m_index = 0;
    bool m_seen[3] = {false, false, false};
    // The element being built and the open containers inside it.
    Json m_element;
    // Outermost first. The pointers lead into m_element, which must not be replaced while this is
    // not empty.
    std::vector<Json*> m_built;
    std::string m_key;
};

// The device's bytes a block at a time, as the parser's input iterator.
class DeviceBlocks {
public:
    // The first block is read here, so atEnd() and current() can be asked straight away.
    explicit DeviceBlocks(QIODevice& device) : m_device(device) { next(); }

    bool atEnd() const { return m_position >= m_block.size(); }
    char current() const { return m_block.at(m_position); }
    void advance()
    {
        if (++m_position >= m_block.size())
            next();
    }
    bool failed() const { return m_failed; }

private:
    static constexpr qint64 kBlockBytes = qint64(1) << 20;

    void next()
    {
        m_position = 0;
        m_block.resize(kBlockBytes);
        // A short read is kept as it is: 300 bytes make a block of 300. Nothing read, or a
        // failure, leaves an empty block, which atEnd() reports as the end.
        const qint64 read = m_device.read(m_block.data(), kBlockBytes);
        m_failed = read < 0;
        m_block.resize(qsizetype(std::max<qint64>(read, 0)));
    }

    QIODevice& m_device;
    QByteArray m_block;
    qsizetype m_position = 0;
    bool m_failed = false;
};

// A single-pass input iterator over DeviceBlocks. Copies share the same blocks, so advancing one
// advances them all, and a default-made one stands for the end.
class DeviceIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    DeviceIterator() = default;
    explicit DeviceIterator(DeviceBlocks& blocks) : m_blocks(&blocks) {}

    char operator*() const { return m_blocks->current(); }
    DeviceIterator& operator++()
    {
        m_blocks->advance();
        return *this;
    }
    // Tells only whether both are at the end, which is all a comparison with the end iterator
    // needs.
    bool operator==(const DeviceIterator& other) const { return atEnd() == other.atEnd(); }

private:
    bool atEnd() const { return !m_blocks || m_blocks->atEnd(); }

    DeviceBlocks* m_blocks = nullptr;
};

template <typename Iterator>
Result<CloudSyncReplyStream::Summary> readFrom(Iterator first, Iterator last,
                                               const CloudSyncReplyStream::ChangeTaker& take)
{
    ReplyEvents events(take);
    const bool parsed = Json::sax_parse(first, last, &events);
    // The taker's error and a mismatch also make the parser return false, so both must be looked
    // at before `parsed`.
    if (events.takerFailure)
        return *events.takerFailure;
    if (events.mismatch)
        return Error{JsonReply::mismatchDescription(*events.mismatch)};
    if (!parsed)
        return Error{JsonReply::notJsonDescription()};
    // Valid JSON that lacks a member, such as {}, is found only now that the whole text has been
    // read.
    if (!events.complete())
        return Error{JsonReply::mismatchDescription(QString::fromLatin1(events.firstMissing()))};
    return events.summary;
}

}

namespace CloudSyncReplyStream {

Result<Summary> read(QByteArrayView bytes, const ChangeTaker& take)
{
    return readFrom(bytes.cbegin(), bytes.cend(), take);
}

Result<Summary> read(QIODevice& device, const ChangeTaker& take)
{
    DeviceBlocks blocks(device);
    Result<Summary> summary = readFrom(DeviceIterator(blocks), DeviceIterator(), take);
    // To the parser a failed read looks like the end of the text, so the device's error replaces
    // whatever verdict the shortened text got.
    if (blocks.failed())
        return Error{device.errorString()};
    return summary;
}

}
