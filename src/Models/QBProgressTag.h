#pragma once

#include "Models/SyncableModel.h"

#include <QColor>
#include <QUuid>

#include <memory>
#include <vector>

class ModelContext;

// A named, coloured tag: its name is a production order's status, and work
// orders and templates list tags by tagId. Neither tagId nor name is unique.
class QBProgressTag : public SyncableModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        TagId,
        Name,
        ColorHex,
        CreatedAt,
        UpdatedAt,
        BuiltInId,
    };

    static const EntityDescriptor& entity();
    QBProgressTag(const QString& name, const QString& colorHex);
    explicit QBProgressTag(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    // The five built-in tags, new and not inserted, each with its own tagId
    // and its built-in identity.
    static std::vector<std::unique_ptr<QBProgressTag>> defaultTags();

    QUuid tagId() const { return uuid(TagId); }
    void setTagId(const QUuid& id) { setValue(TagId, id); }
    QString name() const { return text(Name); }
    void setName(const QString& name) { setValue(Name, name); }
    // Red-green-blue hex digits; a leading "#" is tolerated.
    QString colorHex() const { return text(ColorHex); }
    void setColorHex(const QString& hex) { setValue(ColorHex, hex); }
    QColor color() const;
    // The identity of the built-in tag it was seeded as, the same on every
    // machine (BuiltInRecords); none for a tag of the user's.
    std::optional<QString> builtInId() const { return optionalText(BuiltInId); }
    void setBuiltInId(const std::optional<QString>& id) { setValue(BuiltInId, optionalValue(id)); }

    // A tag whose tagId is `tagId`, one not marked deleted first; null when
    // none has it.
    static QBProgressTag* withTagId(ModelContext& context, const QUuid& tagId);
};
