#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBLabelImage;

// A picture for label image elements in a backup file; its bytes are
// required. Designs do not link to it: their image elements name it by the
// text `storeIdentifier` keeps, the image's identifier in the store that
// wrote the file, so a full restore can point them at the new image.
struct LabelImageDTO {
    QString id;
    std::optional<QString> serverId;
    QString name;
    QByteArray imageData;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> storeIdentifier;

    // `storeIdentifier` is absent for an image not yet in a store.
    static LabelImageDTO from(const QBLabelImage& image, const QString& id);
    // A new image, not inserted: it gets an identifier of its own when it is.
    std::unique_ptr<QBLabelImage> toModel() const;

    friend bool operator==(const LabelImageDTO&, const LabelImageDTO&) = default;

    static const BackupLayout<LabelImageDTO>& layout()
    {
        static const BackupLayout<LabelImageDTO> members{
            backupMember<&LabelImageDTO::id>("id"),
            backupMember<&LabelImageDTO::serverId>("serverId"),
            backupMember<&LabelImageDTO::name>("name"),
            backupMember<&LabelImageDTO::imageData>("imageData"),
            backupMember<&LabelImageDTO::createdAt>("createdAt"),
            backupMember<&LabelImageDTO::updatedAt>("updatedAt"),
            backupMember<&LabelImageDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&LabelImageDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&LabelImageDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&LabelImageDTO::syncVersion>("syncVersion"),
            backupMember<&LabelImageDTO::storeIdentifier>("storeIdentifier"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(LabelImageDTO, Q_RELOCATABLE_TYPE);
