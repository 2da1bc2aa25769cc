#include "Services/Backup/Format/Json/BackupOutline.h"

#include "Services/Backup/Format/Json/BackupJsonText.h"

#include <simdjson.h>

#include <cstring>

namespace {

constexpr qint64 kOutlineChunkBytes = qint64(4) << 20;
// Brackets whose kind is kept, to tell a "}" closing a "[" from one closing
// a "{"; deeper ones are only counted, and left to the values' reading.
constexpr size_t kOutlineKeptBrackets = 1024;

// Unescaped inside a string, it breaks the whole text for a reading in order.
bool isControlCharacter(char byte)
{
    return static_cast<unsigned char>(byte) < 0x20;
}

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Bytes a character starting with `lead` takes; 1 for a byte that starts none.
qint64 utf8Length(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0)
        return 4;
    if (byte >= 0xE0)
        return 3;
    return byte >= 0xC0 ? 2 : 1;
}

// The pass itself: fed the text chunk after chunk, it keeps where it is
// between them.
class OutlineScanner {
public:
    OutlineScanner(std::vector<BackupOutline::Member>& members, qint64 partBytes)
        : m_members(members)
        , m_partBytes(partBytes)
    {
    }

    // False once a fault is found.
    bool feed(const char* bytes, qint64 length, qint64 offset);
    // The fault the end of the text brings, if any.
    void finish(qint64 end);

    std::optional<BackupOutline::Fault> fault;

private:
    enum class Expect { RootOpen, KeyOrClose, Key, KeyText, Colon, MemberValue, ElementOrClose, Element, Value,
                        AfterElement, AfterValue, AfterRoot };

    bool fail(BackupOutline::FaultKind kind, qint64 at, bool wholeFile = false);
    bool startValue(char character, qint64 at);
    void endValue(qint64 end);
    bool endKey(qint64 at);
    // Scans the value being read from `at` on, within the chunk that starts
    // at `chunk`, at `offset` in the text; where the scan stopped, or null
    // at a fault.
    const char* scanValue(const char* at, const char* end, const char* chunk, qint64 offset);

    std::vector<BackupOutline::Member>& m_members;
    qint64 m_partBytes;
    Expect m_expect = Expect::RootOpen;
    QByteArray m_key;
    bool m_keyEscaped = false;
    bool m_escaped = false;
    // The brackets open; the first is the member's own when its value is one.
    std::vector<char> m_open;
    size_t m_openUncounted = 0;
    size_t depth() const { return m_open.size() + m_openUncounted; }
    void open(char bracket);
    // False when it closes a bracket of the other kind.
    bool close(char bracket);
    // Within the value being scanned.
    bool m_inString = false;
    bool m_inScalar = false;
    bool m_inElement = false;
    qint64 m_valueStart = 0;
};

bool OutlineScanner::fail(BackupOutline::FaultKind kind, qint64 at, bool wholeFile)
{
    BackupOutline::Fault found{kind, at, wholeFile, std::nullopt};
    // A key without its colon starts no member: a reading in order meets
    // the fault before it has a value to read.
    if (m_expect == Expect::Colon && !m_members.empty())
        m_members.pop_back();
    if (!m_members.empty() && m_expect != Expect::AfterRoot && m_expect != Expect::Key
        && m_expect != Expect::KeyOrClose && m_expect != Expect::KeyText && m_expect != Expect::Colon)
        found.member = m_members.size() - 1;
    fault = found;
    return false;
}

bool OutlineScanner::endKey(qint64 at)
{
    BackupOutline::Member member;
    if (m_keyEscaped) {
        // A key with escapes is rare: the parser turns it into its text.
        const QByteArray quoted = '"' + m_key + '"';
        const simdjson::padded_string padded(quoted.constData(), size_t(quoted.size()));
        simdjson::ondemand::parser parser;
        std::string_view text;
        simdjson::ondemand::document document;
        if (parser.iterate(padded).get(document) || document.get_string().get(text))
            return fail(BackupOutline::FaultKind::NotJson, at);
        member.key = QByteArray(text.data(), qsizetype(text.size()));
    } else {
        member.key = m_key;
    }
    m_members.push_back(std::move(member));
    m_expect = Expect::Colon;
    return true;
}

