#include "Services/Backup/Format/Json/BackupJsonReader.h"

#include "Platform/Decimal.h"
#include "Platform/Iso8601.h"
#include "Platform/StrictBase64.h"
#include "Platform/UuidText.h"
#include "Services/Backup/Format/BackupError.h"
#include "Services/Backup/Format/Json/BackupJsonText.h"
#include "Services/Backup/Format/Json/BackupPartQueue.h"
#include "Services/Backup/Format/Json/BackupRecordLabel.h"
#include "Services/Backup/Format/Json/BackupShortTexts.h"

#include <QCoreApplication>
#include <QThread>

#include <simdjson.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_set>
#include <vector>

namespace ondemand = simdjson::ondemand;

// What a thread reads the parts of a document with.
struct BackupJsonDocument::PartReader::Workspace {
    ondemand::parser parser;
    // A part's elements as an array of their own, with the parser's padding.
    std::vector<char> text;
    BackupShortTexts shortTexts;
};

namespace {

using BackupPartWorkspace = BackupJsonDocument::PartReader::Workspace;

// One helper a core, the reader's own left to it. Past four the reader's
// walk through the document, which hands the parts out, is what they wait on.
std::atomic<int> g_mostBackupPartHelpers{4};

int backupPartHelperCount()
{
    return std::clamp(QThread::idealThreadCount() - 1, 0, g_mostBackupPartHelpers.load());
}

}

// A document whose long arrays are read in parts.
struct BackupPartReading {
    explicit BackupPartReading(qsizetype bytes)
        : partBytes(bytes)
        , queue(backupPartHelperCount())
    {
    }

    qsizetype partBytes;
    BackupPartQueue<BackupPartWorkspace> queue;
    // The lists being filled; each once.
    std::unordered_set<const void*> lists;
};

struct BackupValueReader::Cursor {
    ondemand::value value;
    // The parser hands out a top-level value only for an object or an array,
    // and its null test is meant for values inside one.
    bool isRoot = false;
    // Objects and arrays around the value; members no form declares may
    // nest without end, and each level costs the reader stack.
    int depth = 0;
    // The document's one store of short texts.
    BackupShortTexts* shortTexts = nullptr;
    // Set when the document's long arrays are read in parts.
    BackupPartReading* parts = nullptr;
    // Where the text being read ends, so a faulty record can be named from
    // its own text.
    const char* textEnd = nullptr;
    // The index in the whole array of the first element of an array that is
    // a part of it.
    qsizetype firstIndex = 0;
};

