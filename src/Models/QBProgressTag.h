#pragma once

#include "Models/SyncableModel.h"

#include <QColor>
#include <QUuid>

#include <memory>
#include <vector>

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
    };

    static const EntityDescriptor& entity();
    QBProgressTag(const QString& name, const QString& colorHex);
    explicit QBProgressTag(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    // The five built-in tags, new and not inserted, each with its own tagId.
    static std::vector<std::unique_ptr<QBProgressTag>> defaultTags();

    QUuid tagId() const { return uuid(TagId); }
    void setTagId(const QUuid& id) { setValue(TagId, id); }
    QString name() const { return text(Name); }
    void setName(const QString& name) { setValue(Name, name); }
    // Red-green-blue hex digits; a leading "#" is tolerated.
    QString colorHex() const { return text(ColorHex); }
    void setColorHex(const QString& hex) { setValue(ColorHex, hex); }
    QColor color() const;
};
