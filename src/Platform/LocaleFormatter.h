#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <unicode/uversion.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

U_NAMESPACE_BEGIN
class DateFormat;
class RelativeDateTimeFormatter;
namespace number {
class LocalizedNumberFormatter;
}
U_NAMESPACE_END

class Decimal;

// The one place where times and amounts become text in the user's language,
// through ICU, so that every screen words them alike. It follows the
// process's default locale (QLocale's default, which the interface language
// sets) at each call, so a change of language shows at the next redraw.
// Absolute dates ("Jun 5, 2025 at 3:41 PM") and currency amounts belong here
// too, beside the relative time, sharing the locale lookup. Main thread only.
class LocaleFormatter {
public:
    using NowProvider = std::function<QDateTime()>;

    // The application's clock; tests fix it with FixedClock.
    static const LocaleFormatter& shared();

    explicit LocaleFormatter(NowProvider now);
    ~LocaleFormatter();
    LocaleFormatter(const LocaleFormatter&) = delete;
    LocaleFormatter& operator=(const LocaleFormatter&) = delete;

    // How long ago (or ahead) `time` is from now, in the largest whole unit,
    // units written out and named days where the language has them:
    // "now", "25 seconds ago", "2 hours ago", "yesterday", "last week",
    // "in 3 minutes". Empty for an invalid time.
    QString relativeTime(const QDateTime& time) const;

    // The day of `time` in the language's abbreviated date style, without the
    // time of day, on the local calendar: "Jun 5, 2025" in US English,
    // "5 juin 2025" in French. Empty for an invalid time.
    QString abbreviatedDate(const QDateTime& time) const;

    // The abbreviated date style in the letters of Qt's date editors, so a
    // date picker shows its day as the rest of the screens write it:
    // "MMM d, yyyy" in US English, "dd.MM.yyyy" in German.
    QString abbreviatedDateEditFormat() const;
    // The day a text in that style names, read back as abbreviatedDate()
    // writes it in the present language ("Jan 5, 2025", "05.01.2025"), spaces
    // and tabs around it allowed; none for anything else, a day the month
    // does not have included.
    std::optional<QDate> dayFromAbbreviatedDate(const QString& text) const;
    // The same in the present language, then in each of `locales` in
    // turn: a text another language wrote ("01.03.2025" read under US
    // English) names its day too.
    std::optional<QDate> dayFromAbbreviatedDate(const QString& text, const QList<QLocale>& locales) const;

    // Date and time of day in the language's long date style with the short
    // time: "March 4, 2025 at 3:41 PM" in US English. Empty for an invalid time.
    QString longDateShortTime(const QDateTime& time) const;
    // The abbreviated date with the short time, joined as the language joins
    // its long date and time: "Mar 4, 2025 at 3:41 PM".
    QString abbreviatedDateShortTime(const QDateTime& time) const;
    // The same with the seconds, for times a minute does not tell apart:
    // "Mar 4, 2025, 3:41:07 PM".
    QString abbreviatedDateTimeWithSeconds(const QDateTime& time) const;
    // The hour and minute alone, with the day period where the language
    // reads the clock in twelve hours: "3:42 PM" in US English, "15:42" in
    // German. Empty for an invalid time.
    QString hourMinute(const QDateTime& time) const;
    // The abbreviated month, the day and the time of day, without year or
    // seconds, for times of the last days: "Mar 5, 3:42 PM" in US English,
    // "5 mars, 15:42" in French. Empty for an invalid time.
    QString abbreviatedMonthDayTime(const QDateTime& time) const;

    // An amount in `currencyCode` as the language writes money: "$1,234.50"
    // in US English, "1 234,50 $US" in French. The amount is taken digit for
    // digit, never through a binary fraction. Empty when ICU cannot format.
    QString currency(const Decimal& amount, QStringView currencyCode = u"USD") const;
    // currency(), or, when that gives nothing (an empty or malformed code),
    // the amount with the sign for no currency in particular ("¤1,234.50"):
    // a business currency that cannot be written never reads as dollars.
    QString currencyOrGeneric(const Decimal& amount, QStringView currencyCode) const;

    // A whole number in the language's digits without grouping: "1250", "-3".
    QString integer(qint64 value) const;

    // A decimal number as the language writes it, every digit kept and
    // grouped: "1,234.5" in US English, "1.234,5" in German. The value is
    // taken digit for digit, and LocaleDecimalReader reads the text back as
    // the same value.
    QString decimal(const Decimal& value) const;

    // A value already in percent with one decimal place, as the language
    // writes percentages: "33.3%" in US English, "33,3 %" in German.
    QString percent(double value) const;

private:
    const icu::RelativeDateTimeFormatter* relativeFormatter() const;
    const icu::DateFormat* abbreviatedDateFormat() const;
    // A copy of the abbreviated format of the named locale that reads strictly.
    const icu::DateFormat* abbreviatedDateReader(const QString& localeName) const;
    const icu::number::LocalizedNumberFormatter* currencyFormatter(QStringView currencyCode) const;
    const icu::number::LocalizedNumberFormatter& integerFormatter() const;

    NowProvider m_now;
    // Built for one locale and rebuilt when the default changes.
    mutable QString m_relativeLocaleName;
    mutable std::unique_ptr<icu::RelativeDateTimeFormatter> m_relative;
    mutable QString m_dateLocaleName;
    mutable std::unique_ptr<icu::DateFormat> m_abbreviatedDate;
    // By locale name, made on first use.
    mutable std::map<QString, std::unique_ptr<icu::DateFormat>> m_abbreviatedDateReaders;

    // Date and time styles (ICU's EStyle values) to their formats, for the
    // locale in m_dateTimeLocaleName.
    QString formatDateTime(const QDateTime& time, int dateStyle, int timeStyle) const;
    mutable QString m_dateTimeLocaleName;
    mutable std::map<std::pair<int, int>, std::unique_ptr<icu::DateFormat>> m_dateTimeFormats;
    mutable QString m_monthDayTimeLocaleName;
    mutable std::unique_ptr<icu::DateFormat> m_monthDayTime;
    mutable QString m_currencyKey;
    mutable std::unique_ptr<icu::number::LocalizedNumberFormatter> m_currency;
    // Kept, because a long list draws many counts a frame and ICU only
    // compiles a formatter that is used again.
    mutable QString m_integerLocaleName;
    mutable std::unique_ptr<icu::number::LocalizedNumberFormatter> m_integer;
};