namespace {

static_assert(BackupJsonDocument::kReadPadding == simdjson::SIMDJSON_PADDING);

QString backupReadFault(const char* what)
{
    return QCoreApplication::translate("BackupJson", what);
}

const char* const kNotText = QT_TRANSLATE_NOOP("BackupJson", "not text");
const char* const kNotANumber = QT_TRANSLATE_NOOP("BackupJson", "not a number");
const char* const kNotWhole = QT_TRANSLATE_NOOP("BackupJson", "not a whole number");
const char* const kOutOfRange = QT_TRANSLATE_NOOP("BackupJson", "a whole number out of range");
const char* const kTooManyDigits = QT_TRANSLATE_NOOP("BackupJson", "a number of more than 38 digits");
const char* const kNotFlag = QT_TRANSLATE_NOOP("BackupJson", "not true or false");
const char* const kNotTime = QT_TRANSLATE_NOOP("BackupJson", "not a time like 2025-03-01T09:30:00Z");
const char* const kTimeOutsideYears = QT_TRANSLATE_NOOP("BackupJson", "a time outside the years 0001 to 9999");
const char* const kNotBase64 = QT_TRANSLATE_NOOP("BackupJson", "not Base64");
const char* const kNotUuid = QT_TRANSLATE_NOOP("BackupJson", "not a UUID");
const char* const kNotObject = QT_TRANSLATE_NOOP("BackupJson", "not an object");
const char* const kNotArray = QT_TRANSLATE_NOOP("BackupJson", "not an array");
const char* const kNull = QT_TRANSLATE_NOOP("BackupJson", "null where a value is required");
const char* const kNotJson = QT_TRANSLATE_NOOP("BackupJson", "not valid JSON");
const char* const kNotUtf8 = QT_TRANSLATE_NOOP("BackupJson", "the file is not UTF-8 text");
const char* const kTooDeep = QT_TRANSLATE_NOOP("BackupJson", "values nested too deeply");
constexpr int kMaxBackupNesting = 256;

const char* const kNumberOutOfRange = QT_TRANSLATE_NOOP("BackupJson", "a number out of range");
const char* const kEndsEarly = QT_TRANSLATE_NOOP("BackupJson", "the file ends early");
const char* const kTrailingText = QT_TRANSLATE_NOOP("BackupJson", "text follows the end of the JSON document");
const char* const kNotBackupFile = QT_TRANSLATE_NOOP("BackupJson", "not a backup file");
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Enough to tell text from other bytes; little enough to take no time.
constexpr size_t kCheckedStartBytes = size_t(64) << 10;

// What a parser error says when no form of ours is to blame. The parser
// finds an array or object incomplete wherever a value breaks off, such as
// a bare word where an element starts, and a string unclosed where a
// backslash outside any string escapes a quote, so either says only that
// the JSON is broken: whether the file ends early is told by its text as a
// whole (BackupJsonText::endsEarly), as the reading of a file in parts tells it.
const char* parserFault(simdjson::error_code error)
{
    switch (error) {
    case simdjson::UTF8_ERROR:
        return kNotUtf8;
    case simdjson::DEPTH_ERROR:
        return kTooDeep;
    default:
        return kNotJson;
    }
}

QDateTime backupYearStart(int year)
{
    return QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
}

bool withinBackupYears(const QDateTime& time)
{
    static const QDateTime first = backupYearStart(1);
    static const QDateTime afterLast = backupYearStart(10000);
    return time >= first && time < afterLast;
}

// Decimal reads UTF-16; numbers are short, so most are widened on the stack.
std::optional<Decimal> decimalFromAscii(std::string_view text)
{
    constexpr size_t kStackDigits = 64;
    if (text.size() > kStackDigits)
        return Decimal::fromString(QString::fromLatin1(text.data(), qsizetype(text.size())));
    char16_t wide[kStackDigits];
    for (size_t at = 0; at < text.size(); ++at)
        wide[at] = char16_t(static_cast<unsigned char>(text[at]));
    return Decimal::fromString(QStringView(wide, qsizetype(text.size())));
}

std::string_view trimmedToken(std::string_view token)
{
    while (!token.empty() && BackupJsonText::isWhitespace(token.back()))
        token.remove_suffix(1);
    return token;
}

// The text of a JSON string as it lies in the file, for a string without an
// escape, which the parser would only copy; nothing for any other value.
// The parser has checked the file's UTF-8 and where each string ends.
std::optional<std::string_view> unescapedStringInPlace(std::string_view token)
{
    token = trimmedToken(token);
    if (token.size() < 2 || token.front() != '"' || token.back() != '"')
        return std::nullopt;
    const std::string_view inner = token.substr(1, token.size() - 2);
    if (inner.find('\\') != std::string_view::npos)
        return std::nullopt;
    return inner;
}

// The parser takes a bare word where a record starts for a value of another
// kind; it is no JSON value at all, and a reading in parts, which checks the
// text first, says so.
bool isJsonValue(std::string_view token)
{
    return !token.empty()
        && (token.front() == '"' || token.front() == '{' || token.front() == '[' || token == "true"
            || token == "false" || token == "null" || BackupJsonText::isNumber(token));
}

// The same for a member's name, of which the parser knows only the start.
std::optional<std::string_view> unescapedKeyInPlace(const char* afterQuote)
{
    for (const char* at = afterQuote;; ++at) {
        if (*at == '"')
            return std::string_view(afterQuote, size_t(at - afterQuote));
        if (*at == '\\')
            return std::nullopt;
    }
}

}

bool BackupValueReader::takeNull()
{
    if (m_cursor.isRoot)
        return false;
    bool isNull = false;
    return !m_cursor.value.is_null().get(isNull) && isNull;
}

bool BackupValueReader::failNull()
{
    return fail(kNull);
}

bool BackupValueReader::read(QString& text)
{
    std::string_view bytes;
    if (!readStringBytes(bytes))
        return false;
    text = m_cursor.shortTexts ? m_cursor.shortTexts->take(bytes) : QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    return true;
}

