/*
 * Builds indented JSON text in a memory buffer. A stack of open levels remembers whether each is
 * an array and already has items, which decides commas, line breaks and indentation. In an object
 * key() must come before each value; in an array the value places its own separator. The text is
 * either taken whole with takeText(), or sent in pieces to a device: streamTo() first,
 * endElement() after each record, finishStream() last.
 */
#include "Services/Backup/Json/BackupJsonWriter.h"

#include "Platform/Decimal.h"
#include "Platform/UuidText.h"

#include <QCoreApplication>
#include <QIODevice>

#include <charconv>

namespace {

constexpr int kBackupIndent = 2;
// The Julian day of 1970-01-01, which turns a count of days since the epoch into one QDate
// understands.
constexpr qint64 kUnixEpochJulianDay = 2440588;
constexpr qint64 kSecondsPerDay = 86'400;

// Division that rounds toward minus infinity, so a time before 1970 is cut
// to the start of its second like any other.
qint64 floorDivide(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    // Plain division rounds toward zero: -1500 / 1000 gives -1 with a remainder, so one is taken
    // off for -2. The divisor must be positive.
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Fills from the right and pads with zeros, so 7 at width 2 becomes "07". The value must not be
// negative, and the width may not exceed the 4 characters of the buffer.
void appendDigits(std::string& text, int value, int width)
{
    char digits[4];
    for (int at = width - 1; at >= 0; --at) {
        digits[at] = char('0' + value % 10);
        value /= 10;
    }
    text.append(digits, size_t(width));
}

// Takes codes from 0x80 up, as ASCII goes through appendEscapedAscii(). U+00E9 becomes C3 A9: the
// lead byte carries the top bits, and the last six bits are added by the line all branches share.
void appendUtf8(std::string& text, char32_t code)
{
    if (code < 0x800) {
        text.push_back(char(0xC0 | (code >> 6)));
    } else if (code < 0x10000) {
        text.push_back(char(0xE0 | (code >> 12)));
        text.push_back(char(0x80 | ((code >> 6) & 0x3F)));
    } else {
        text.push_back(char(0xF0 | (code >> 18)));
        text.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        text.push_back(char(0x80 | ((code >> 6) & 0x3F)));
    }
    text.push_back(char(0x80 | (code & 0x3F)));
}

void appendEscapedAscii(std::string& text, char16_t code)
{
    switch (code) {
    case u'"':
        text.append("\\\"");
        return;
    case u'\\':
        text.append("\\\\");
        return;
    case u'\n':
        text.append("\\n");
        return;
    case u'\r':
        text.append("\\r");
        return;
    case u'\t':
        text.append("\\t");
        return;
    default:
        break;
    }
    if (code < 0x20) {
        static constexpr char kHex[] = "0123456789abcdef";
        text.append("\\u00");
        text.push_back(kHex[code >> 4]);
        text.push_back(kHex[code & 0xF]);
        return;
    }
    text.push_back(char(code));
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

// Writes the comma and line break for the whole pair, so the value that follows adds none. The
// name goes in unescaped and must therefore hold no quote, backslash or control character.
void BackupJsonWriter::key(std::string_view name)
{
    Level& level = m_levels.back();
    if (level.hasItems)
        m_text.push_back(',');
    level.hasItems = true;
    newLine();
    m_text.push_back('"');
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
    // The longest qint64 takes 20 characters with its sign, so to_chars cannot run out of room. It
    // adds no terminator, hence the explicit end.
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
    // Both refusals come before beforeValue(), so a rejected time adds nothing to the text.
    if (!time.isValid()) {
        m_fault.set(QCoreApplication::translate("BackupJson", "not a valid time"));
        return false;
    }
    // Fractions of a second are dropped downward. One millisecond before the epoch is second -1,
    // day -1 and second 86399 of that day, written as 1969-12-31T23:59:59Z.
    const qint64 seconds = floorDivide(time.toMSecsSinceEpoch(), 1000);
    const qint64 days = floorDivide(seconds, kSecondsPerDay);
    const int secondOfDay = int(seconds - days * kSecondsPerDay);
    const QDate date = QDate::fromJulianDay(days + kUnixEpochJulianDay);
    if (date.year() < 1 || date.year() > 9999) {
        m_fault.set(QCoreApplication::translate("BackupJson", "the year %1 lies outside 0001 to 9999")
                        .arg(date.year()));
        return false;
    }
    beforeValue();
    m_text.push_back('"');
    appendDigits(m_text, date.year(), 4);
    m_text.push_back('-');
    appendDigits(m_text, date.month(), 2);
    m_text.push_back('-');
    appendDigits(m_text, date.day(), 2);
    m_text.push_back('T');
    appendDigits(m_text, secondOfDay / 3600, 2);
    m_text.push_back(':');
    appendDigits(m_text, secondOfDay / 60 % 60, 2);
    m_text.push_back(':');
    appendDigits(m_text, secondOfDay % 60, 2);
    m_text.append("Z\"");
    return true;
}

bool BackupJsonWriter::write(const QByteArray& bytes)
{
    beforeValue();
    const QByteArray base64 = bytes.toBase64();
    m_text.push_back('"');
    // Base64 uses no character that JSON must escape, so the text skips appendString().
    m_text.append(base64.constData(), size_t(base64.size()));
    m_text.push_back('"');
    return true;
}

bool BackupJsonWriter::write(const QUuid& uuid)
{
    return write(UuidText::format(uuid));
}

// QMap walks its keys in ascending order, so equal maps give equal text. The keys are data and go
// through appendString() for escaping, which key() would not do.
bool BackupJsonWriter::write(const QMap<QString, qint64>& counts)
{
    beginObject();
    for (auto entry = counts.cbegin(); entry != counts.cend(); ++entry) {
        Level& level = m_levels.back();
        if (level.hasItems)
            m_text.push_back(',');
        level.hasItems = true;
        newLine();
        appendString(entry.key());
        m_text.append(": ");
        write(entry.value());
    }
    endObject();
    return true;
}

// Ends the text with a line break and leaves the buffer empty.
QByteArray BackupJsonWriter::takeText()
{
    m_text.push_back('\n');
    QByteArray text(m_text.data(), qsizetype(m_text.size()));
    m_text = {};
    return text;
}

// The device is not owned and must stay open and alive until finishStream() returns.
void BackupJsonWriter::streamTo(QIODevice& device, std::function<void(qint64)> recordsWritten)
{
    m_device = &device;
    m_recordsWritten = std::move(recordsWritten);
    // The size is tested only at the end of an element, so the buffer runs past the chunk size;
    // the extra quarter spares most regrowth.
    m_text.reserve(kStreamChunkBytes + kStreamChunkBytes / 4);
}

// Counts the record even when nothing is streamed. The buffer goes out only once it holds a full
// chunk, so a true result does not mean the record has reached the device.
bool BackupJsonWriter::endElement()
{
    ++m_records;
    if (!m_device || m_text.size() < kStreamChunkBytes)
        return true;
    return writeToDevice();
}

// Writes whatever is left, however little; needs streamTo() to have set the device.
bool BackupJsonWriter::finishStream()
{
    m_text.push_back('\n');
    return writeToDevice();
}

bool BackupJsonWriter::writeToDevice()
{
    const qint64 size = qint64(m_text.size());
    // A short write counts as a failure too, and the text then stays in the buffer.
    if (m_device->write(m_text.data(), size) != size) {
        m_deviceError = m_device->errorString();
        m_fault.setWholeFile(m_deviceError);
        return false;
    }
    // clear() keeps the buffer's capacity for the next piece.
    m_text.clear();
    // Reports the running total of records, not the number in this piece.
    if (m_recordsWritten)
        m_recordsWritten(m_records);
    return true;
}

void BackupJsonWriter::beforeValue()
{
    // At the top level there is nothing to separate, and in an object key() has already done it.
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
    // Must run before the push, as it marks the new level as an item of its parent.
    beforeValue();
    m_text.push_back(opening);
    m_levels.push_back({isArray, false});
}

void BackupJsonWriter::endLevel(char closing)
{
    const bool hadItems = m_levels.back().hasItems;
    // Popped before the line break, so the closing bracket lines up with the parent's indentation.
    // An empty level gets no break and reads {} or [].
    m_levels.pop_back();
    if (hadItems)
        newLine();
    m_text.push_back(closing);
}

void BackupJsonWriter::newLine()
{
    m_text.push_back('\n');
    m_text.append(m_levels.size() * kBackupIndent, ' ');
}

// JSON text is UTF-8; a lone surrogate, which UTF-8 cannot carry, becomes
// U+FFFD as it would through QString::toUtf8().
void BackupJsonWriter::appendString(QStringView text)
{
    m_text.push_back('"');
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size; ++at) {
        const char16_t code = text[at].unicode();
        if (code < 0x80) {
            // Surrogate pairs are joined into one code point, and the extra step skips the low
            // half: D83D DE00 gives U+1F600 in four bytes. A high half at the very end fails the
            // bounds test and falls through to the replacement character.
            appendEscapedAscii(m_text, code);
        } else if (QChar::isHighSurrogate(code) && at + 1 < size && QChar::isLowSurrogate(text[at + 1].unicode())) {
            appendUtf8(m_text, QChar::surrogateToUcs4(code, text[at + 1].unicode()));
            ++at;
        } else if (QChar::isSurrogate(code)) {
            appendUtf8(m_text, QChar::ReplacementCharacter);
        } else {
            appendUtf8(m_text, code);
        }
    }
    m_text.push_back('"');
}
