#include "Platform/Iso8601.h"

namespace {

// Walks the text left to right; every read fails once the text stops
// matching, so the parser reads as the format it accepts.
class Reader {
public:
    explicit Reader(QStringView text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_at == m_text.size(); }

    bool skip(char16_t expected)
    {
        if (atEnd() || m_text[m_at] != expected)
            return false;
        ++m_at;
        return true;
    }

    std::optional<int> number(int digits)
    {
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            const std::optional<int> digit = nextDigit();
            if (!digit)
                return std::nullopt;
            value = value * 10 + *digit;
        }
        return value;
    }

    // At least one digit; only the first three count.
    std::optional<int> milliseconds()
    {
        int value = 0;
        int digits = 0;
        while (std::optional<int> digit = nextDigit()) {
            if (digits < 3)
                value = value * 10 + *digit;
            ++digits;
        }
        if (digits == 0)
            return std::nullopt;
        for (; digits < 3; ++digits)
            value *= 10;
        return value;
    }

    // Seconds east of UTC.
    std::optional<int> zoneOffset()
    {
        if (skip(u'Z'))
            return 0;
        const bool east = skip(u'+');
        if (!east && !skip(u'-'))
            return std::nullopt;
        const std::optional<int> hours = number(2);
        skip(u':');
        const std::optional<int> minutes = number(2);
        if (!hours || !minutes || *hours > 23 || *minutes > 59)
            return std::nullopt;
        const int seconds = (*hours * 60 + *minutes) * 60;
        return east ? seconds : -seconds;
    }

private:
    std::optional<int> nextDigit()
    {
        if (atEnd() || m_text[m_at] < u'0' || m_text[m_at] > u'9')
            return std::nullopt;
        return m_text[m_at++].unicode() - u'0';
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

} // namespace

QString Iso8601::format(const QDateTime& time)
{
    if (!time.isValid())
        return {};
    const QDateTime utc = time.toUTC();
    const QDate date = utc.date();
    const QTime clock = utc.time();
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", date.year(), date.month(), date.day(),
                             clock.hour(), clock.minute(), clock.second(), clock.msec());
}

std::optional<QDateTime> Iso8601::parse(QStringView text)
{
    Reader reader(text);
    const std::optional<int> year = reader.number(4);
    const std::optional<int> month = reader.skip(u'-') ? reader.number(2) : std::nullopt;
    const std::optional<int> day = reader.skip(u'-') ? reader.number(2) : std::nullopt;
    const std::optional<int> hour = reader.skip(u'T') ? reader.number(2) : std::nullopt;
    const std::optional<int> minute = reader.skip(u':') ? reader.number(2) : std::nullopt;
    const std::optional<int> second = reader.skip(u':') ? reader.number(2) : std::nullopt;
    const std::optional<int> millisecond = reader.skip(u'.') ? reader.milliseconds() : 0;
    const std::optional<int> offset = reader.zoneOffset();
    if (!year || !month || !day || !hour || !minute || !second || !millisecond || !offset || !reader.atEnd())
        return std::nullopt;

    const QDate date(*year, *month, *day);
    const QTime clock(*hour, *minute, *second, *millisecond);
    if (!date.isValid() || !clock.isValid())
        return std::nullopt;
    return QDateTime(date, clock, Qt::UTC).addSecs(-*offset);
}
