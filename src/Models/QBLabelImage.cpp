#include "Models/QBLabelImage.h"

#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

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

QString QBLabelImage::idText() const
{
    if (!modelContext())
        return {};
    return modelContext()->container().recordKey(persistentModelID());
}

QBLabelImage* QBLabelImage::fromIdText(ModelContext& context, QStringView idText)
{
    const std::optional<qint64> id = context.container().recordIdOfKey(entity(), idText);
    return id ? context.object<QBLabelImage>(*id) : nullptr;
}