bool BackupValueReader::read(qint64& number)
{
    int64_t parsed = 0;
    const simdjson::error_code error = m_cursor.value.get_int64().get(parsed);
    if (!error) {
        number = parsed;
        return true;
    }
    // A fraction, an exponent or too many digits: the text decides.
    return readWholeNumberText(number);
}

bool BackupValueReader::read(bool& flag)
{
    const simdjson::error_code error = m_cursor.value.get_bool().get(flag);
    if (error == simdjson::INCORRECT_TYPE || error == simdjson::T_ATOM_ERROR || error == simdjson::F_ATOM_ERROR)
        return fail(kNotFlag);
    return error ? failWithParserError(error) : true;
}

bool BackupValueReader::read(Decimal& number)
{
    const char* failure = readDecimal(number);
    return failure ? fail(failure) : true;
}

bool BackupValueReader::read(QDateTime& time)
{
    std::string_view bytes;
    if (!readStringBytes(bytes))
        return false;
    const std::optional<QDateTime> parsed = Iso8601::parse(bytes);
    if (!parsed)
        return fail(kNotTime);
    // The writer can hold only these years; a file must read back as written.
    if (!withinBackupYears(*parsed))
        return fail(kTimeOutsideYears);
    time = *parsed;
    return true;
}

bool BackupValueReader::read(QByteArray& bytes)
{
    std::string_view text;
    if (!readStringBytes(text))
        return false;
    std::optional<QByteArray> decoded = StrictBase64::decode(text);
    if (!decoded)
        return fail(kNotBase64);
    bytes = std::move(*decoded);
    return true;
}

