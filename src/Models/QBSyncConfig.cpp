#include "Models/QBSyncConfig.h"

#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBSyncConfig::entity()
{
    static const EntityDescriptor descriptor = [] {
        EntityBuilder builder(QStringLiteral("QBSyncConfig"),
                              [] { return std::unique_ptr<PersistentModel>(new QBSyncConfig(LoadTag{})); });
        const auto yes = FieldDefault::of(true);
        const auto no = FieldDefault::of(false);
        return builder.field(IntegrationName, QStringLiteral("integrationName"), FieldKind::Text)
            .unique()
            .field(IsConnected, QStringLiteral("isConnected"), FieldKind::Flag, no)
            .field(IsEnabled, QStringLiteral("isEnabled"), FieldKind::Flag, yes)
            .optional(SheetId, QStringLiteral("sheetId"), FieldKind::Text)
            .optional(SheetName, QStringLiteral("sheetName"), FieldKind::Text)
            .optional(SquareLocationId, QStringLiteral("squareLocationId"), FieldKind::Text)
            .optional(SquareMerchantId, QStringLiteral("squareMerchantId"), FieldKind::Text)
            .optional(ShopifyShopDomain, QStringLiteral("shopifyShopDomain"), FieldKind::Text)
            .optional(ShopifyLocationId, QStringLiteral("shopifyLocationId"), FieldKind::Text)
            .field(AutoSyncEnabled, QStringLiteral("autoSyncEnabled"), FieldKind::Flag, no)
            .field(AutoSyncFrequencyMinutes, QStringLiteral("autoSyncFrequencyMinutes"), FieldKind::Integer,
                   FieldDefault::of(qint64(30)))
            .optional(LastAutoSyncAt, QStringLiteral("lastAutoSyncAt"), FieldKind::Time)
            .field(AutoApplyGoogleChanges, QStringLiteral("autoApplyGoogleChanges"), FieldKind::Flag, no)
            .field(SyncName, QStringLiteral("syncName"), FieldKind::Flag, yes)
            .field(SyncDescription, QStringLiteral("syncDescription"), FieldKind::Flag, yes)
            .field(SyncPrice, QStringLiteral("syncPrice"), FieldKind::Flag, yes)
            .field(SyncQuantity, QStringLiteral("syncQuantity"), FieldKind::Flag, yes)
            .optional(LastPushAt, QStringLiteral("lastPushAt"), FieldKind::Time)
            .optional(LastPullAt, QStringLiteral("lastPullAt"), FieldKind::Time)
            .build();
    }();
    return descriptor;
}

QBSyncConfig::QBSyncConfig(const QString& integrationName) : PersistentModel(entity(), Construction::Create)
{
    setIntegrationName(integrationName);
}
