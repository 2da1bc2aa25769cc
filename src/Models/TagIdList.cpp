/*
 * Reads and writes tag id lists as JSON text arrays, with UuidText fixing the form of each id.
 */
#include "Models/TagIdList.h"

#include "Models/ServerReference.h"
#include "Platform/JsonField.h"
#include "Platform/UuidText.h"

namespace TagIdList {

QList<QUuid> read(const std::optional<QByteArray>& bytes)
{
    QList<QUuid> ids;
    for (const QString& text : JsonField::readStringList(bytes)) {
        // Must come before parsing: a "serverId:" text is no UUID and would otherwise empty the
        // whole list.
        if (ServerReference::serverIdIn(text))
            continue;
        const std::optional<QUuid> id = UuidText::parse(text);
        if (!id)
            return {};
        ids.append(*id);
    }
    return ids;
}

std::optional<QByteArray> write(const QList<QUuid>& ids)
{
    return JsonField::writeList<QUuid>(ids, [](const QUuid& id) {
        return JsonField::toJson(UuidText::format(id));
    });
}

}