bool BackupValueReader::read(QUuid& uuid)
{
    std::string_view bytes;
    if (!readStringBytes(bytes))
        return false;
    const std::optional<QUuid> parsed = UuidText::parse(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
    if (!parsed)
        return fail(kNotUuid);
    uuid = *parsed;
    return true;
}

bool BackupValueReader::read(QMap<QString, qint64>& counts)
{
    counts.clear();
    return readObject(
        [](BackupValueReader& member, std::string_view key, void* context) {
            qint64 count = 0;
            if (member.takeNull())
                return member.failNull();
            if (!member.read(count))
                return false;
            static_cast<QMap<QString, qint64>*>(context)->insert(
                QString::fromUtf8(key.data(), qsizetype(key.size())), count);
            return true;
        },
        &counts);
}

bool BackupValueReader::readObject(MemberVisitor visit, void* context)
{
    if (m_cursor.depth >= kMaxBackupNesting)
        return fail(kTooDeep);
    ondemand::object object;
    if (const simdjson::error_code error = m_cursor.value.get_object().get(object))
        return error == simdjson::INCORRECT_TYPE ? failWrongKind(kNotObject) : failWithParserError(error);
    for (auto member : object) {
        ondemand::field field;
        if (const simdjson::error_code error = std::move(member).get(field))
            return failWithParserError(error);
        std::string_view key;
        if (const std::optional<std::string_view> inPlace = unescapedKeyInPlace(field.key().raw()))
            key = *inPlace;
        else if (const simdjson::error_code error = field.unescaped_key().get(key))
            return failWithParserError(error);
        Cursor cursor{field.value(), false, m_cursor.depth + 1, m_cursor.shortTexts, m_cursor.parts, m_cursor.textEnd};
        BackupValueReader memberReader(cursor, m_fault);
        if (!visit(memberReader, key, context)) {
            m_fault.enterMember(key);
            return false;
        }
    }
    return true;
}

bool BackupValueReader::readArray(ElementVisitor visit, void* context)
{
    if (m_cursor.depth >= kMaxBackupNesting)
        return fail(kTooDeep);
    ondemand::array array;
    if (const simdjson::error_code error = m_cursor.value.get_array().get(array))
        return error == simdjson::INCORRECT_TYPE ? failWrongKind(kNotArray) : failWithParserError(error);
    // The elements of a file's top-level arrays are its records.
    const bool holdsRecords = m_cursor.depth == 1 && m_cursor.textEnd;
    qsizetype index = m_cursor.firstIndex;
    for (auto element : array) {
        Cursor cursor{{}, false, m_cursor.depth + 1, m_cursor.shortTexts, m_cursor.parts, m_cursor.textEnd};
        if (const simdjson::error_code error = std::move(element).get(cursor.value))
            return failWithParserError(error);
        const char* const recordStart = holdsRecords ? cursor.value.raw_json_token().data() : nullptr;
        BackupValueReader elementReader(cursor, m_fault);
        if (!visit(elementReader, context)) {
            m_fault.enterElement(index);
            if (recordStart && recordStart < m_cursor.textEnd) {
                const std::string_view recordText(recordStart, size_t(m_cursor.textEnd - recordStart));
                m_fault.nameRecord(BackupRecordLabel::of(recordText));
            }
            return false;
        }
        ++index;
    }
    return true;
}

namespace {

// Reads the elements of one part of an array, which lie in the file from
// the first one's start to the last one's end, as an array of their own;
// `readElement` takes each element and its index in the part. The number
// of elements read, or -1 when one failed.
template <typename ReadElement>
qsizetype readBackupPart(BackupPartWorkspace& workspace, std::string_view elements, int depth, ReadElement readElement)
{
    std::vector<char>& text = workspace.text;
    const size_t length = elements.size() + 2;
    text.resize(length + size_t(BackupJsonDocument::kReadPadding));
    text[0] = '[';
    std::memcpy(text.data() + 1, elements.data(), elements.size());
    text[length - 1] = ']';
    ondemand::document document;
    BackupValueReader::Cursor root;
    if (workspace.parser.iterate(simdjson::padded_string_view(text.data(), length, text.size())).get(document)
        || document.get_value().get(root.value))
        return -1;
    root.isRoot = true;
    root.depth = depth;
    root.shortTexts = &workspace.shortTexts;
    root.textEnd = text.data() + length;
    BackupFault fault;
    BackupValueReader reader(root, fault);
    struct Reading {
        ReadElement& readElement;
        qsizetype at;
    };
    Reading reading{readElement, 0};
    const bool read = reader.readArray(
        [](BackupValueReader& element, void* context) {
            Reading& state = *static_cast<Reading*>(context);
            return state.readElement(element, state.at++);
        },
        &reading);
    return read ? reading.at : -1;
}

}

bool BackupValueReader::readsInParts() const
{
    return m_cursor.parts && m_cursor.depth == 1;
}

bool BackupValueReader::readObjectsInParts(PartSizer size, PartVisitor visit, void* list)
{
    BackupPartReading& reading = *m_cursor.parts;
    // Helpers could still be filling a list named twice: such a file is
    // read in order.
    if (!reading.lists.insert(list).second)
        return fail(kNotJson);
    ondemand::array array;
    if (const simdjson::error_code error = m_cursor.value.get_array().get(array))
        return error == simdjson::INCORRECT_TYPE ? fail(kNotArray) : failWithParserError(error);
    struct Span {
        std::string_view elements;
        qsizetype firstIndex;
        qsizetype count;
    };
    std::vector<Span> spans;
    qsizetype count = 0;
    for (auto element : array) {
        ondemand::value value;
        if (const simdjson::error_code error = std::move(element).get(value))
            return failWithParserError(error);
        ondemand::object object;
        std::string_view text;
        if (value.get_object().get(object) || object.raw_json().get(text))
            return fail(isJsonValue(trimmedToken(value.raw_json_token())) ? kNotObject : kNotJson);
        if (spans.empty() || text.data() - spans.back().elements.data() >= reading.partBytes)
            spans.push_back({text, count, 0});
        Span& last = spans.back();
        last.elements = std::string_view(last.elements.data(), size_t(text.data() + text.size() - last.elements.data()));
        ++last.count;
        ++count;
    }
    void* const forms = size(list, count);
    if (spans.empty())
        return true;
    std::vector<BackupPartQueue<BackupPartWorkspace>::Part> parts;
    parts.reserve(spans.size());
    for (const Span& span : spans) {
        parts.push_back([span, visit, forms, depth = m_cursor.depth](BackupPartWorkspace& workspace) {
            return readBackupPart(workspace, span.elements, depth, [&](BackupValueReader& element, qsizetype at) {
                return at < span.count && visit(element, forms, span.firstIndex + at);
            }) == span.count;
        });
    }
    reading.queue.add(forms, std::move(parts));
    return true;
}

bool BackupValueReader::skip()
{
    ondemand::json_type type;
    if (const simdjson::error_code error = m_cursor.value.type().get(type))
        return failWithParserError(error);
    switch (type) {
    case ondemand::json_type::object:
        return readObject([](BackupValueReader& member, std::string_view, void*) { return member.skip(); }, nullptr);
    case ondemand::json_type::array:
        return readArray([](BackupValueReader& element, void*) { return element.skip(); }, nullptr);
    case ondemand::json_type::string: {
        std::string_view ignored;
        return readStringBytes(ignored);
    }
    case ondemand::json_type::number: {
        return BackupJsonText::isNumber(trimmedToken(m_cursor.value.raw_json_token())) ? true : fail(kNotJson);
    }
    case ondemand::json_type::boolean: {
        bool ignored = false;
        return read(ignored);
    }
    case ondemand::json_type::null:
        return takeNull() ? true : fail(kNotJson);
    }
    return fail(kNotJson);
}

bool BackupValueReader::fail(const char* what)
{
    m_fault.set(backupReadFault(what));
    return false;
}

bool BackupValueReader::failWithParserError(int error)
{
    return fail(parserFault(simdjson::error_code(error)));
}

bool BackupValueReader::failWrongKind(const char* expected)
{
    return fail(isJsonValue(trimmedToken(m_cursor.value.raw_json_token())) ? expected : kNotJson);
}

const char* BackupValueReader::readDecimal(Decimal& number)
{
    ondemand::json_type type;
    if (const simdjson::error_code error = m_cursor.value.type().get(type))
        return parserFault(error);
    if (type != ondemand::json_type::number)
        return kNotANumber;
    const std::string_view token = trimmedToken(m_cursor.value.raw_json_token());
    if (!BackupJsonText::isNumber(token))
        return kNotANumber;
    if (BackupJsonText::significantDigits(token) > Decimal::kMaxDigits)
        return kTooManyDigits;
    const std::optional<Decimal> parsed = decimalFromAscii(token);
    if (!parsed || !parsed->fitsArithmetic())
        return kNumberOutOfRange;
    number = *parsed;
    return nullptr;
}

bool BackupValueReader::readWholeNumberText(qint64& number)
{
    Decimal value;
    if (const char* failure = readDecimal(value))
        return fail(failure == kTooManyDigits || failure == kNumberOutOfRange ? kOutOfRange : failure);
    if (value.rounded(0) != value)
        return fail(kNotWhole);
    static const Decimal lowest(std::numeric_limits<qint64>::min());
    static const Decimal highest(std::numeric_limits<qint64>::max());
    if (value < lowest || value > highest)
        return fail(kOutOfRange);
    bool converted = false;
    number = value.toString().toLongLong(&converted);
    return converted ? true : fail(kOutOfRange);
}

bool BackupValueReader::readStringBytes(std::string_view& bytes)
{
    if (!m_cursor.isRoot) {
        if (const std::optional<std::string_view> inPlace = unescapedStringInPlace(m_cursor.value.raw_json_token())) {
            bytes = *inPlace;
            return true;
        }
    }
    const simdjson::error_code error = m_cursor.value.get_string().get(bytes);
    if (error == simdjson::INCORRECT_TYPE)
        return fail(kNotText);
    return error ? failWithParserError(error) : true;
}

namespace BackupJsonDocument {

namespace {

bool readParsedDocument(ondemand::document& document, const char* textEnd, BackupFault& fault, RootVisitor visit,
                        void* context, BackupPartReading* parts)
{
    BackupShortTexts shortTexts;
    BackupValueReader::Cursor root;
    root.isRoot = true;
    root.shortTexts = &shortTexts;
    root.parts = parts;
    root.textEnd = textEnd;
    if (const simdjson::error_code error = document.get_value().get(root.value)) {
        fault.set(backupReadFault(error == simdjson::SCALAR_DOCUMENT_AS_VALUE ? kNotObject : parserFault(error)));
        return false;
    }
    BackupValueReader reader(root, fault);
    bool read = visit(reader, context);
    // Past the last value the parser has no location left; any is extra text.
    const char* location = nullptr;
    if (read && !document.current_location().get(location)) {
        fault.setWholeFile(backupReadFault(kTrailingText));
        read = false;
    }
    // The parts point into the text, which lives no longer than this.
    if (parts) {
        if (!read)
            parts->queue.markFailed();
        read = parts->queue.finish() && read;
    }
    return read;
}

bool readPadded(simdjson::padded_string_view text, BackupFault& fault, RootVisitor visit, void* context,
                BackupPartReading* parts)
{
    ondemand::parser parser;
    ondemand::document document;
    if (const simdjson::error_code error = parser.iterate(text).get(document)) {
        fault.setWholeFile(backupReadFault(parserFault(error)));
        return false;
    }
    return readParsedDocument(document, text.data() + text.length(), fault, visit, context, parts);
}

// Why a text is no backup file at all, seen from its start alone, or null.
// A backup file is one JSON object in UTF-8: anything else is refused
// before the text is copied or indexed, which for gigabytes of something
// else took seconds and as much memory again.
const char* refusalOfStart(std::string_view text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), BackupJsonText::isWhitespace);
    if (first == text.end())
        return kEndsEarly;
    if (*first != '{')
        return kNotBackupFile;
    // The start is checked whole characters at a time.
    size_t checked = std::min(text.size(), kCheckedStartBytes);
    while (checked < text.size() && checked > 0 && (static_cast<unsigned char>(text[checked]) & 0xC0) == 0x80)
        --checked;
    return simdjson::validate_utf8(text.data(), checked) ? nullptr : kNotUtf8;
}

// Reads `length` bytes of the source at `offset` into the workspace's text,
// as the only element of an array when `wrapped`: "[" and "]" around them,
// padding after. The text's length, or -1 with the fault set.
qsizetype fetchOutlinedText(BackupPartWorkspace& workspace, const BackupTextSource& source, BackupOutline::Span span,
                            BackupFault& fault)
{
    std::vector<char>& text = workspace.text;
    const size_t length = size_t(span.length) + 2;
    text.resize(length + size_t(kReadPadding));
    text[0] = '[';
    if (const int error = source.read(span.offset, span.length, text.data() + 1)) {
        fault.setWholeFile(source.readError(error));
        return -1;
    }
    text[length - 1] = ']';
    return qsizetype(length);
}

}

