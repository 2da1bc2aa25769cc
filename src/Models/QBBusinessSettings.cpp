#include "Models/QBBusinessSettings.h"

#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBBusinessSettings::entity()
{
    static const EntityDescriptor descriptor = [] {
        EntityBuilder builder(QStringLiteral("QBBusinessSettings"),
                              [] { return std::unique_ptr<PersistentModel>(new QBBusinessSettings(LoadTag{})); });
        return builder.changeTrackingFields(ServerId, true)
            .field(BusinessName, QStringLiteral("businessName"), FieldKind::Text,
                   FieldDefault::of(QStringLiteral("My Business")))
            .optional(DbaName, QStringLiteral("dbaName"), FieldKind::Text)
            .field(UseDBA, QStringLiteral("useDBA"), FieldKind::Flag, FieldDefault::of(false))
            .optional(Address, QStringLiteral("address"), FieldKind::Text)
            .optional(Phone, QStringLiteral("phone"), FieldKind::Text)
            .optional(Email, QStringLiteral("email"), FieldKind::Text)
            .optional(Website, QStringLiteral("website"), FieldKind::Text)
            .optional(LogoData, QStringLiteral("logoData"), FieldKind::Bytes).loadedOnAccess()
            .optional(ResendApiKey, QStringLiteral("resendApiKey"), FieldKind::Text)
            .optional(SenderEmail, QStringLiteral("senderEmail"), FieldKind::Text)
            .field(CurrencyCode, QStringLiteral("currencyCode"), FieldKind::Text, FieldDefault::of(QStringLiteral("USD")))
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .syncable()
            .build();
    }();
    return descriptor;
}

QBBusinessSettings::QBBusinessSettings() : SyncableModel(entity(), Construction::Create)
{
    setCreatedAt(Clock::now());
    setUpdatedAt(Clock::now());
}

QString QBBusinessSettings::dealerAutoFillName() const
{
    const std::optional<QString> dba = dbaName();
    if (useDBA() && dba && !dba->isEmpty())
        return *dba;
    return businessName();
}
