#include "Platform/Iso8601.h"

namespace {

int iso8601Code(QChar character)
{
    return character.unicode();
}

int iso8601Code(char byte)
{
    return static_cast<unsigned char>(byte);
}

// Walks the text left to right; every read fails once the text stops
// matching, so the parser reads as the format it accepts. One reader serves
// UTF-16 text and ASCII bytes alike, so both accept exactly the same forms.
template <typename View>
class Iso8601Reader {
public:
    explicit Iso8601Reader(View text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_at == std::size_t(m_text.size()); }

    bool skip(char16_t expected)
    {
        if (atEnd() || iso8601Code(m_text[m_at]) != expected)
            return false;
        ++m_at;
        return true;
    }

    bool number(int digits, int& value)
    {
        value = 0;
        for (int i = 0; i < digits; ++i) {
            int digit = 0;
            if (!nextDigit(digit))
                return false;
            value = value * 10 + digit;
        }
        return true;
    }

    // Nothing, or a dot and at least one digit; only the first three count.
    bool milliseconds(int& value)
    {
        value = 0;
        if (!skip(u'.'))
            return true;
        int digits = 0;
        for (int digit = 0; nextDigit(digit); ++digits) {
            if (digits < 3)
                value = value * 10 + digit;
        }
        for (int scaled = digits; scaled < 3; ++scaled)
            value *= 10;
        return digits > 0;
    }

    // Seconds east of UTC.
    bool zoneOffset(int& seconds)
    {
        seconds = 0;
        if (skip(u'Z'))
            return true;
        const bool east = skip(u'+');
        if (!east && !skip(u'-'))
            return false;
        int hours = 0;
        int minutes = 0;
        if (!number(2, hours))
            return false;
        skip(u':');
        if (!number(2, minutes) || hours > 23 || minutes > 59)
            return false;
        seconds = (hours * 60 + minutes) * 60 * (east ? 1 : -1);
        return true;
    }

private:
    bool nextDigit(int& digit)
    {
        const int code = atEnd() ? 0 : iso8601Code(m_text[m_at]);
        if (code < '0' || code > '9')
            return false;
        ++m_at;
        digit = code - '0';
        return true;
    }

    View m_text;
    std::size_t m_at = 0;
};

// Days from the civil date are plain arithmetic; building the time from its
// milliseconds keeps the parse cheap for files that hold millions of times.
template <typename View>
std::optional<QDateTime> parseIso8601(View text)
{
    Iso8601Reader<View> reader(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0, offset = 0;
    const bool read = reader.number(4, year) && reader.skip(u'-') && reader.number(2, month) && reader.skip(u'-')
        && reader.number(2, day) && reader.skip(u'T') && reader.number(2, hour) && reader.skip(u':')
        && reader.number(2, minute) && reader.skip(u':') && reader.number(2, second) && reader.milliseconds(millisecond)
        && reader.zoneOffset(offset) && reader.atEnd();
    if (!read || !QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second, millisecond))
        return std::nullopt;

    constexpr qint64 kUnixEpochJulianDay = 2440588;
    constexpr qint64 kMsecsPerDay = 86'400'000;
    const qint64 days = QDate(year, month, day).toJulianDay() - kUnixEpochJulianDay;
    const qint64 msecsOfDay = ((qint64(hour) * 60 + minute) * 60 + second - offset) * 1000 + millisecond;
    return QDateTime::fromMSecsSinceEpoch(days * kMsecsPerDay + msecsOfDay, Qt::UTC);
}

enum class Iso8601Fraction { None, Milliseconds };

// QTime's fields are the time of day's own, so dropping the milliseconds
// cuts the fraction off; it never rounds up into the next second.
QString iso8601UtcText(const QDateTime& time, Iso8601Fraction fraction)
{
    if (!time.isValid())
        return {};
    const QDateTime utc = time.toUTC();
    const QDate date = utc.date();
    const QTime clock = utc.time();
    if (fraction == Iso8601Fraction::None)
        return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02dZ", date.year(), date.month(), date.day(),
                                 clock.hour(), clock.minute(), clock.second());
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", date.year(), date.month(), date.day(),
                             clock.hour(), clock.minute(), clock.second(), clock.msec());
}

} // namespace

QString Iso8601::format(const QDateTime& time)
{
    return iso8601UtcText(time, Iso8601Fraction::Milliseconds);
}

QString Iso8601::formatSeconds(const QDateTime& time)
{
    return iso8601UtcText(time, Iso8601Fraction::None);
}

std::optional<QDateTime> Iso8601::parse(QStringView text)
{
    return parseIso8601(text);
}

std::optional<QDateTime> Iso8601::parse(std::string_view text)
{
    return parseIso8601(text);
}