int setMostPartHelpers(int helpers)
{
    return g_mostBackupPartHelpers.exchange(helpers);
}

int partHelperCount()
{
    return backupPartHelperCount();
}

bool read(QByteArrayView text, qsizetype readableAfterText, BackupFault& fault, RootVisitor visit, void* context,
          qsizetype partBytes)
{
    std::string_view bytes(text.data(), size_t(text.size()));
    // RFC 8259 lets a reader skip a byte order mark at the start.
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    if (const char* refusal = refusalOfStart(bytes)) {
        fault.setWholeFile(backupReadFault(refusal));
        return false;
    }
    std::unique_ptr<BackupPartReading> parts;
    if (partBytes > 0)
        parts = std::make_unique<BackupPartReading>(partBytes);
    bool read = false;
    if (readableAfterText >= kReadPadding) {
        read = readPadded(simdjson::padded_string_view(bytes.data(), bytes.size(), bytes.size() + size_t(readableAfterText)),
                          fault, visit, context, parts.get());
    } else {
        const simdjson::padded_string copy(bytes);
        read = readPadded(copy, fault, visit, context, parts.get());
    }
    // A cut file breaks wherever the cut fell; the reason that helps is the cut.
    if (!read && BackupJsonText::endsEarly(bytes))
        fault.setWholeFile(backupReadFault(kEndsEarly));
    return read;
}

