/*
 * Describes the stored layout of a work order template and turns its list fields into typed values
 * and back. The descriptor from entity() ties each field index to a stored name and kind, and both
 * constructors hand it to the base class. Checklist lines and custom fields pass through JsonField
 * into byte fields, while tag ids are read through TagIdList. No parsed list is cached, so every
 * read parses the stored bytes again.
 */
#include "Models/QBWorkOrderTemplate.h"

#include "Models/QBWorkOrder.h"
#include "Models/TagIdList.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBWorkOrderTemplate::entity()
{
    // Built once, on the first call. The factory's LoadTag constructor calls entity() itself, so
    // the factory must not run until this initialisation has finished.
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBWorkOrderTemplate"),
                      [] { return std::unique_ptr<PersistentModel>(new QBWorkOrderTemplate(LoadTag{})); })
            .changeTrackingFields(ServerId, false)
            .field(Name, QStringLiteral("name"), FieldKind::Text)
            .optional(TemplateDescription, QStringLiteral("templateDescription"), FieldKind::Text)
            .optional(DefaultTitle, QStringLiteral("defaultTitle"), FieldKind::Text)
            .optional(DefaultDescription, QStringLiteral("defaultDescription"), FieldKind::Text)
            .optional(DefaultNotes, QStringLiteral("defaultNotes"), FieldKind::Text)
            .optional(HeaderText, QStringLiteral("headerText"), FieldKind::Text)
            .optional(ChecklistItemsData, QStringLiteral("checklistItemsData"), FieldKind::Bytes)
            .optional(CustomFieldsData, QStringLiteral("customFieldsData"), FieldKind::Bytes)
            .optional(DefaultTagIdsData, QStringLiteral("defaultTagIdsData"), FieldKind::Bytes)
            .list(QStringLiteral("workOrders"), &QBWorkOrder::entity, QStringLiteral("template"),
                  DeleteRule::Nullify)
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .syncable()
            .build();
    return descriptor;
}

QBWorkOrderTemplate::QBWorkOrderTemplate(const QString& name) : SyncableModel(entity(), Construction::Create)
{
    // Creating a template sets the name and stamps the times here; the LoadTag constructor does
    // neither, so loading does not restamp a stored record.
    setName(name);
    stampCreationTimes();
}

QList<ChecklistTemplateItem> QBWorkOrderTemplate::checklistItems() const
{
    return JsonField::readList<ChecklistTemplateItem>(checklistItemsData(), ChecklistTemplateItem::fromJson);
}

void QBWorkOrderTemplate::setChecklistItems(const QList<ChecklistTemplateItem>& items)
{
    setChecklistItemsData(JsonField::writeList<ChecklistTemplateItem>(items, &ChecklistTemplateItem::toJson));
}

QList<CustomFieldDefinition> QBWorkOrderTemplate::customFields() const
{
    return JsonField::readList<CustomFieldDefinition>(customFieldsData(), CustomFieldDefinition::fromJson);
}

void QBWorkOrderTemplate::setCustomFields(const QList<CustomFieldDefinition>& fields)
{
    setCustomFieldsData(JsonField::writeList<CustomFieldDefinition>(fields, &CustomFieldDefinition::toJson));
}

QList<QUuid> QBWorkOrderTemplate::defaultTagIds() const
{
    // Names still waiting for their tag are missing from this result, so it can be shorter than
    // the stored array.
    return TagIdList::read(defaultTagIdsData());
}

QList<QBWorkOrder*> QBWorkOrderTemplate::workOrders() const
{
    return list<QBWorkOrder>(WorkOrders);
}
