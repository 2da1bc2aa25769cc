/*
 * Merges by starting from the local fields and laying over them whatever the server changed or
 * removed since the base.
 */
#include "Services/Sync/Apply/ThreeWayMerge.h"

#include <optional>

namespace {

std::optional<QString> mergeSideValue(const QMap<QString, QString>& side, const QString& key)
{
    const auto value = side.constFind(key);
    return value == side.cend() ? std::nullopt : std::optional<QString>(*value);
}

void putMergedValue(QMap<QString, QString>& map, const QString& key, const std::optional<QString>& value)
{
    if (value)
        map.insert(key, *value);
    else
        map.remove(key);
}

}

namespace ThreeWayMerge {

QMap<QString, QString> merged(const QMap<QString, QString>& base, const QMap<QString, QString>& local,
                              const QMap<QString, QString>& server)
{
    QMap<QString, QString> result = local;
    // Walking the base finds fields the server removed, and walking the server finds those it
    // added. A key in both is handled twice with the same result.
    for (const QMap<QString, QString>* side : {&base, &server}) {
        for (auto field = side->cbegin(); field != side->cend(); ++field) {
            const std::optional<QString> theirs = mergeSideValue(server, field.key());
            // With base "A", local "B" and server "A", "B" stays; with server "C", "C" wins, and
            // with no server value the field is removed.
            if (theirs != mergeSideValue(base, field.key()))
                putMergedValue(result, field.key(), theirs);
        }
    }
    return result;
}

}
