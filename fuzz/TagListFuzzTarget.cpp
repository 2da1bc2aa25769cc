#include "Models/ServerReference.h"
#include "Models/TagIdList.h"
#include "Platform/JsonField.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void breakTagListRule(const char* rule)
{
    std::fprintf(stderr, "%s\n", rule);
    std::abort();
}

const QString kLocalTag = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");

}

// Outside bytes as a list of tags another machine sent (Base64 already
// undone): the local read passes over the tags named by server id and
// reads back what it writes; naming every such tag by a local id leaves
// the list as long as it was, with no server-id name left in it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QList<QUuid> ids = TagIdList::read(bytes);
    if (ids.contains(QUuid()))
        breakTagListRule("a null tag id read");
    if (!ids.isEmpty() && TagIdList::read(TagIdList::write(ids)) != ids)
        breakTagListRule("tag ids that do not read back");

    const std::optional<QByteArray> resolved =
        JsonField::replaceTexts(bytes, [](const QString& text) -> std::optional<QString> {
            return ServerReference::serverIdIn(text) ? std::optional<QString>(kLocalTag) : std::nullopt;
        });
    if (resolved) {
        const QStringList before = JsonField::readStringList(bytes);
        const QStringList after = JsonField::readStringList(*resolved);
        if (after.size() != before.size())
            breakTagListRule("a list whose length changed as its tags were named locally");
        for (const QString& text : after) {
            if (ServerReference::serverIdIn(text))
                breakTagListRule("a server-id name left in a resolved list");
        }
    }
    return 0;
}
