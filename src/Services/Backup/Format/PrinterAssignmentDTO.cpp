#include "Services/Backup/Format/PrinterAssignmentDTO.h"

#include "Models/QBPrinterAssignment.h"
#include "Services/Backup/Format/BackupSyncFields.h"

PrinterAssignmentDTO PrinterAssignmentDTO::from(const QBPrinterAssignment& assignment, const QString& id,
                                                const std::optional<QString>& templateId)
{
    PrinterAssignmentDTO form;
    form.id = id;
    form.printerName = assignment.printerName();
    form.createdAt = assignment.createdAt();
    form.updatedAt = assignment.updatedAt();
    BackupSyncFields::copy(form, assignment);
    form.templateId = templateId;
    return form;
}

std::unique_ptr<QBPrinterAssignment> PrinterAssignmentDTO::toModel(QBLabelTemplate* size) const
{
    auto assignment = std::make_unique<QBPrinterAssignment>(printerName, size);
    assignment->setCreatedAt(createdAt);
    assignment->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *assignment);
    return assignment;
}
