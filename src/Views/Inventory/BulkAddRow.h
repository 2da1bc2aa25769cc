#pragma once

#include <QString>
#include <QUuid>

// One line of the bulk-add list, holding the texts as typed; they are read
// only when the items are created.
struct BulkAddRow {
    QUuid id = QUuid::createUuid();
    QString name;
    QString quantity = QStringLiteral("1");
    QString unitCostString;
};
