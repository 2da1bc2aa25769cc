#pragma once

#include "Models/SyncableModel.h"
#include "Platform/Result.h"

#include <memory>
#include <vector>

class ModelContext;

// Names one component field offered on items; the values live on each item,
// keyed by this name. Fields are only created and soft-deleted, never edited,
// and each machine keeps its own list: cloud sync does not carry them.
class QBComponentField : public SyncableModel {
public:
    enum Field {
        ServerId, SyncStatusRaw, LastModifiedLocally, LastSyncedAt, SyncVersion,
        Name, SortOrder, IsDefault, CreatedAt, UpdatedAt,
    };

    static const EntityDescriptor& entity();
    QBComponentField(const QString& name, qint64 sortOrder, bool isDefault);
    explicit QBComponentField(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    const QString& name() const { return text(Name); }
    void setName(const QString& name) { setValue(Name, name); }
    // Ascending; values may repeat.
    qint64 sortOrder() const { return integer(SortOrder); }
    void setSortOrder(qint64 order) { setValue(SortOrder, order); }
    bool isDefault() const { return flag(IsDefault); }
    void setIsDefault(bool isDefault) { setValue(IsDefault, isDefault); }

    // The nine built-in fields, new and not inserted anywhere.
    static std::vector<std::unique_ptr<QBComponentField>> defaultFields();
    // A field the user adds, placed after the live fields the screen holds;
    // null when the typed name is blank once trimmed.
    static std::unique_ptr<QBComponentField> userField(const QString& typedName, qint64 liveFieldCount);
    // The live fields by sortOrder. When there are none, the built-in fields
    // are inserted and saved first; a failed save still returns them.
    static Result<QList<QBComponentField*>> liveFieldsAddingDefaults(ModelContext& context);
};