bool OutlineScanner::startValue(char character, qint64 at)
{
    m_valueStart = at;
    m_inString = false;
    m_inScalar = false;
    switch (character) {
    case '{':
    case '[':
        open(character);
        break;
    case '"':
        m_inString = true;
        break;
    case '}':
    case ']':
    case ',':
    case ':':
        return fail(BackupOutline::FaultKind::NotJson, at);
    default:
        m_inScalar = true;
        break;
    }
    m_expect = Expect::Value;
    return true;
}

void OutlineScanner::endValue(qint64 end)
{
    BackupOutline::Member& member = m_members.back();
    if (!m_inElement) {
        member.value = {m_valueStart, end - m_valueStart};
        m_expect = Expect::AfterValue;
        return;
    }
    std::vector<BackupOutline::Part>& parts = member.parts;
    if (parts.empty() || m_valueStart - parts.back().elements.offset >= m_partBytes)
        parts.push_back({{m_valueStart, 0}, member.elements, 0});
    BackupOutline::Part& part = parts.back();
    part.elements.length = end - part.elements.offset;
    ++part.count;
    ++member.elements;
    m_inElement = false;
    m_expect = Expect::AfterElement;
}

const char* OutlineScanner::scanValue(const char* at, const char* end, const char* chunk, qint64 offset)
{
    // Depth at which the value closes: 1 for an element of the member's
    // array, 0 for the member's own value.
    const size_t closesAt = m_inElement ? 1 : 0;
    for (; at < end; ++at) {
        const char character = *at;
        if (m_inString) {
            if (isControlCharacter(character)) {
                fail(BackupOutline::FaultKind::NotJson, offset + (at - chunk));
                return nullptr;
            }
            if (m_escaped) {
                m_escaped = false;
            } else if (character == '\\') {
                m_escaped = true;
            } else if (character == '"') {
                m_inString = false;
                if (depth() == closesAt) {
                    endValue(offset + (at - chunk) + 1);
                    return at + 1;
                }
            }
            continue;
        }
        if (m_inScalar) {
            if (BackupJsonText::isWhitespace(character) || character == ',' || character == ']' || character == '}') {
                m_inScalar = false;
                endValue(offset + (at - chunk));
                return at;
            }
            continue;
        }
        switch (character) {
        case '"':
            m_inString = true;
            break;
        case '{':
        case '[':
            open(character);
            break;
        case '}':
        case ']':
            if (depth() <= closesAt || !close(character)) {
                fail(BackupOutline::FaultKind::NotJson, offset + (at - chunk));
                return nullptr;
            }
            if (depth() == closesAt) {
                endValue(offset + (at - chunk) + 1);
                return at + 1;
            }
            break;
        default:
            break;
        }
    }
    return at;
}

void OutlineScanner::open(char bracket)
{
    if (m_open.size() < kOutlineKeptBrackets)
        m_open.push_back(bracket);
    else
        ++m_openUncounted;
}

bool OutlineScanner::close(char bracket)
{
    if (m_openUncounted > 0) {
        --m_openUncounted;
        return true;
    }
    const bool matches = (m_open.back() == '{') == (bracket == '}');
    m_open.pop_back();
    return matches;
}

