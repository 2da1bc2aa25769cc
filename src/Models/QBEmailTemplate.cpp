#include "Models/QBEmailTemplate.h"

#include "Models/DefaultEmailContent.h"
#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBEmailTemplate::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBEmailTemplate"),
                      [] { return std::unique_ptr<PersistentModel>(new QBEmailTemplate(LoadTag{})); })
            .changeTrackingFields(ServerId, true)
            .field(FunctionKey, QStringLiteral("functionKey"), FieldKind::Text, FieldDefault::of(QString()))
            .field(DisplayName, QStringLiteral("displayName"), FieldKind::Text, FieldDefault::of(QString()))
            .field(FunctionDescription, QStringLiteral("functionDescription"), FieldKind::Text,
                   FieldDefault::of(QString()))
            .field(DeliveryMethodRaw, QStringLiteral("deliveryMethodRaw"), FieldKind::Text,
                   FieldDefault::of(QStringLiteral("mailto")))
            .field(IsEnabled, QStringLiteral("isEnabled"), FieldKind::Flag, FieldDefault::of(true))
            .field(IsAutoTrigger, QStringLiteral("isAutoTrigger"), FieldKind::Flag, FieldDefault::of(false))
            .field(SubjectTemplate, QStringLiteral("subjectTemplate"), FieldKind::Text,
                   FieldDefault::of(QString()))
            .field(BodyTemplate, QStringLiteral("bodyTemplate"), FieldKind::Text, FieldDefault::of(QString()))
            .field(ContentFormatRaw, QStringLiteral("contentFormatRaw"), FieldKind::Text,
                   FieldDefault::of(QStringLiteral("html")))
            .field(AttachPDF, QStringLiteral("attachPDF"), FieldKind::Flag, FieldDefault::of(true))
            .field(IsCustomized, QStringLiteral("isCustomized"), FieldKind::Flag, FieldDefault::of(false))
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time, FieldDefault::now())
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time, FieldDefault::now())
            .build();
    return descriptor;
}

QBEmailTemplate::QBEmailTemplate(EmailFunction function) : ChangeTrackedModel(entity(), Construction::Create)
{
    const QDateTime now = Clock::now();
    const DefaultEmailContent& content = DefaultEmailContent::of(function);
    setFunctionKey(kEmailFunctions.raw(function));
    setDisplayName(content.displayName.toString());
    setFunctionDescription(content.functionDescription.toString());
    setIsAutoTrigger(content.isAutoTrigger);
    setSubjectTemplate(content.subjectTemplate.toString());
    setBodyTemplate(content.bodyTemplate.toString());
    setCreatedAt(now);
    setUpdatedAt(now);
    setLastModifiedLocally(now);
}

std::vector<std::unique_ptr<QBEmailTemplate>> QBEmailTemplate::defaultTemplates()
{
    std::vector<std::unique_ptr<QBEmailTemplate>> templates;
    for (EmailFunction function : kEmailFunctions.allCases())
        templates.push_back(std::make_unique<QBEmailTemplate>(function));
    return templates;
}

EmailDeliveryMethod QBEmailTemplate::deliveryMethod() const
{
    return kEmailDeliveryMethods.readOr(deliveryMethodRaw(), EmailDeliveryMethod::Mailto);
}

EmailContentFormat QBEmailTemplate::contentFormat() const
{
    return kEmailContentFormats.readOr(contentFormatRaw(), EmailContentFormat::Html);
}
