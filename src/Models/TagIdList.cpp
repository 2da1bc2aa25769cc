#include "Models/TagIdList.h"

#include "Platform/JsonField.h"
#include "Platform/UuidText.h"

namespace TagIdList {

QList<QUuid> read(const std::optional<QByteArray>& bytes)
{
    return JsonField::readList<QUuid>(bytes, [](const JsonField::Json& element) -> std::optional<QUuid> {
        const std::optional<QString> text = JsonField::toText(element);
        return text ? UuidText::parse(*text) : std::nullopt;
    });
}

std::optional<QByteArray> write(const QList<QUuid>& ids)
{
    return JsonField::writeList<QUuid>(ids, [](const QUuid& id) {
        return JsonField::toJson(UuidText::format(id));
    });
}

}
