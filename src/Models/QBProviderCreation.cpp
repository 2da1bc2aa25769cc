/*
 * Stores the record of a creation sent to a provider, so that it can be repeated under the same
 * key. The constructor takes what both providers need, and the setters add the optional parts.
 */
#include "Models/QBProviderCreation.h"

#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBProviderCreation::entity()
{
    // The item is held as a plain integer and not as a link, so no delete rule here ties the
    // record to its item.
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBProviderCreation"),
                      [] { return std::unique_ptr<PersistentModel>(new QBProviderCreation(LoadTag{})); })
            .field(Provider, QStringLiteral("provider"), FieldKind::Text)
            .field(ItemStoreId, QStringLiteral("itemStoreId"), FieldKind::Integer)
            .optional(Replacing, QStringLiteral("replacing"), FieldKind::Text)
            .field(RequestKey, QStringLiteral("requestKey"), FieldKind::Text)
            .optional(Body, QStringLiteral("body"), FieldKind::Bytes)
            .optional(TemporaryItemId, QStringLiteral("temporaryItemId"), FieldKind::Text)
            .optional(TemporaryVariationId, QStringLiteral("temporaryVariationId"), FieldKind::Text)
            .field(StartedAt, QStringLiteral("startedAt"), FieldKind::Time)
            .build();
    return descriptor;
}

QBProviderCreation::QBProviderCreation(const QString& provider, qint64 itemStoreId, const QString& requestKey,
                                       const QDateTime& startedAt)
    : PersistentModel(entity(), Construction::Create)
{
    // The optional fields start unset. Set those the request needs before saving, because a repeat
    // relies on what was saved.
    setValue(Provider, provider);
    setValue(ItemStoreId, itemStoreId);
    setValue(RequestKey, requestKey);
    setValue(StartedAt, startedAt);
}
