#include "Models/TagIdList.h"

#include "Models/ServerReference.h"
#include "Platform/JsonField.h"
#include "Platform/UuidText.h"

namespace TagIdList {

QList<QUuid> read(const std::optional<QByteArray>& bytes)
{
    const QUuid waiting;
    QList<QUuid> ids =
        JsonField::readList<QUuid>(bytes, [&waiting](const JsonField::Json& element) -> std::optional<QUuid> {
            const std::optional<QString> text = JsonField::toText(element);
            if (text && ServerReference::serverIdIn(*text))
                return waiting;
            return text ? UuidText::parse(*text) : std::nullopt;
        });
    ids.removeAll(waiting);
    return ids;
}

std::optional<QByteArray> write(const QList<QUuid>& ids)
{
    return JsonField::writeList<QUuid>(ids, [](const QUuid& id) {
        return JsonField::toJson(UuidText::format(id));
    });
}

}
