#include "Platform/LocaleFormatter.h"

#include "Platform/Clock.h"
#include "Platform/Decimal.h"
#include "Platform/UserInput.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QStringList>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>
#include <unicode/parsepos.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <string>

Q_LOGGING_CATEGORY(lcLocaleFormatter, "com.marrowindgear.quenbridge.LocaleFormatter")

namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
constexpr qint64 kWeek = 7 * kDay;

struct RelativeOffset {
    double value;
    URelativeDateTimeUnit unit;
};

// Whole calendar months from `from` to the later `to`, on the local calendar,
// so that "last month" means the month before this one as the user reads it.
int wholeMonths(const QDateTime& from, const QDateTime& to)
{
    const QDate start = from.date();
    const QDate end = to.date();
    int months = (end.year() - start.year()) * 12 + end.month() - start.month();
    if (months > 0 && from.addMonths(months) > to)
        --months;
    return months;
}

RelativeOffset largestWholeUnit(const QDateTime& time, const QDateTime& now)
{
    const bool past = time < now;
    const QDateTime earlier = (past ? time : now).toLocalTime();
    const QDateTime later = (past ? now : time).toLocalTime();
    const qint64 seconds = earlier.secsTo(later);
    const int months = wholeMonths(earlier, later);
    const double sign = past ? -1 : 1;

    if (months >= 12)
        return {sign * (months / 12), UDAT_REL_UNIT_YEAR};
    if (months >= 1)
        return {sign * months, UDAT_REL_UNIT_MONTH};
    if (seconds >= kWeek)
        return {sign * double(seconds / kWeek), UDAT_REL_UNIT_WEEK};
    if (seconds >= kDay)
        return {sign * double(seconds / kDay), UDAT_REL_UNIT_DAY};
    if (seconds >= kHour)
        return {sign * double(seconds / kHour), UDAT_REL_UNIT_HOUR};
    if (seconds >= kMinute)
        return {sign * double(seconds / kMinute), UDAT_REL_UNIT_MINUTE};
    // Never -0: ICU words a negative zero as "0 seconds ago" rather than "now".
    return {seconds == 0 ? 0.0 : sign * double(seconds), UDAT_REL_UNIT_SECOND};
}

QString toQString(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The ICU locale of QLocale's current default, which the interface language sets.
icu::Locale defaultIcuLocale()
{
    return icu::Locale(QLocale().name().toUtf8().constData());
}

// The same for wording relative times, but English for the C locale (a
// desktop without a language set): ICU takes "C" for en_US_POSIX, whose
// plural rules word one unit as "1 minutes ago".
icu::Locale relativeTimeLocale()
{
    return QLocale().language() == QLocale::C ? icu::Locale::getEnglish() : defaultIcuLocale();
}

// The abbreviated date joined to the short time the way the language joins
// its long date and time ("Dec 13, 2026 at 3:52 PM"), where ICU's own join
// for the medium style would give "Dec 13, 2026, 3:52 PM". A language whose
// long pattern does not hold its long date whole keeps ICU's medium join.
icu::DateFormat* abbreviatedDateAtShortTime(const icu::Locale& locale)
{
    const std::unique_ptr<icu::DateFormat> joined(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kLong, icu::DateFormat::kShort, locale));
    const std::unique_ptr<icu::DateFormat> longDate(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, locale));
    const std::unique_ptr<icu::DateFormat> mediumDate(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, locale));
    const auto* joinedPattern = dynamic_cast<const icu::SimpleDateFormat*>(joined.get());
    const auto* longPattern = dynamic_cast<const icu::SimpleDateFormat*>(longDate.get());
    const auto* mediumPattern = dynamic_cast<const icu::SimpleDateFormat*>(mediumDate.get());
    if (joinedPattern && longPattern && mediumPattern) {
        icu::UnicodeString pattern;
        icu::UnicodeString longText;
        icu::UnicodeString mediumText;
        joinedPattern->toPattern(pattern);
        longPattern->toPattern(longText);
        mediumPattern->toPattern(mediumText);
        if (const int32_t at = pattern.indexOf(longText); at >= 0) {
            pattern.replace(at, longText.length(), mediumText);
            UErrorCode status = U_ZERO_ERROR;
            auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
            if (U_SUCCESS(status))
                return format.release();
        }
    }
    return icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort, locale);
}

