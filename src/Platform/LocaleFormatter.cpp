#include "Platform/LocaleFormatter.h"

#include "Platform/Clock.h"
#include "Platform/Decimal.h"

#include <QLocale>
#include <QLoggingCategory>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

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
        defaultIcuLocale(), nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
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
    if (!format) {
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

QString LocaleFormatter::currency(const Decimal& amount, QStringView currencyCode) const
{
    UErrorCode status = U_ZERO_ERROR;
    const std::u16string code(currencyCode.utf16(), size_t(currencyCode.size()));
    const icu::CurrencyUnit unit(code.c_str(), status);
    // The plain decimal digits go to ICU as they are, never through a double.
    const QByteArray digits = amount.toString().toLatin1();
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(defaultIcuLocale())
                                        .unit(unit)
                                        .formatDecimal(icu::StringPiece(digits.constData(), digits.size()),
                                                       status)
                                        .toString(status);
    if (U_FAILURE(status)) {
        qCWarning(lcLocaleFormatter) << "Amount not formatted in" << currencyCode << u_errorName(status);
        return {};
    }
    return toQString(text);
}

QString LocaleFormatter::integer(qint64 value) const
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(defaultIcuLocale())
                                        .grouping(UNUM_GROUPING_OFF)
                                        .formatInt(value, status)
                                        .toString(status);
    if (U_FAILURE(status))
        return QString::number(value);
    return toQString(text);
}
