#pragma once

#include "Platform/Store/PersistentIdentifier.h"
#include "Views/Navigation/SidebarDestination.h"

#include <QColor>
#include <QString>
#include <QUuid>

#include <optional>

class PersistentModel;

// One row of the dashboard's search: its texts as they were when the
// search ran, and the record it names by identity, so a row whose record
// has gone since opens nothing. Titles, subtitles and badges are record
// values and fixed words, shown untranslated.
struct DashboardSearchResult {
    QUuid id;
    QString title;
    QString subtitle;
    QString icon;
    QColor iconColor;
    QString category;
    std::optional<SidebarDestination> destination;
    PersistentIdentifier record;

    static constexpr int kLimit = 20;

    // The row of an item, work order, customer, bill of materials or
    // production order; none for a record of another type.
    static std::optional<DashboardSearchResult> of(const PersistentModel& record);
};
