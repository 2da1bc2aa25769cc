#include "Models/QBAppSetting.h"

#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBAppSetting::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBAppSetting"),
                      [] { return std::unique_ptr<PersistentModel>(new QBAppSetting(LoadTag{})); })
            .field(Key, QStringLiteral("key"), FieldKind::Text)
            .unique()
            .field(SettingValue, QStringLiteral("value"), FieldKind::Text)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .build();
    return descriptor;
}

QBAppSetting::QBAppSetting(const QString& key, const QString& value)
    : PersistentModel(entity(), Construction::Create)
{
    setKey(key);
    setValue(value);
    setUpdatedAt(Clock::now());
}