PartReader::PartReader()
    : m_workspace(std::make_unique<Workspace>())
{
}

PartReader::~PartReader() = default;

bool outline(const BackupTextSource& source, qint64 partBytes, BackupOutline& outline, BackupFault& fault)
{
    // The start as read() checks it, with the bytes that tell whether a
    // character is cut at its end.
    constexpr size_t kCharacterTail = 4;
    std::string start(size_t(std::min<qint64>(source.size(), qint64(kCheckedStartBytes + kCharacterTail))), '\0');
    if (const int error = source.read(0, qint64(start.size()), start.data())) {
        fault.setWholeFile(source.readError(error));
        return false;
    }
    std::string_view bytes(start);
    qint64 offset = 0;
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
        offset = qint64(kByteOrderMark.size());
    }
    if (const char* refusal = refusalOfStart(bytes)) {
        fault.setWholeFile(backupReadFault(refusal));
        return false;
    }
    outline = BackupOutline::scan(source, offset, partBytes);
    if (outline.readError()) {
        fault.setWholeFile(source.readError(outline.readError()));
        return false;
    }
    return true;
}

void nameOutlineFault(const BackupOutline& outline, BackupFault& fault)
{
    const std::optional<BackupOutline::Fault>& found = outline.fault();
    if (!found)
        return;
    const char* what = kNotJson;
    switch (found->kind) {
    case BackupOutline::FaultKind::NotJson:
        break;
    case BackupOutline::FaultKind::EndsEarly:
        what = kEndsEarly;
        break;
    case BackupOutline::FaultKind::TrailingText:
        what = kTrailingText;
        break;
    case BackupOutline::FaultKind::NotUtf8:
        what = kNotUtf8;
        break;
    }
    if (found->wholeFile || found->kind == BackupOutline::FaultKind::TrailingText) {
        fault.setWholeFile(backupReadFault(what));
        return;
    }
    fault.set(backupReadFault(what));
    if (found->member) {
        const QByteArray& key = outline.members()[*found->member].key;
        fault.enterMember(std::string_view(key.constData(), size_t(key.size())));
    }
}