bool OutlineScanner::feed(const char* bytes, qint64 length, qint64 offset)
{
    const char* const end = bytes + length;
    for (const char* at = bytes; at < end;) {
        const qint64 position = offset + (at - bytes);
        if (m_expect == Expect::Value) {
            const char* next = scanValue(at, end, bytes, offset);
            if (!next)
                return false;
            at = next;
            continue;
        }
        const char character = *at;
        if (m_expect == Expect::KeyText) {
            if (m_escaped) {
                m_escaped = false;
            } else if (character == '\\') {
                m_escaped = true;
                m_keyEscaped = true;
            } else if (character == '"') {
                if (!endKey(position))
                    return false;
                ++at;
                continue;
            } else if (isControlCharacter(character)) {
                return fail(BackupOutline::FaultKind::NotJson, position);
            }
            m_key.append(character);
            ++at;
            continue;
        }
        ++at;
        if (BackupJsonText::isWhitespace(character))
            continue;
        switch (m_expect) {
        case Expect::RootOpen:
            if (character != '{')
                return fail(BackupOutline::FaultKind::NotJson, position);
            m_expect = Expect::KeyOrClose;
            break;
        case Expect::KeyOrClose:
        case Expect::Key:
            if (character == '}' && m_expect == Expect::KeyOrClose) {
                m_expect = Expect::AfterRoot;
                break;
            }
            if (character != '"')
                return fail(BackupOutline::FaultKind::NotJson, position);
            m_key.clear();
            m_keyEscaped = false;
            m_escaped = false;
            m_expect = Expect::KeyText;
            break;
        case Expect::Colon:
            if (character != ':')
                return fail(BackupOutline::FaultKind::NotJson, position);
            m_expect = Expect::MemberValue;
            break;
        case Expect::MemberValue:
            if (character == '[') {
                m_members.back().isArray = true;
                m_members.back().value.offset = position;
                open('[');
                m_expect = Expect::ElementOrClose;
                break;
            }
            if (!startValue(character, position))
                return false;
            // A scalar's first byte is part of it and is scanned again.
            if (m_inScalar)
                --at;
            break;
        case Expect::ElementOrClose:
        case Expect::Element:
            if (character == ']' && m_expect == Expect::ElementOrClose) {
                close(']');
                BackupOutline::Member& member = m_members.back();
                member.value.length = position + 1 - member.value.offset;
                m_expect = Expect::AfterValue;
                break;
            }
            m_inElement = true;
            if (!startValue(character, position))
                return false;
            if (m_inScalar)
                --at;
            break;
        case Expect::AfterElement:
            if (character == ',') {
                m_expect = Expect::Element;
            } else if (character == ']') {
                close(']');
                BackupOutline::Member& member = m_members.back();
                member.value.length = position + 1 - member.value.offset;
                m_expect = Expect::AfterValue;
            } else {
                return fail(BackupOutline::FaultKind::NotJson, position);
            }
            break;
        case Expect::AfterValue:
            if (character == ',')
                m_expect = Expect::Key;
            else if (character == '}')
                m_expect = Expect::AfterRoot;
            else
                return fail(BackupOutline::FaultKind::NotJson, position);
            break;
        case Expect::AfterRoot:
            return fail(BackupOutline::FaultKind::TrailingText, position);
        case Expect::KeyText:
        case Expect::Value:
            break;
        }
    }
    return true;
}

void OutlineScanner::finish(qint64 end)
{
    if (fault)
        return;
    // A scalar that runs to the end of the text ends there.
    if (m_expect == Expect::Value && m_inScalar) {
        m_inScalar = false;
        endValue(end);
    }
    if (m_expect != Expect::AfterRoot)
        fail(BackupOutline::FaultKind::EndsEarly, end, true);
}

}

