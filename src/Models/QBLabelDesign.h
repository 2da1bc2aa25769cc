#pragma once

#include "Models/LabelElement.h"
#include "Models/SyncableModel.h"

class ModelContext;
class QBLabelTemplate;
class QBPrintQueueEntry;

// A named layout of elements on one label size.
class QBLabelDesign : public SyncableModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        Name,
        Template,
        ElementsData,
        IsProductionLabel,
        IsDualLabel,
        CategoryTag,
        IsFavorite,
        CreatedAt,
        UpdatedAt,
        BuiltInId,
    };
    enum List { PrintQueueEntries };

    static const EntityDescriptor& entity();
    explicit QBLabelDesign(const QString& name);
    explicit QBLabelDesign(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    QString name() const { return text(Name); }
    void setName(const QString& name) { setValue(Name, name); }
    QBLabelTemplate* labelTemplate() const;
    void setLabelTemplate(QBLabelTemplate* size);
    std::optional<QByteArray> elementsData() const { return bytes(ElementsData); }
    void setElementsData(const std::optional<QByteArray>& data) { setValue(ElementsData, optionalValue(data)); }
    // Queued for every newly produced serialized unit.
    bool isProductionLabel() const { return flag(IsProductionLabel); }
    void setIsProductionLabel(bool production) { setValue(IsProductionLabel, production); }
    bool isDualLabel() const { return flag(IsDualLabel); }
    void setIsDualLabel(bool dual) { setValue(IsDualLabel, dual); }
    // The built-in library category the design came from; none for the user's own.
    std::optional<QString> categoryTag() const { return optionalText(CategoryTag); }
    void setCategoryTag(const std::optional<QString>& tag) { setValue(CategoryTag, optionalValue(tag)); }
    bool isFavorite() const { return flag(IsFavorite); }
    void setIsFavorite(bool favorite) { setValue(IsFavorite, favorite); }
    // The identity of the standard production label it was made as, the
    // same on every machine (BuiltInRecords); none for a design of the user's.
    std::optional<QString> builtInId() const { return optionalText(BuiltInId); }
    void setBuiltInId(const std::optional<QString>& id) { setValue(BuiltInId, optionalValue(id)); }

    // Empty when absent or undecodable; the stored bytes stay until written.
    QList<LabelElement> elements() const;
    // Does not stamp: editors call markModified() after editing. A list
    // JSON cannot hold (a number that is not finite) is not written: the
    // design keeps its last good elements rather than losing them all.
    void setElements(const QList<LabelElement>& elements);

    QList<QBPrintQueueEntry*> printQueueEntries() const;

    // A copy named "<name> (Copy)", inserted into `context` but not saved: the
    // same label size record, the elements with their ids, the production and
    // dual flags and the category, but no star.
    QBLabelDesign* insertCopy(ModelContext& context) const;
};
