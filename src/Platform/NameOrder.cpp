#include "Platform/NameOrder.h"

#include "Platform/UserInput.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <thread>

namespace {

QCollator collatorFor(const QLocale& locale)
{
    // Qt's collator ignores numeric mode for the C locale, which a bare
    // machine (and every test run) has; English order is the neutral one.
    const bool plain = locale.language() == QLocale::C;
    QCollator collator(plain ? QLocale(QLocale::English, QLocale::UnitedStates) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

QCollator& collatorForDefaultLocale()
{
    static QCollator collator;
    static QLocale configuredFor(QLocale::c());
    static bool configured = false;
    // The interface language can change while the program runs.
    if (!configured || configuredFor != QLocale()) {
        configuredFor = QLocale();
        collator = collatorFor(configuredFor);
        configured = true;
    }
    return collator;
}

// A UTF-16 unit moved so that units compare in the order of the code points
// they encode: surrogates (U+D800..U+DFFF) move above U+E000..U+FFFF.
char16_t codePointRank(char16_t unit)
{
    if (unit >= 0xD800 && unit <= 0xDFFF)
        return char16_t(unit + 0x2000);
    if (unit >= 0xE000)
        return char16_t(unit - 0x800);
    return unit;
}

// Below this many names a second thread costs more than it saves.
constexpr qsizetype kNamesPerThread = 8192;

}

namespace NameOrder {

bool lessThan(const QString& left, const QString& right)
{
    return collatorForDefaultLocale().compare(left, right) < 0;
}

bool composedLessThan(QStringView left, QStringView right)
{
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype at = 0; at < common; ++at) {
        const char16_t a = left.at(at).unicode();
        const char16_t b = right.at(at).unicode();
        if (a != b)
            return codePointRank(a) < codePointRank(b);
    }
    return left.size() < right.size();
}

QString codePointKey(QStringView name)
{
    return UserInput::canonical(name);
}

bool codePointLessThan(QStringView left, QStringView right)
{
    return composedLessThan(codePointKey(left), codePointKey(right));
}

QCollatorSortKey sortKey(const QString& name)
{
    return collatorForDefaultLocale().sortKey(name);
}

std::vector<QCollatorSortKey> sortKeys(const QList<QString>& names)
{
    if (names.size() >= 2 * kNamesPerThread)
        return sortKeys(names, QLocale());
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(names.size()));
    for (const QString& name : names)
        keys.push_back(sortKey(name));
    return keys;
}

std::vector<QCollatorSortKey> sortKeys(const QList<QString>& names, const QLocale& locale)
{
    const qsizetype threads = std::clamp<qsizetype>(names.size() / kNamesPerThread, 1,
                                                    std::max(1U, std::thread::hardware_concurrency()));
    // A collator is not shared between threads: each slice gets its own.
    std::vector<std::vector<QCollatorSortKey>> slices;
    slices.resize(size_t(threads));
    {
        std::vector<std::jthread> workers;
        const qsizetype perSlice = (names.size() + threads - 1) / threads;
        for (qsizetype slice = 0; slice < threads; ++slice) {
            workers.emplace_back([&, slice] {
                QCollator collator = collatorFor(locale);
                const qsizetype end = std::min(names.size(), (slice + 1) * perSlice);
                std::vector<QCollatorSortKey>& keys = slices[size_t(slice)];
                for (qsizetype at = slice * perSlice; at < end; ++at)
                    keys.push_back(collator.sortKey(names.at(at)));
            });
        }
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(names.size()));
    for (auto& slice : slices)
        std::move(slice.begin(), slice.end(), std::back_inserter(keys));
    return keys;
}

}