// An ICU date pattern in the letters of Qt's date editors. Year, month, day
// and weekday are carried over, other fields (an era) are left out; quoted
// text passes as it stands, as both quote alike.
QString dateEditFormatFromIcuPattern(const QString& pattern)
{
    QString format;
    for (qsizetype at = 0; at < pattern.size();) {
        const QChar letter = pattern.at(at);
        if (letter == u'\'') {
            const qsizetype closing = pattern.indexOf(u'\'', at + 1);
            const qsizetype end = closing < 0 ? pattern.size() : closing + 1;
            format += pattern.mid(at, end - at);
            at = end;
            continue;
        }
        qsizetype run = 1;
        while (at + run < pattern.size() && pattern.at(at + run) == letter)
            ++run;
        at += run;
        switch (letter.unicode()) {
        case u'y':
        case u'u':
            format += run == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case u'M':
        case u'L':
            format += QString(std::min<qsizetype>(run, 4), u'M');
            break;
        case u'd':
            format += QString(std::min<qsizetype>(run, 2), u'd');
            break;
        case u'E':
        case u'c':
        case u'e':
            format += run >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
            break;
        default:
            if (!letter.isLetter() || letter.unicode() > 0x7f)
                format += QString(run, letter);
        }
    }
    return format;
}

} // namespace

const LocaleFormatter& LocaleFormatter::shared()
{
    static const LocaleFormatter instance(&Clock::now);
    return instance;
}

LocaleFormatter::LocaleFormatter(NowProvider now)
    : m_now(std::move(now))
{
}

LocaleFormatter::~LocaleFormatter() = default;

const icu::RelativeDateTimeFormatter* LocaleFormatter::relativeFormatter() const
{
    const QString localeName = QLocale().name();
    if (m_relative && m_relativeLocaleName == localeName)
        return m_relative.get();
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = std::make_unique<icu::RelativeDateTimeFormatter>(
        relativeTimeLocale(), nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status)) {
        qCWarning(lcLocaleFormatter) << "No relative time formatter for" << localeName << u_errorName(status);
        return nullptr;
    }
    m_relative = std::move(formatter);
    m_relativeLocaleName = localeName;
    return m_relative.get();
}

QString LocaleFormatter::relativeTime(const QDateTime& time) const
{
    const icu::RelativeDateTimeFormatter* formatter = relativeFormatter();
    if (!time.isValid() || !formatter)
        return {};
    const RelativeOffset offset = largestWholeUnit(time, m_now());
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    formatter->format(offset.value, offset.unit, text, status);
    if (U_FAILURE(status)) {
        qCWarning(lcLocaleFormatter) << "Relative time not formatted:" << u_errorName(status);
        return {};
    }
    return toQString(text);
}

const icu::DateFormat* LocaleFormatter::abbreviatedDateFormat() const
{
    const QString localeName = QLocale().name();
    if (m_abbreviatedDate && m_dateLocaleName == localeName)
        return m_abbreviatedDate.get();
    // ICU's medium style is the abbreviated one: month names shortened, year in full.
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, defaultIcuLocale()));
    if (!format) {
        qCWarning(lcLocaleFormatter) << "No date format for" << localeName;
        return nullptr;
    }
    m_abbreviatedDate = std::move(format);
    m_dateLocaleName = localeName;
    return m_abbreviatedDate.get();
}

QString LocaleFormatter::abbreviatedDate(const QDateTime& time) const
{
    const icu::DateFormat* format = abbreviatedDateFormat();
    if (!time.isValid() || !format)
        return {};
    icu::UnicodeString text;
    format->format(UDate(time.toMSecsSinceEpoch()), text);
    return toQString(text);
}

QString LocaleFormatter::abbreviatedDateEditFormat() const
{
    const auto* format = dynamic_cast<const icu::SimpleDateFormat*>(abbreviatedDateFormat());
    if (!format)
        return QLocale().dateFormat(QLocale::ShortFormat);
    icu::UnicodeString pattern;
    format->toPattern(pattern);
    return dateEditFormatFromIcuPattern(toQString(pattern));
}

