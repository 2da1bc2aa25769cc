#include "Services/Backup/Format/Json/BackupRecordLabel.h"

#include "Services/Backup/Format/Json/BackupJsonText.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>

namespace {

// A record's names in the order they are preferred; a customer has two.
constexpr std::array<std::string_view, 12> kRecordNameMembers{
    "name",         "title", "serialNumber",    "orderNumber", "firstName",    "lastName",
    "businessName", "key",   "integrationName", "printerName", "productTitle", "itemName"};
constexpr std::string_view kSkuMember = "sku";
constexpr qsizetype kMostLabelCharacters = 40;

// A tolerant walk over the members of one JSON object, stopping at the
// first thing it cannot read. It reads only as far as the text goes.
class RecordMemberWalk {
public:
    explicit RecordMemberWalk(std::string_view text) : m_text(text) {}

    // Calls `take(key, value)` with the raw text of each member whose value
    // is a string, quotes included.
    template <typename Take>
    void walk(Take take)
    {
        skipBlanks();
        if (!consume('{'))
            return;
        for (;;) {
            skipBlanks();
            std::string_view key;
            if (!readString(key))
                return;
            skipBlanks();
            if (!consume(':'))
                return;
            skipBlanks();
            if (at() == '"') {
                std::string_view value;
                if (!readString(value))
                    return;
                take(key.substr(1, key.size() - 2), value);
            } else if (!skipValue()) {
                return;
            }
            skipBlanks();
            if (!consume(','))
                return;
        }
    }

private:
    char at() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }

    bool consume(char expected)
    {
        if (at() != expected)
            return false;
        ++m_at;
        return true;
    }

    void skipBlanks()
    {
        while (m_at < m_text.size() && BackupJsonText::isWhitespace(m_text[m_at]))
            ++m_at;
    }

    bool readString(std::string_view& raw)
    {
        const size_t start = m_at;
        if (!consume('"'))
            return false;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '\\') {
                ++m_at;
            } else if (c == '"') {
                raw = m_text.substr(start, m_at - start);
                return true;
            }
        }
        return false;
    }

    // Objects and arrays are skipped by counting their brackets, strings
    // inside them whole; a number or a word runs to the next delimiter.
    bool skipValue()
    {
        int depth = 0;
        while (m_at < m_text.size()) {
            const char c = at();
            if (c == '"') {
                std::string_view ignored;
                if (!readString(ignored))
                    return false;
            } else if (c == '{' || c == '[') {
                ++depth;
                ++m_at;
            } else if (c == '}' || c == ']') {
                if (depth == 0)
                    return true;
                --depth;
                ++m_at;
            } else if (c == ',' && depth == 0) {
                return true;
            } else {
                ++m_at;
            }
        }
        return false;
    }

    std::string_view m_text;
    size_t m_at = 0;
};

// A JSON string's text, its escapes read.
QString unescapedJsonString(std::string_view raw)
{
    const QByteArray array = '[' + QByteArray(raw.data(), qsizetype(raw.size())) + ']';
    return QJsonDocument::fromJson(array).array().at(0).toString();
}

bool isDirectionMark(char16_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// One line of at most kMostLabelCharacters, cut with "…".
QString labelText(const QString& text)
{
    const QString line = BackupRecordLabel::oneLine(text);
    if (line.size() <= kMostLabelCharacters)
        return line;
    const qsizetype cut = line.at(kMostLabelCharacters - 1).isHighSurrogate() ? kMostLabelCharacters - 1
                                                                                : kMostLabelCharacters;
    return line.left(cut) + u'…';
}

// Isolated, so a right-to-left text leaves the message around it in its order.
QString isolated(const QString& text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

}

namespace BackupRecordLabel {

QString of(std::string_view text)
{
    QHash<QString, QString> found;
    RecordMemberWalk(text).walk([&found](std::string_view key, std::string_view value) {
        const auto isKey = [key](std::string_view member) { return key == member; };
        if (isKey(kSkuMember) || std::any_of(kRecordNameMembers.begin(), kRecordNameMembers.end(), isKey))
            found.insert(QString::fromUtf8(key.data(), qsizetype(key.size())), labelText(unescapedJsonString(value)));
    });
    const auto member = [&found](std::string_view name) {
        return found.value(QString::fromLatin1(name.data(), qsizetype(name.size())));
    };
    QString name;
    for (const std::string_view candidate : kRecordNameMembers) {
        name = candidate == "firstName" ? QString(member("firstName") + u' ' + member("lastName")).trimmed()
                                        : member(candidate);
        if (!name.isEmpty())
            break;
    }
    const QString sku = member(kSkuMember);
    if (sku.isEmpty())
        return name.isEmpty() ? QString() : QCoreApplication::translate("BackupJson", "“%1”").arg(isolated(name));
    if (name.isEmpty())
        return QCoreApplication::translate("BackupJson", "SKU %1").arg(isolated(sku));
    return QCoreApplication::translate("BackupJson", "“%1” (SKU %2)").arg(isolated(name), isolated(sku));
}

QString oneLine(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        if (!isDirectionMark(c.unicode()))
            line += c.category() == QChar::Other_Control ? QChar(u' ') : c;
    }
    return line.simplified();
}

}