namespace {

// How a walk through the text ended.
struct WalkedText {
    // The system's error number when the source could not be read.
    int readError = 0;
    // Where the first chunk that is not UTF-8 starts.
    std::optional<qint64> notUtf8At;
};

// Hands the text from `start` on to `use(chunk, length, offset)` a chunk at
// a time until it returns false, each chunk checked to be UTF-8, a
// character cut by its end checked with the next. Stops at the first chunk
// that is not UTF-8 when `stopAtNotUtf8`, before handing it on.
template <typename Use>
WalkedText walkText(const BackupTextSource& source, qint64 start, bool stopAtNotUtf8, const Use& use)
{
    WalkedText walked;
    constexpr qint64 kCarried = 3;
    std::vector<char> buffer(size_t(kOutlineChunkBytes + kCarried));
    qint64 carried = 0;
    for (qint64 offset = start; offset < source.size();) {
        const qint64 length = std::min(kOutlineChunkBytes, source.size() - offset);
        char* const chunk = buffer.data() + carried;
        if (const int error = source.read(offset, length, chunk)) {
            walked.readError = error;
            return walked;
        }
        qint64 checked = carried + length;
        if (offset + length < source.size()) {
            qint64 lead = checked;
            while (lead > 0 && checked - lead < 4 && isUtf8Continuation(buffer[size_t(lead - 1)]))
                --lead;
            if (lead > 0 && utf8Length(buffer[size_t(lead - 1)]) > checked - lead + 1)
                checked = lead - 1;
        }
        if (!walked.notUtf8At && !simdjson::validate_utf8(buffer.data(), size_t(checked))) {
            walked.notUtf8At = offset - carried;
            if (stopAtNotUtf8)
                return walked;
        }
        if (!use(chunk, length, offset))
            return walked;
        const qint64 rest = carried + length - checked;
        std::memmove(buffer.data(), buffer.data() + checked, size_t(rest));
        carried = rest;
        offset += length;
    }
    return walked;
}

}

BackupOutline BackupOutline::scan(const BackupTextSource& source, qint64 start, qint64 partBytes)
{
    BackupOutline outline;
    OutlineScanner scanner(outline.m_members, partBytes);
    const WalkedText walked = walkText(source, start, true, [&scanner](const char* chunk, qint64 length, qint64 offset) {
        return scanner.feed(chunk, length, offset);
    });
    if (walked.readError) {
        outline.m_readError = walked.readError;
        return outline;
    }
    if (walked.notUtf8At) {
        outline.m_fault = Fault{FaultKind::NotUtf8, *walked.notUtf8At, true, std::nullopt};
    } else {
        if (!scanner.fault)
            scanner.finish(source.size());
        outline.m_fault = scanner.fault;
    }
    if (outline.m_fault && outline.m_fault->kind != FaultKind::EndsEarly)
        outline.settleWholeFileFault(source, start);
    return outline;
}

void BackupOutline::settleWholeFileFault(const BackupTextSource& source, qint64 start)
{
    // A reading in order checks the whole text for control characters in
    // strings and then for UTF-8 before it reads a value, and names any fault
    // of a text whose brackets do not close by their count (whatever their
    // kind) a file cut short: the outline, which stopped at its fault, looks
    // at the rest of the text the same way.
    BackupJsonText::EndsEarlyScan ends;
    std::optional<qint64> controlAt;
    bool inString = false;
    bool escaped = false;
    const WalkedText walked = walkText(source, start, false, [&](const char* chunk, qint64 length, qint64 offset) {
        ends.feed(std::string_view(chunk, size_t(length)));
        for (qint64 at = 0; at < length && !controlAt; ++at) {
            const char character = chunk[at];
            if (inString && isControlCharacter(character))
                controlAt = offset + at;
            else if (escaped)
                escaped = false;
            else if (inString && character == '\\')
                escaped = true;
            else if (character == '"')
                inString = !inString;
        }
        return true;
    });
    if (walked.readError) {
        m_readError = walked.readError;
        return;
    }
    if (ends.endsEarly())
        m_fault = Fault{FaultKind::EndsEarly, source.size(), true, std::nullopt};
    else if (controlAt)
        m_fault = Fault{FaultKind::NotJson, *controlAt, true, std::nullopt};
    else if (walked.notUtf8At && m_fault->kind != FaultKind::NotUtf8)
        m_fault = Fault{FaultKind::NotUtf8, *walked.notUtf8At, true, std::nullopt};
}
