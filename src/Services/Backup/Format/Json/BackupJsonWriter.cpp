/*
 * Builds indented JSON in m_text, which is either kept whole until taken or handed to a device in
 * chunks. A stack of open levels decides commas and indent: a value in an array gets its separator
 * from beforeValue(), a member of an object from key(), so key() must come before each value
 * there. Streaming starts with streamTo(), passes text on as array elements end, and needs
 * finishStream() for the rest. A time that cannot be written or a device that refuses text sets
 * the fault and returns false.
 */
#include "Services/Backup/Format/Json/BackupJsonWriter.h"

#include "Platform/Decimal.h"
#include "Platform/UuidText.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <charconv>

namespace {

constexpr int kBackupIndent = 2;
constexpr qint64 kSecondsPerDay = 86'400;

// Division that rounds toward minus infinity, so a time before 1970 is cut
// to the start of its second like any other.
qint64 floorDivide(qint64 value, qint64 divisor)
{
    // C++ division rounds toward zero, so a negative value with a remainder needs one less: -1 ms
    // / 1000 gives 0 and becomes second -1, which is 23:59:59 on the day before 1970. The divisor
    // must be positive.
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

char* writeBackupDigits(char* at, int value, int width)
{
    // Filled from the last place backwards, which pads with zeros: 7 in width 2 becomes "07". The
    // value must not be negative, and digits beyond the width are dropped.
    for (int place = width - 1; place >= 0; --place) {
        at[place] = char('0' + value % 10);
        value /= 10;
    }
    return at + width;
}

struct BackupCivilDate {
    qint64 year;
    int month;
    int day;
};

// The proleptic Gregorian date of a day counted from 1970-01-01, in whole
// numbers alone (years counted astronomically, 0 before 1): a backup writes
// millions of times, and QDate works each part out again from the start.
BackupCivilDate backupCivilDate(qint64 daysSinceEpoch)
{
    constexpr qint64 kDaysFromYear0March1 = 719'468;
    constexpr qint64 kDaysPerEra = 146'097;
    // Years are counted from 1 March, which puts a leap day at the end of its year. Day 0 becomes
    // 719468, which is era 4 and day 135080 within it; that gives year 369 of the era, day 306,
    // shifted month 10, and so 1 January of 369 + 1600 + 1 = 1970.
    const qint64 days = daysSinceEpoch + kDaysFromYear0March1;
    const qint64 era = floorDivide(days, kDaysPerEra);
    const qint64 dayOfEra = days - era * kDaysPerEra;
    // Takes out the leap days so that 365 divides evenly into years. The last term matters only on
    // the era's final day: 146096 - 100 + 4 - 1 = 145999 stays in year 399, where 146000 would
    // give 400.
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // From March on, each five months hold 153 days, which lets one division find the month
    // without a table.
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February close the shifted year, so they belong to the next calendar year.
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Writes two to four bytes and returns the new end. The code must be 0x80 or more, as there is no
// one-byte form here, and no surrogate. U+20AC becomes E2 82 AC, its last six bits written by the
// line all lengths share.
char* writeBackupUtf8(char* out, char32_t code)
{
    if (code < 0x800) {
        *out++ = char(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
        *out++ = char(0xE0 | (code >> 12));
        *out++ = char(0x80 | ((code >> 6) & 0x3F));
    } else {
        *out++ = char(0xF0 | (code >> 18));
        *out++ = char(0x80 | ((code >> 12) & 0x3F));
        *out++ = char(0x80 | ((code >> 6) & 0x3F));
    }
    *out++ = char(0x80 | (code & 0x3F));
    return out;
}

char* writeBackupEscapedAscii(char* out, char16_t code)
{
    switch (code) {
    case u'"':
        *out++ = '\\';
        *out++ = '"';
        return out;
    case u'\\':
        *out++ = '\\';
        *out++ = '\\';
        return out;
    case u'\n':
        *out++ = '\\';
        *out++ = 'n';
        return out;
    case u'\r':
        *out++ = '\\';
        *out++ = 'r';
        return out;
    case u'\t':
        *out++ = '\\';
        *out++ = 't';
        return out;
    default:
        break;
    }
    if (code < 0x20) {
        static constexpr char kHex[] = "0123456789abcdef";
        for (const char character : {'\\', 'u', '0', '0', kHex[code >> 4], kHex[code & 0xF]})
            *out++ = character;
        return out;
    }
    *out++ = char(code);
    return out;
}

bool isPlainBackupAscii(char16_t code)
{
    return code >= 0x20 && code < 0x80 && code != u'"' && code != u'\\';
}

}

void BackupJsonWriter::beginObject()
{
    beginLevel('{', false);
}

void BackupJsonWriter::endObject()
{
    endLevel('}');
}

void BackupJsonWriter::beginArray()
{
    beginLevel('[', true);
}

void BackupJsonWriter::endArray()
{
    endLevel(']');
}

void BackupJsonWriter::key(std::string_view name)
{
    Level& level = m_levels.back();
    if (level.hasItems)
        m_text.push_back(',');
    level.hasItems = true;
    newLine();
    m_text.push_back('"');
    // The name goes in unescaped, so it must hold no quote, backslash or control character.
    m_text.append(name);
    m_text.append("\": ");
}

bool BackupJsonWriter::write(const QString& text)
{
    beforeValue();
    appendString(text);
    return true;
}

bool BackupJsonWriter::write(qint64 number)
{
    beforeValue();
    // The longest value, -9223372036854775808, takes 20 characters.
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, number);
    m_text.append(digits, written.ptr);
    return true;
}

bool BackupJsonWriter::write(bool flag)
{
    beforeValue();
    m_text.append(flag ? "true" : "false");
    return true;
}

bool BackupJsonWriter::write(const Decimal& number)
{
    beforeValue();
    m_text.append(number.toAscii());
    return true;
}

bool BackupJsonWriter::write(const QDateTime& time)
{
    // Both checks come before anything is appended, so a refused time adds no text of its own.
    if (!time.isValid()) {
        m_fault.set(QCoreApplication::translate("BackupJson", "not a valid time"));
        return false;
    }
    const qint64 seconds = floorDivide(time.toMSecsSinceEpoch(), 1000);
    const qint64 days = floorDivide(seconds, kSecondsPerDay);
    const int secondOfDay = int(seconds - days * kSecondsPerDay);
    const BackupCivilDate date = backupCivilDate(days);
    if (date.year < 1 || date.year > 9999) {
        // Counted as QDate counts, without a year 0.
        const qint64 shownYear = date.year < 1 ? date.year - 1 : date.year;
        m_fault.set(QCoreApplication::translate("BackupJson", "the year %1 lies outside 0001 to 9999").arg(shownYear));
        return false;
    }
    beforeValue();
    // Exactly 22 characters: 19 for the date and time with their separators, the Z and two quotes.
    // The year check above keeps the year within its four digits.
    char text[22];
    char* at = text;
    *at++ = '"';
    at = writeBackupDigits(at, int(date.year), 4);
    *at++ = '-';
    at = writeBackupDigits(at, date.month, 2);
    *at++ = '-';
    at = writeBackupDigits(at, date.day, 2);
    *at++ = 'T';
    at = writeBackupDigits(at, secondOfDay / 3600, 2);
    *at++ = ':';
    at = writeBackupDigits(at, secondOfDay / 60 % 60, 2);
    *at++ = ':';
    at = writeBackupDigits(at, secondOfDay % 60, 2);
    *at++ = 'Z';
    *at++ = '"';
    m_text.append(text, size_t(at - text));
    return true;
}

bool BackupJsonWriter::write(const QByteArray& bytes)
{
    beforeValue();
    const QByteArray base64 = bytes.toBase64();
    m_text.push_back('"');
    m_text.append(base64.constData(), size_t(base64.size()));
    m_text.push_back('"');
    return true;
}

bool BackupJsonWriter::write(const QUuid& uuid)
{
    return write(UuidText::format(uuid));
}

bool BackupJsonWriter::write(const QMap<QString, qint64>& counts)
{
    beginObject();
    for (auto entry = counts.cbegin(); entry != counts.cend(); ++entry) {
        Level& level = m_levels.back();
        if (level.hasItems)
            m_text.push_back(',');
        level.hasItems = true;
        newLine();
        // Map keys are free text and need escaping, so they do not go through key(), though the
        // comma and line break follow the same steps.
        appendString(entry.key());
        m_text.append(": ");
        write(entry.value());
    }
    endObject();
    return true;
}

QByteArray BackupJsonWriter::takeText()
{
    m_text.push_back('\n');
    QByteArray text(m_text.data(), qsizetype(m_text.size()));
    m_text = {};
    return text;
}

void BackupJsonWriter::streamTo(QIODevice& device, std::function<void(qint64)> recordsWritten)
{
    m_pipe = std::make_unique<BackupTextPipe>(device);
    m_recordsWritten = std::move(recordsWritten);
    // Text is handed on only after a whole record, so it runs past the chunk size; the extra
    // quarter usually absorbs that without growing the buffer.
    m_text.reserve(kStreamChunkBytes + kStreamChunkBytes / 4);
}

bool BackupJsonWriter::endElement()
{
    // Counts elements of nested arrays too, and counts without a device as well.
    ++m_records;
    // Cutting the text here is harmless to the layout, since the next comma and indent come from
    // m_levels and not from what the buffer holds.
    if (!m_pipe || m_text.size() < kStreamChunkBytes)
        return true;
    return writeToDevice();
}

bool BackupJsonWriter::finishStream()
{
    // Needs streamTo() first, as the pipe is used without a check.
    m_text.push_back('\n');
    if (!writeToDevice())
        return false;
    return m_pipe->finish() || deviceRefused();
}

bool BackupJsonWriter::writeToDevice()
{
    // The buffer handed back is the one written before, with its room.
    if (!m_pipe->hand(m_text))
        return deviceRefused();
    if (m_text.capacity() < kStreamChunkBytes)
        m_text.reserve(kStreamChunkBytes + kStreamChunkBytes / 4);
    // Runs on the thread that uses the writer; the records counted are handed to the pipe, not
    // necessarily taken by the device yet.
    if (m_recordsWritten)
        m_recordsWritten(m_records);
    return true;
}

bool BackupJsonWriter::deviceRefused()
{
    m_deviceError = m_pipe->error();
    m_fault.setWholeFile(m_deviceError);
    return false;
}

void BackupJsonWriter::beforeValue()
{
    // A top-level value needs no separator, and in an object key() has already written it.
    if (m_levels.empty() || !m_levels.back().isArray)
        return;
    Level& level = m_levels.back();
    if (level.hasItems)
        m_text.push_back(',');
    level.hasItems = true;
    newLine();
}

void BackupJsonWriter::beginLevel(char opening, bool isArray)
{
    // The separator belongs to the enclosing level, so it is written before the new one is pushed.
    beforeValue();
    m_text.push_back(opening);
    m_levels.push_back({isArray, false});
}

void BackupJsonWriter::endLevel(char closing)
{
    const bool hadItems = m_levels.back().hasItems;
    // Popped before the line break, so the closing bracket lines up with the line that opened the
    // level. An empty level gets no break and stays {} or [].
    m_levels.pop_back();
    if (hadItems)
        newLine();
    m_text.push_back(closing);
}

void BackupJsonWriter::newLine()
{
    // A line break and up to eight levels of indent in one piece; a deeper
    // level adds the rest.
    static constexpr std::string_view kBreakAndIndent = "\n                ";
    const size_t indent = m_levels.size() * kBackupIndent;
    const size_t ready = std::min(indent, kBreakAndIndent.size() - 1);
    // At nine levels the indent is 18: the ready piece gives the break and 16 spaces, and the next
    // append the other 2.
    m_text.append(kBreakAndIndent.data(), ready + 1);
    if (indent > ready)
        m_text.append(indent - ready, ' ');
}

// JSON text is UTF-8; a lone surrogate, which UTF-8 cannot carry, becomes
// U+FFFD as it would through QString::toUtf8(). The text is encoded a piece
// at a time into a buffer on the stack and appended whole, since appending
// it byte by byte costs more than the encoding.
void BackupJsonWriter::appendString(QStringView text)
{
    constexpr qsizetype kPieceUnits = 128;
    // The most one unit takes ("\u001f"); a pair's second unit may end a piece.
    constexpr size_t kMostBytesPerUnit = 6;
    // Has room for one unit more than a piece, 129 * 6 = 774 bytes, because a pair that starts on
    // the last unit also consumes the one after it.
    char piece[(kPieceUnits + 1) * kMostBytesPerUnit];
    m_text.push_back('"');
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at < size) {
        char* out = piece;
        const qsizetype pieceEnd = std::min(size, at + kPieceUnits);
        for (; at < pieceEnd; ++at) {
            const char16_t code = units[at];
            if (isPlainBackupAscii(code)) {
                *out++ = char(code);
            } else if (code < 0x80) {
                out = writeBackupEscapedAscii(out, code);
            } else if (QChar::isHighSurrogate(code) && at + 1 < size && QChar::isLowSurrogate(units[at + 1])) {
                out = writeBackupUtf8(out, QChar::surrogateToUcs4(code, units[at + 1]));
                // Skips the low half already encoded; this may step one past pieceEnd but never
                // past size, and the next piece starts from there.
                ++at;
            } else if (QChar::isSurrogate(code)) {
                out = writeBackupUtf8(out, QChar::ReplacementCharacter);
            } else {
                out = writeBackupUtf8(out, code);
            }
        }
        m_text.append(piece, size_t(out - piece));
    }
    m_text.push_back('"');
}
