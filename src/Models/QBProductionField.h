#pragma once

#include "Models/ProductionFieldType.h"
#include "Models/SyncableModel.h"

class QBProductionFieldValue;

// One of the user's own extra columns for serialized units.
class QBProductionField : public SyncableModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        Name,
        FieldTypeRaw,
        SortOrder,
        CreatedAt,
        UpdatedAt,
    };
    enum List { FieldValues };

    static const EntityDescriptor& entity();
    // The name is stored as given; the caller trims it.
    QBProductionField(const QString& name, ProductionFieldType fieldType, qint64 sortOrder);
    explicit QBProductionField(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    QString name() const { return text(Name); }
    void setName(const QString& name) { setValue(Name, name); }
    QString fieldTypeRaw() const { return text(FieldTypeRaw); }
    void setFieldTypeRaw(const QString& raw) { setValue(FieldTypeRaw, raw); }
    // Any stored text other than the three raw values reads as text.
    ProductionFieldType fieldType() const;
    // Lists and files show the fields in ascending order of this.
    qint64 sortOrder() const { return integer(SortOrder); }
    void setSortOrder(qint64 order) { setValue(SortOrder, order); }

    QList<QBProductionFieldValue*> fieldValues() const;
};
