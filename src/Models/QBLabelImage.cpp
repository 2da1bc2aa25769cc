#include "Models/QBLabelImage.h"

#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UuidText.h"

#include <algorithm>

const EntityDescriptor& QBLabelImage::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBLabelImage"),
                      [] { return std::unique_ptr<PersistentModel>(new QBLabelImage(LoadTag{})); })
            .changeTrackingFields(ServerId, true)
            .field(Name, QStringLiteral("name"), FieldKind::Text)
            .field(ImageData, QStringLiteral("imageData"), FieldKind::Bytes).loadedOnAccess()
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .syncable()
            .build();
    return descriptor;
}

QBLabelImage::QBLabelImage(const QString& name, const QByteArray& imageData)
    : SyncableModel(entity(), Construction::Create)
{
    setName(name);
    setImageData(imageData);
    setCreatedAt(Clock::now());
    setUpdatedAt(Clock::now());
}

namespace {

QString idPrefix(const ModelContext& context)
{
    return UuidText::format(context.container().storeIdentifier()) + u'/' + QBLabelImage::entity().name()
        + u'/';
}

}

QString QBLabelImage::idText() const
{
    if (!modelContext() || !persistentModelID().isValid())
        return {};
    return idPrefix(*modelContext()) + QString::number(persistentModelID().id);
}

QBLabelImage* QBLabelImage::fromIdText(ModelContext& context, QStringView idText)
{
    const QString prefix = idPrefix(context);
    if (!idText.startsWith(prefix))
        return nullptr;
    const QStringView number = idText.sliced(prefix.size());
    // ASCII digits only: toLongLong alone would let signs and spaces through.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (number.isEmpty() || !std::all_of(number.begin(), number.end(), isDigit))
        return nullptr;
    bool ok = false;
    const qint64 id = number.toLongLong(&ok);
    if (!ok || id <= 0)
        return nullptr;
    return context.object<QBLabelImage>(id);
}
