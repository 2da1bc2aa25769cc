#pragma once

#include "Platform/RawEnum.h"

#include <QCoreApplication>

// How the cost-of-goods chart and breakdown group the period's movements.
// The raw value names it in stored and printed text; the picker translates it.
enum class GroupByOption { Item, Type, Day, Month };

inline constexpr auto kGroupByOptions = makeRawEnum<GroupByOption>({
    {GroupByOption::Item, u"By Item"},
    {GroupByOption::Type, u"By Type"},
    {GroupByOption::Day, u"By Day"},
    {GroupByOption::Month, u"By Month"},
});

// The option's name as the picker shows it, in the interface language; the
// raw value stays English.
inline QString groupByTitle(GroupByOption option)
{
    static constexpr const char* kTitles[] = {
        QT_TRANSLATE_NOOP("GroupByOption", "By Item"), QT_TRANSLATE_NOOP("GroupByOption", "By Type"),
        QT_TRANSLATE_NOOP("GroupByOption", "By Day"), QT_TRANSLATE_NOOP("GroupByOption", "By Month")};
    return QCoreApplication::translate("GroupByOption", kTitles[int(option)]);
}