const icu::DateFormat* LocaleFormatter::abbreviatedDateReader(const QString& localeName) const
{
    std::unique_ptr<icu::DateFormat>& reader = m_abbreviatedDateReaders[localeName];
    if (!reader) {
        reader.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium,
                                                         icu::Locale(localeName.toUtf8().constData())));
        if (!reader) {
            qCWarning(lcLocaleFormatter) << "No date reader for" << localeName;
            return nullptr;
        }
        // A lenient calendar would roll "Feb 30" over into March.
        reader->setCalendarLenient(false);
    }
    return reader.get();
}

std::optional<QDate> LocaleFormatter::dayFromAbbreviatedDate(const QString& text) const
{
    return dayFromAbbreviatedDate(text, {});
}

std::optional<QDate> LocaleFormatter::dayFromAbbreviatedDate(const QString& text, const QList<QLocale>& locales) const
{
    const QString day = UserInput::trimmed(text);
    if (day.isEmpty())
        return std::nullopt;
    const icu::UnicodeString source(reinterpret_cast<const char16_t*>(day.utf16()), int32_t(day.size()));
    QStringList localeNames{QLocale().name()};
    for (const QLocale& locale : locales)
        localeNames.append(locale.name());
    for (const QString& localeName : std::as_const(localeNames)) {
        const icu::DateFormat* reader = abbreviatedDateReader(localeName);
        if (!reader)
            continue;
        icu::ParsePosition position(0);
        const UDate read = reader->parse(source, position);
        // The whole text must be the date: "Jan 5, 2025 and more" names no
        // day. The calendar counts in the local time zone, as abbreviatedDate() writes.
        if (position.getErrorIndex() < 0 && position.getIndex() == source.length())
            return QDateTime::fromMSecsSinceEpoch(qint64(read)).date();
    }
    return std::nullopt;
}

QString LocaleFormatter::formatDateTime(const QDateTime& time, int dateStyle, int timeStyle) const
{
    if (!time.isValid())
        return {};
    const QString localeName = QLocale().name();
    if (m_dateTimeLocaleName != localeName) {
        m_dateTimeFormats.clear();
        m_dateTimeLocaleName = localeName;
    }
    std::unique_ptr<icu::DateFormat>& format = m_dateTimeFormats[{dateStyle, timeStyle}];
    if (!format && dateStyle == icu::DateFormat::kMedium && timeStyle == icu::DateFormat::kShort) {
        format.reset(abbreviatedDateAtShortTime(defaultIcuLocale()));
    } else if (!format) {
        format.reset(icu::DateFormat::createDateTimeInstance(icu::DateFormat::EStyle(dateStyle),
                                                             icu::DateFormat::EStyle(timeStyle),
                                                             defaultIcuLocale()));
    }
    if (!format) {
        qCWarning(lcLocaleFormatter) << "No date and time format for" << localeName;
        return {};
    }
    icu::UnicodeString text;
    format->format(UDate(time.toMSecsSinceEpoch()), text);
    return toQString(text);
}

QString LocaleFormatter::longDateShortTime(const QDateTime& time) const
{
    return formatDateTime(time, icu::DateFormat::kLong, icu::DateFormat::kShort);
}

QString LocaleFormatter::abbreviatedDateShortTime(const QDateTime& time) const
{
    return formatDateTime(time, icu::DateFormat::kMedium, icu::DateFormat::kShort);
}

QString LocaleFormatter::abbreviatedDateTimeWithSeconds(const QDateTime& time) const
{
    return formatDateTime(time, icu::DateFormat::kMedium, icu::DateFormat::kMedium);
}

QString LocaleFormatter::hourMinute(const QDateTime& time) const
{
    return formatDateTime(time, icu::DateFormat::kNone, icu::DateFormat::kShort);
}

