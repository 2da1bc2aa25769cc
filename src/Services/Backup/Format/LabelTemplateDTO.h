#pragma once

#include "Platform/Decimal.h"
#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBLabelTemplate;

// A label size in a backup file; its inches travel as exact decimals.
struct LabelTemplateDTO {
    QString id;
    std::optional<QString> serverId;
    QString name;
    Decimal widthInches;
    Decimal heightInches;
    bool isBuiltIn = false;
    bool isFavorite = false;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    QDateTime createdAt;
    QDateTime updatedAt;
    // The identity of the built-in it was seeded as; none in files of earlier versions.
    std::optional<QString> builtInId;

    static LabelTemplateDTO from(const QBLabelTemplate& size, const QString& id);
    // A new label size, not inserted.
    std::unique_ptr<QBLabelTemplate> toModel() const;

    friend bool operator==(const LabelTemplateDTO&, const LabelTemplateDTO&) = default;

    static const BackupLayout<LabelTemplateDTO>& layout()
    {
        static const BackupLayout<LabelTemplateDTO> members{
            backupMember<&LabelTemplateDTO::id>("id"),
            backupMember<&LabelTemplateDTO::serverId>("serverId"),
            backupMember<&LabelTemplateDTO::name>("name"),
            backupMember<&LabelTemplateDTO::widthInches>("widthInches"),
            backupMember<&LabelTemplateDTO::heightInches>("heightInches"),
            backupMember<&LabelTemplateDTO::isBuiltIn>("isBuiltIn"),
            backupMember<&LabelTemplateDTO::isFavorite>("isFavorite"),
            backupMember<&LabelTemplateDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&LabelTemplateDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&LabelTemplateDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&LabelTemplateDTO::syncVersion>("syncVersion"),
            backupMember<&LabelTemplateDTO::createdAt>("createdAt"),
            backupMember<&LabelTemplateDTO::updatedAt>("updatedAt"),
            backupMember<&LabelTemplateDTO::builtInId>("builtInId"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(LabelTemplateDTO, Q_RELOCATABLE_TYPE);
