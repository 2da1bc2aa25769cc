#pragma once

#include <QString>
#include <QUuid>

// One bar part of the cost-of-goods chart: a group's cost or its revenue.
struct COGSChartEntry {
    QUuid id;
    QString label;
    // "Cost" or "Revenue".
    QString category;
    double value = 0;
};
