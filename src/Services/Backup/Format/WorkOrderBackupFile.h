/*
 * Gathers the record lists of a work-order backup into one value next to its metadata. layout()
 * names the five members for the file, and modelCounts() derives the record counts from the lists
 * at the time of the call, so it has to be called after the lists are filled.
 */
#pragma once

#include "Services/Backup/Format/BackupMetadata.h"
#include "Services/Backup/Format/CustomerDTO.h"
#include "Services/Backup/Format/ProgressTagDTO.h"
#include "Services/Backup/Format/WorkOrderDTO.h"
#include "Services/Backup/Format/WorkOrderTemplateDTO.h"
#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QList>
#include <QMap>
#include <QString>

// A work-order backup: the work orders with the customers, templates and
// progress tags they name.
struct WorkOrderBackupFile {
    BackupMetadata metadata;
    QList<CustomerDTO> customers;
    QList<WorkOrderTemplateDTO> workOrderTemplates;
    QList<ProgressTagDTO> progressTags;
    QList<WorkOrderDTO> workOrders;

    // What the writer puts into metadata.modelCounts: the records of each
    // counted array under its member name.
    QMap<QString, qint64> modelCounts() const
    {
        // An empty list still gets an entry: 2 customers and 5 work orders alone give customers 2,
        // workOrderTemplates 0, progressTags 0 and workOrders 5.
        QMap<QString, qint64> counts{
            {QStringLiteral("customers"), customers.size()},
            {QStringLiteral("workOrderTemplates"), workOrderTemplates.size()},
            {QStringLiteral("progressTags"), progressTags.size()},
            {QStringLiteral("workOrders"), workOrders.size()},
        };
        return counts;
    }

    friend bool operator==(const WorkOrderBackupFile&, const WorkOrderBackupFile&) = default;

    static const BackupLayout<WorkOrderBackupFile>& layout()
    {
        // The four list names are spelled again in modelCounts(), so a renamed list has to change
        // in both places.
        static const BackupLayout<WorkOrderBackupFile> members{
            backupMember<&WorkOrderBackupFile::metadata>("metadata"),
            backupMember<&WorkOrderBackupFile::customers>("customers"),
            backupMember<&WorkOrderBackupFile::workOrderTemplates>("workOrderTemplates"),
            backupMember<&WorkOrderBackupFile::progressTags>("progressTags"),
            backupMember<&WorkOrderBackupFile::workOrders>("workOrders"),
        };
        return members;
    }
};
