#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBLabelDesign;
class QBLabelTemplate;

// A label design in a backup file. Its elements travel as the bytes it
// stores, never decoded; `templateId` is its label size's backup id.
struct LabelDesignDTO {
    QString id;
    std::optional<QString> serverId;
    QString name;
    std::optional<QByteArray> elementsData;
    bool isProductionLabel = false;
    bool isDualLabel = false;
    std::optional<QString> categoryTag;
    bool isFavorite = false;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QString> templateId;
    // The identity of the built-in it was seeded as; none in files of earlier versions.
    std::optional<QString> builtInId;

    static LabelDesignDTO from(const QBLabelDesign& design, const QString& id, const std::optional<QString>& templateId);
    // A new design on `size` (may be null), not inserted.
    std::unique_ptr<QBLabelDesign> toModel(QBLabelTemplate* size) const;

    friend bool operator==(const LabelDesignDTO&, const LabelDesignDTO&) = default;

    static const BackupLayout<LabelDesignDTO>& layout()
    {
        static const BackupLayout<LabelDesignDTO> members{
            backupMember<&LabelDesignDTO::id>("id"),
            backupMember<&LabelDesignDTO::serverId>("serverId"),
            backupMember<&LabelDesignDTO::name>("name"),
            backupMember<&LabelDesignDTO::elementsData>("elementsData"),
            backupMember<&LabelDesignDTO::isProductionLabel>("isProductionLabel"),
            backupMember<&LabelDesignDTO::isDualLabel>("isDualLabel"),
            backupMember<&LabelDesignDTO::categoryTag>("categoryTag"),
            backupMember<&LabelDesignDTO::isFavorite>("isFavorite"),
            backupMember<&LabelDesignDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&LabelDesignDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&LabelDesignDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&LabelDesignDTO::syncVersion>("syncVersion"),
            backupMember<&LabelDesignDTO::createdAt>("createdAt"),
            backupMember<&LabelDesignDTO::updatedAt>("updatedAt"),
            backupMember<&LabelDesignDTO::templateId>("templateId"),
            backupMember<&LabelDesignDTO::builtInId>("builtInId"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(LabelDesignDTO, Q_RELOCATABLE_TYPE);
