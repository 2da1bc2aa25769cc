#pragma once

#include <QMap>
#include <QString>

// Merges two versions of a record's fields that both started from `base`,
// what the server held when they parted. Each map holds a field only while
// that version has a value for it.
namespace ThreeWayMerge {

// Every field the server left as it was in `base` keeps this machine's
// value (or its absence); every field the server changed takes the
// server's, also where this machine changed it too.
QMap<QString, QString> merged(const QMap<QString, QString>& base, const QMap<QString, QString>& local,
                              const QMap<QString, QString>& server);

}
