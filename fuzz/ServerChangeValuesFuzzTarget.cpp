#include "Services/Sync/Apply/ServerChangeData.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void breakServerChangeValueRule(const char* rule)
{
    std::fprintf(stderr, "%s\n", rule);
    std::abort();
}

bool isSignedDigits(QStringView text)
{
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-'))
        text = text.mid(1);
    if (text.isEmpty())
        return false;
    for (const QChar character : text) {
        if (character < u'0' || character > u'9')
            return false;
    }
    return true;
}

void readAsInteger(const QString& text)
{
    const std::optional<qint64> value = ServerChangeData::readInteger(text);
    if (value && !isSignedDigits(text))
        breakServerChangeValueRule("an integer read from more than a sign and digits");
    if (value && ServerChangeData::readInteger(QString::number(*value)) != value)
        breakServerChangeValueRule("an integer that does not read back");
    // Up to 18 digits always fit 64 bits.
    const qsizetype digits = text.size() - ((text.startsWith(u'+') || text.startsWith(u'-')) ? 1 : 0);
    if (!value && isSignedDigits(text) && digits <= 18)
        breakServerChangeValueRule("a plain integer refused");
}

void readAsDecimal(const QString& text)
{
    const std::optional<Decimal> value = ServerChangeData::readDecimal(text);
    if (value && ServerChangeData::readDecimal(value->toString()) != value)
        breakServerChangeValueRule("a decimal that does not read back");
}

void readAsBytes(const QString& text)
{
    const std::optional<QByteArray> bytes = ServerChangeData::readBytes(text);
    if (!bytes)
        return;
    if (text.size() % 4 != 0)
        breakServerChangeValueRule("bytes read from Base64 of a length not a multiple of four");
    // Whatever the strict reader takes, Qt's own reader takes alike.
    const QByteArray::FromBase64Result qt =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!qt || qt.decoded != *bytes)
        breakServerChangeValueRule("bytes that Qt's reader reads otherwise");
    if (ServerChangeData::readBytes(QString::fromLatin1(bytes->toBase64())) != bytes)
        breakServerChangeValueRule("bytes that do not read back");
}

}

// Outside bytes as one text of a server change's data map, read by each
// strict reader the appliers share: an integer only from a sign and
// digits, a decimal or bytes only in forms that read back the same, and a
// flag true for "true" alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    readAsInteger(text);
    readAsDecimal(text);
    readAsBytes(text);
    if (ServerChangeData::readFlag(text) != (text == u"true"))
        breakServerChangeValueRule("a flag true for another text than \"true\"");
    return 0;
}
