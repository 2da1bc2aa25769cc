#pragma once

#include "Models/SyncableModel.h"

class QBProductionField;
class QBSerializedUnit;

// The value of one production field on one serialized unit. Nothing keeps a
// unit to one value per field.
class QBProductionFieldValue : public SyncableModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        ValueText,
        CreatedAt,
        UpdatedAt,
        SerializedUnit,
        ProductionField,
    };

    static const EntityDescriptor& entity();
    // The caller links the field and the unit.
    explicit QBProductionFieldValue(const std::optional<QString>& value);
    explicit QBProductionFieldValue(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    // Held as text whatever the field's type.
    std::optional<QString> value() const { return optionalText(ValueText); }
    // Does not stamp: a writer that changes the value also moves updatedAt.
    void setValue(const std::optional<QString>& value) { SyncableModel::setValue(ValueText, optionalValue(value)); }
    QBSerializedUnit* serializedUnit() const;
    void setSerializedUnit(QBSerializedUnit* unit);
    QBProductionField* field() const;
    void setField(QBProductionField* field);

    using SyncableModel::setValue;
    using SyncableModel::value;
};
