#include "Models/QBPrinterAssignment.h"

#include "Models/QBLabelTemplate.h"
#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBPrinterAssignment::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBPrinterAssignment"),
                      [] { return std::unique_ptr<PersistentModel>(new QBPrinterAssignment(LoadTag{})); })
            .changeTrackingFields(ServerId, true)
            .field(PrinterName, QStringLiteral("printerName"), FieldKind::Text)
            .link(Template, QStringLiteral("template"), &QBLabelTemplate::entity)
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .syncable()
            .build();
    return descriptor;
}

QBPrinterAssignment::QBPrinterAssignment(const QString& printerName, QBLabelTemplate* size)
    : SyncableModel(entity(), Construction::Create)
{
    setPrinterName(printerName);
    setLabelTemplate(size);
    setCreatedAt(Clock::now());
    setUpdatedAt(Clock::now());
}

QBLabelTemplate* QBPrinterAssignment::labelTemplate() const
{
    return link<QBLabelTemplate>(Template);
}

void QBPrinterAssignment::setLabelTemplate(QBLabelTemplate* size)
{
    setLinkedObject(Template, size);
}
