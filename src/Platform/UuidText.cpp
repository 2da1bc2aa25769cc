#include "Platform/UuidText.h"

#include <QRandomGenerator>

#include <sys/random.h>

#include <cerrno>

namespace {

constexpr qsizetype kTextLength = 36;

bool isHyphenPosition(qsizetype at)
{
    return at == 8 || at == 13 || at == 18 || at == 23;
}

bool isHexDigit(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'f') || (code >= u'A' && code <= u'F');
}

// Writes `digits` upper-case hex digits of `value`, most significant first.
QChar* writeUuidHex(QChar* at, quint64 value, int digits)
{
    static constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        *at++ = QChar(kHexDigits[(value >> shift) & 0xF]);
    return at;
}

} // namespace

// Written digit by digit: a backup names a million records, and QUuid's
// own text and then its upper-casing cost two allocations each.
QString UuidText::format(const QUuid& uuid)
{
    QString text(kTextLength, Qt::Uninitialized);
    QChar* at = text.data();
    at = writeUuidHex(at, uuid.data1, 8);
    *at++ = u'-';
    at = writeUuidHex(at, uuid.data2, 4);
    *at++ = u'-';
    at = writeUuidHex(at, uuid.data3, 4);
    *at++ = u'-';
    at = writeUuidHex(at, quint64(uuid.data4[0]) << 8 | uuid.data4[1], 4);
    *at++ = u'-';
    quint64 node = 0;
    for (int i = 2; i < 8; ++i)
        node = node << 8 | uuid.data4[i];
    writeUuidHex(at, node, 12);
    return text;
}

// QUuid alone also takes braces and reads bad text as the nil id, so the
// shape is checked here first.
std::optional<QUuid> UuidText::parse(QStringView text)
{
    if (text.size() != kTextLength)
        return std::nullopt;
    for (qsizetype at = 0; at < kTextLength; ++at) {
        const bool fits = isHyphenPosition(at) ? text[at] == u'-' : isHexDigit(text[at]);
        if (!fits)
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

QUuid UuidText::random()
{
    return QUuid::createUuid();
}

void UuidText::random(QUuid* into, qsizetype count)
{
    static_assert(sizeof(QUuid) == 4 * sizeof(quint32));
    // The kernel's generator fills the whole batch in one call; QRandomGenerator
    // would ask the processor for every word, which costs more than the rest of
    // naming a record. It stands in when the kernel does not answer.
    auto* bytes = reinterpret_cast<char*>(into);
    const size_t wanted = size_t(count) * sizeof(QUuid);
    size_t filled = 0;
    while (filled < wanted) {
        const ssize_t got = getrandom(bytes + filled, wanted - filled, 0);
        if (got > 0)
            filled += size_t(got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    if (filled < wanted)
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(into), count * 4);
    for (qsizetype i = 0; i < count; ++i) {
        // Version 4 (random) in the RFC 4122 variant, as QUuid::createUuid makes.
        into[i].data3 = (into[i].data3 & 0x0FFF) | 0x4000;
        into[i].data4[0] = (into[i].data4[0] & 0x3F) | 0x80;
    }
}