bool readPart(PartReader& reader, const BackupTextSource& source, const BackupOutline::Part& part,
              BackupFault& fault, IndexedElementVisitor visit, void* context)
{
    BackupPartWorkspace& workspace = reader.workspace();
    const qsizetype length = fetchOutlinedText(workspace, source, part.elements, fault);
    if (length < 0)
        return false;
    ondemand::document document;
    BackupValueReader::Cursor root;
    if (const simdjson::error_code error =
            workspace.parser.iterate(simdjson::padded_string_view(workspace.text.data(), size_t(length), workspace.text.size()))
                .get(document)) {
        fault.setWholeFile(backupReadFault(parserFault(error)));
        return false;
    }
    if (const simdjson::error_code error = document.get_value().get(root.value)) {
        fault.set(backupReadFault(parserFault(error)));
        return false;
    }
    root.isRoot = true;
    root.depth = 1;
    root.shortTexts = &workspace.shortTexts;
    root.textEnd = workspace.text.data() + length;
    root.firstIndex = part.firstIndex;
    BackupValueReader array(root, fault);
    struct Reading {
        IndexedElementVisitor visit;
        void* context;
        qsizetype next;
        qsizetype end;
    };
    Reading reading{visit, context, part.firstIndex, part.firstIndex + part.count};
    const bool read = array.readArray(
        [](BackupValueReader& element, void* state) {
            Reading& at = *static_cast<Reading*>(state);
            return at.next < at.end && at.visit(element, at.context, at.next++);
        },
        &reading);
    if (read && reading.next != reading.end) {
        fault.set(backupReadFault(kNotJson));
        return false;
    }
    return read;
}

bool readMemberValue(PartReader& reader, const BackupTextSource& source, BackupOutline::Span value,
                     BackupFault& fault, RootVisitor visit, void* context)
{
    BackupPartWorkspace& workspace = reader.workspace();
    const qsizetype length = fetchOutlinedText(workspace, source, value, fault);
    if (length < 0)
        return false;
    // The value is read as the one element of an array, where the parser
    // reads scalars and null as it does inside the document.
    ondemand::document document;
    ondemand::array array;
    if (const simdjson::error_code error =
            workspace.parser.iterate(simdjson::padded_string_view(workspace.text.data(), size_t(length), workspace.text.size()))
                .get(document)) {
        fault.setWholeFile(backupReadFault(parserFault(error)));
        return false;
    }
    if (const simdjson::error_code error = document.get_array().get(array)) {
        fault.set(backupReadFault(parserFault(error)));
        return false;
    }
    for (auto element : array) {
        BackupValueReader::Cursor cursor;
        if (const simdjson::error_code error = std::move(element).get(cursor.value)) {
            fault.set(backupReadFault(parserFault(error)));
            return false;
        }
        cursor.depth = 1;
        cursor.shortTexts = &workspace.shortTexts;
        cursor.textEnd = workspace.text.data() + length;
        BackupValueReader member(cursor, fault);
        return visit(member, context);
    }
    fault.set(backupReadFault(kNotJson));
    return false;
}

}
