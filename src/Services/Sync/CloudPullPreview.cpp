#include "Services/Sync/CloudPullPreview.h"

#include "Platform/UuidText.h"

#include <algorithm>

namespace {

QString previewDisplayName(const CloudServerChange& change)
{
    const QMap<QString, QString>& data = change.data;
    for (const char* key : {"name", "title", "business_name"}) {
        const auto found = data.constFind(QString::fromLatin1(key));
        if (found != data.cend())
            return found.value();
    }
    const auto firstName = data.constFind(QStringLiteral("first_name"));
    if (firstName != data.cend())
        return firstName.value() + u' ' + data.value(QStringLiteral("last_name"));
    const auto serialNumber = data.constFind(QStringLiteral("serial_number"));
    if (serialNumber != data.cend())
        return serialNumber.value();
    return change.shortServerId();
}

}

CloudPullPreviewItem CloudPullPreviewItem::from(const CloudServerChange& change)
{
    return {UuidText::random(), change.entity,  change.serverId,
            change.action,       previewDisplayName(change), change.data.keys()};
}

CloudPullPreview CloudPullPreview::of(const QList<CloudServerChange>& changes)
{
    CloudPullPreview preview;
    preview.items.reserve(changes.size());
    for (const CloudServerChange& change : changes)
        preview.items.append(CloudPullPreviewItem::from(change));
    return preview;
}

qsizetype CloudPullPreview::newCount() const
{
    return countOf(u"create");
}

qsizetype CloudPullPreview::updatedCount() const
{
    return countOf(u"update");
}

qsizetype CloudPullPreview::deletedCount() const
{
    return countOf(u"delete");
}

qsizetype CloudPullPreview::countOf(QStringView action) const
{
    return std::count_if(items.cbegin(), items.cend(), [action](const CloudPullPreviewItem& item) {
        return item.action == action;
    });
}
