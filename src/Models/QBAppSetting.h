#pragma once

#include "Platform/Store/PersistentModel.h"

// A named text setting; the key is unique, so inserting a stored key updates it.
class QBAppSetting : public PersistentModel {
public:
    enum Field { Key, SettingValue, UpdatedAt };

    static const EntityDescriptor& entity();
    QBAppSetting(const QString& key, const QString& value);
    explicit QBAppSetting(LoadTag) : PersistentModel(entity(), Construction::Load) {}

    QString key() const { return text(Key); }
    void setKey(const QString& key) { setValue(Key, key); }
    QString value() const { return text(SettingValue); }
    void setValue(const QString& value) { PersistentModel::setValue(SettingValue, value); }
    QDateTime updatedAt() const { return time(UpdatedAt); }
    void setUpdatedAt(const QDateTime& when) { PersistentModel::setValue(UpdatedAt, when); }

    using PersistentModel::setValue;
    using PersistentModel::value;
};