QString LocaleFormatter::abbreviatedMonthDayTime(const QDateTime& time) const
{
    if (!time.isValid())
        return {};
    const QString localeName = QLocale().name();
    if (!m_monthDayTime || m_monthDayTimeLocaleName != localeName) {
        // "j" is the language's own hour: twelve-hour with its day period
        // where the language reads the clock so, 24-hour elsewhere.
        UErrorCode status = U_ZERO_ERROR;
        m_monthDayTime.reset(
            icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString(u"MMMdjmm"), defaultIcuLocale(), status));
        if (U_FAILURE(status) || !m_monthDayTime) {
            qCWarning(lcLocaleFormatter) << "No month, day and time format for" << localeName << u_errorName(status);
            m_monthDayTime.reset();
            return {};
        }
        m_monthDayTimeLocaleName = localeName;
    }
    icu::UnicodeString text;
    m_monthDayTime->format(UDate(time.toMSecsSinceEpoch()), text);
    return toQString(text);
}

const icu::number::LocalizedNumberFormatter* LocaleFormatter::currencyFormatter(QStringView currencyCode) const
{
    const QString key = QLocale().name() + u'/' + currencyCode;
    if (m_currency && m_currencyKey == key)
        return m_currency.get();
    UErrorCode status = U_ZERO_ERROR;
    const icu::CurrencyUnit unit(icu::UnicodeString(reinterpret_cast<const char16_t*>(currencyCode.utf16()),
                                                    int32_t(currencyCode.size())).getTerminatedBuffer(),
                                 status);
    if (U_FAILURE(status)) {
        qCWarning(lcLocaleFormatter) << "No currency" << currencyCode << u_errorName(status);
        return nullptr;
    }
    m_currency = std::make_unique<icu::number::LocalizedNumberFormatter>(
        icu::number::NumberFormatter::withLocale(defaultIcuLocale()).unit(unit));
    m_currencyKey = key;
    return m_currency.get();
}

QString LocaleFormatter::currency(const Decimal& amount, QStringView currencyCode) const
{
    const icu::number::LocalizedNumberFormatter* formatter = currencyFormatter(currencyCode);
    if (!formatter)
        return {};
    const QByteArray digits = amount.toString().toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text =
        formatter->formatDecimal(icu::StringPiece(digits.constData(), int32_t(digits.size())), status)
            .toString(status);
    if (U_FAILURE(status)) {
        qCWarning(lcLocaleFormatter) << "Amount not formatted:" << u_errorName(status);
        return {};
    }
    return toQString(text);
}

QString LocaleFormatter::currencyOrGeneric(const Decimal& amount, QStringView currencyCode) const
{
    const QString text = currencyCode.isEmpty() ? QString() : currency(amount, currencyCode);
    return text.isEmpty() ? currency(amount, u"XXX") : text;
}

const icu::number::LocalizedNumberFormatter& LocaleFormatter::integerFormatter() const
{
    const QString localeName = QLocale().name();
    if (!m_integer || m_integerLocaleName != localeName) {
        m_integer = std::make_unique<icu::number::LocalizedNumberFormatter>(
            icu::number::NumberFormatter::withLocale(defaultIcuLocale()).grouping(UNUM_GROUPING_OFF));
        m_integerLocaleName = localeName;
    }
    return *m_integer;
}

QString LocaleFormatter::integer(qint64 value) const
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = integerFormatter().formatInt(value, status).toString(status);
    if (U_FAILURE(status))
        return QString::number(value);
    return toQString(text);
}

QString LocaleFormatter::percent(double value) const
{
    UErrorCode status = U_ZERO_ERROR;
    // The percent unit only adds the sign: the value is not scaled by 100.
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(defaultIcuLocale())
                                        .unit(icu::MeasureUnit::getPercent())
                                        .precision(icu::number::Precision::fixedFraction(1))
                                        .formatDouble(value, status)
                                        .toString(status);
    if (U_FAILURE(status))
        return QString::asprintf("%.1f%%", value);
    return toQString(text);
}

QString LocaleFormatter::decimal(const Decimal& value) const
{
    const QByteArray digits = value.toString().toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(defaultIcuLocale())
                                        .precision(icu::number::Precision::unlimited())
                                        .formatDecimal(icu::StringPiece(digits.constData(), int32_t(digits.size())),
                                                       status)
                                        .toString(status);
    if (U_FAILURE(status))
        return value.toString();
    return toQString(text);
}
