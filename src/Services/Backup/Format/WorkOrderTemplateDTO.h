/*
 * Carries a work-order template between the model and a backup file as a plain value. from() fills
 * it under an id chosen by the caller, layout() ties each field to its name in the file, and
 * toModel() makes a new model that the caller owns.
 */
#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

// Declared only, to keep the model out of this header. Code that destroys what toModel() returns
// needs the full class, since unique_ptr deletes through it.
class QBWorkOrderTemplate;

// A work-order template in a backup file. Its checklist, custom fields and
// default tags travel as the bytes it stores, never decoded.
struct WorkOrderTemplateDTO {
    // The id that a work order's templateId names within the same file; it is not a key of the
    // store.
    QString id;
    std::optional<QString> serverId;
    QString name;
    std::optional<QString> templateDescription;
    std::optional<QString> defaultTitle;
    std::optional<QString> defaultDescription;
    std::optional<QString> defaultNotes;
    std::optional<QString> headerText;
    std::optional<QByteArray> checklistItemsData;
    std::optional<QByteArray> customFieldsData;
    std::optional<QByteArray> defaultTagIdsData;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;

    static WorkOrderTemplateDTO from(const QBWorkOrderTemplate& source, const QString& id);
    // A new template, not inserted.
    std::unique_ptr<QBWorkOrderTemplate> toModel() const;

    // Byte fields are compared as they are, so two templates whose checklists mean the same but
    // are written differently count as different.
    friend bool operator==(const WorkOrderTemplateDTO&, const WorkOrderTemplateDTO&) = default;

    static const BackupLayout<WorkOrderTemplateDTO>& layout()
    {
        // Built once, on the first call. A field added to the struct has to be entered here by
        // hand, or the table does not know it.
        static const BackupLayout<WorkOrderTemplateDTO> members{
            backupMember<&WorkOrderTemplateDTO::id>("id"),
            backupMember<&WorkOrderTemplateDTO::serverId>("serverId"),
            backupMember<&WorkOrderTemplateDTO::name>("name"),
            backupMember<&WorkOrderTemplateDTO::templateDescription>("templateDescription"),
            backupMember<&WorkOrderTemplateDTO::defaultTitle>("defaultTitle"),
            backupMember<&WorkOrderTemplateDTO::defaultDescription>("defaultDescription"),
            backupMember<&WorkOrderTemplateDTO::defaultNotes>("defaultNotes"),
            backupMember<&WorkOrderTemplateDTO::headerText>("headerText"),
            backupMember<&WorkOrderTemplateDTO::checklistItemsData>("checklistItemsData"),
            backupMember<&WorkOrderTemplateDTO::customFieldsData>("customFieldsData"),
            backupMember<&WorkOrderTemplateDTO::defaultTagIdsData>("defaultTagIdsData"),
            backupMember<&WorkOrderTemplateDTO::createdAt>("createdAt"),
            backupMember<&WorkOrderTemplateDTO::updatedAt>("updatedAt"),
            backupMember<&WorkOrderTemplateDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&WorkOrderTemplateDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&WorkOrderTemplateDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&WorkOrderTemplateDTO::syncVersion>("syncVersion"),
        };
        return members;
    }
};

// Allows QList to relocate forms byte by byte, so no member may keep a pointer into its own form.
Q_DECLARE_TYPEINFO(WorkOrderTemplateDTO, Q_RELOCATABLE_TYPE);
