/*
 * Declares the template record, whose state lives in the base class's field storage and not in
 * members of its own. Scalar accessors pass a Field index to the base getters and setValue();
 * optional setters convert through optionalValue() first. The typed lists are views over the three
 * byte fields: a getter parses the bytes and a setter replaces them, so raw and typed accessors
 * share the same data.
 */
#pragma once

#include "Models/ChecklistTemplateItem.h"
#include "Models/CustomFieldDefinition.h"
#include "Models/SyncableModel.h"

#include <QUuid>

class QBWorkOrder;

// A reusable pattern for work orders: default texts, checklist lines, custom
// fields and default progress tags, copied by QBWorkOrder::applyTemplate.
// The lists keep their stored order; readers sort by sortOrder themselves.
class QBWorkOrderTemplate : public SyncableModel {
public:
    // These indexes are shared by the descriptor in entity() and by the accessors below. The first
    // five are the change-tracking fields, which entity() declares together starting from
    // ServerId, so a new field must not be put among them.
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        Name,
        TemplateDescription,
        DefaultTitle,
        DefaultDescription,
        DefaultNotes,
        HeaderText,
        ChecklistItemsData,
        CustomFieldsData,
        DefaultTagIdsData,
        CreatedAt,
        UpdatedAt,
    };
    // Index of the one list that entity() declares, used by workOrders() to fetch it.
    enum List { WorkOrders };

    static const EntityDescriptor& entity();
    explicit QBWorkOrderTemplate(const QString& name);
    // Used by the entity's factory when a stored record is loaded; name and times are left for the
    // store's values.
    explicit QBWorkOrderTemplate(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    QString name() const { return text(Name); }
    void setName(const QString& name) { setValue(Name, name); }
    std::optional<QString> templateDescription() const { return optionalText(TemplateDescription); }
    void setTemplateDescription(const std::optional<QString>& text)
    {
        setValue(TemplateDescription, optionalValue(text));
    }
    std::optional<QString> defaultTitle() const { return optionalText(DefaultTitle); }
    void setDefaultTitle(const std::optional<QString>& text) { setValue(DefaultTitle, optionalValue(text)); }
    std::optional<QString> defaultDescription() const { return optionalText(DefaultDescription); }
    void setDefaultDescription(const std::optional<QString>& text)
    {
        setValue(DefaultDescription, optionalValue(text));
    }
    std::optional<QString> defaultNotes() const { return optionalText(DefaultNotes); }
    void setDefaultNotes(const std::optional<QString>& text) { setValue(DefaultNotes, optionalValue(text)); }
    std::optional<QString> headerText() const { return optionalText(HeaderText); }
    void setHeaderText(const std::optional<QString>& text) { setValue(HeaderText, optionalValue(text)); }

    std::optional<QByteArray> checklistItemsData() const { return bytes(ChecklistItemsData); }
    void setChecklistItemsData(const std::optional<QByteArray>& data)
    {
        setValue(ChecklistItemsData, optionalValue(data));
    }
    std::optional<QByteArray> customFieldsData() const { return bytes(CustomFieldsData); }
    void setCustomFieldsData(const std::optional<QByteArray>& data)
    {
        setValue(CustomFieldsData, optionalValue(data));
    }
    // A JSON array of tag ids; set directly by whoever sets the default tags.
    std::optional<QByteArray> defaultTagIdsData() const { return bytes(DefaultTagIdsData); }
    void setDefaultTagIdsData(const std::optional<QByteArray>& data)
    {
        setValue(DefaultTagIdsData, optionalValue(data));
    }

    // Unreadable JSON reads as empty and is left as stored; writing does not stamp.
    QList<ChecklistTemplateItem> checklistItems() const;
    // Replaces the whole list, so changing one line means reading all, editing and writing all
    // back. As unreadable bytes read as empty, such a round trip also overwrites them.
    void setChecklistItems(const QList<ChecklistTemplateItem>& items);
    QList<CustomFieldDefinition> customFields() const;
    void setCustomFields(const QList<CustomFieldDefinition>& fields);
    // Leaves out tags still named by server id; use defaultTagIdsData() when the complete stored
    // array matters.
    QList<QUuid> defaultTagIds() const;

    QList<QBWorkOrder*> workOrders() const;
};
