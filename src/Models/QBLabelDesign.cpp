#include "Models/QBLabelDesign.h"

#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"
#include "Platform/Store/ModelContext.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLabelDesign, "com.marrowindgear.quenbridge.QBLabelDesign")

const EntityDescriptor& QBLabelDesign::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBLabelDesign"),
                      [] { return std::unique_ptr<PersistentModel>(new QBLabelDesign(LoadTag{})); })
            .changeTrackingFields(ServerId, true)
            .field(Name, QStringLiteral("name"), FieldKind::Text)
            .link(Template, QStringLiteral("template"), &QBLabelTemplate::entity)
            .optional(ElementsData, QStringLiteral("elementsData"), FieldKind::Bytes)
            .field(IsProductionLabel, QStringLiteral("isProductionLabel"), FieldKind::Flag,
                   FieldDefault::of(false))
            .field(IsDualLabel, QStringLiteral("isDualLabel"), FieldKind::Flag, FieldDefault::of(false))
            .optional(CategoryTag, QStringLiteral("categoryTag"), FieldKind::Text)
            .field(IsFavorite, QStringLiteral("isFavorite"), FieldKind::Flag, FieldDefault::of(false))
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .optional(BuiltInId, QStringLiteral("builtInId"), FieldKind::Text)
            .list(QStringLiteral("printQueueEntries"), &QBPrintQueueEntry::entity,
                  QStringLiteral("labelDesign"), DeleteRule::Nullify)
            .syncable()
            .build();
    return descriptor;
}

QBLabelDesign::QBLabelDesign(const QString& name) : SyncableModel(entity(), Construction::Create)
{
    setName(name);
    setCreatedAt(Clock::now());
    setUpdatedAt(Clock::now());
}

QBLabelTemplate* QBLabelDesign::labelTemplate() const
{
    return link<QBLabelTemplate>(Template);
}

void QBLabelDesign::setLabelTemplate(QBLabelTemplate* size)
{
    setLinkedObject(Template, size);
}

QList<LabelElement> QBLabelDesign::elements() const
{
    return LabelElement::readList(elementsData());
}

void QBLabelDesign::setElements(const QList<LabelElement>& elements)
{
    const std::optional<QByteArray> encoded = LabelElement::writeList(elements);
    if (!encoded) {
        qCWarning(lcLabelDesign) << "Elements of" << name()
                                 << "hold a number JSON cannot carry; the last good elements are kept";
        return;
    }
    setElementsData(encoded);
}

QList<QBPrintQueueEntry*> QBLabelDesign::printQueueEntries() const
{
    return list<QBPrintQueueEntry>(PrintQueueEntries);
}

QBLabelDesign* QBLabelDesign::insertCopy(ModelContext& context) const
{
    auto* copy = context.create<QBLabelDesign>(name() + u" (Copy)");
    copy->setLabelTemplate(labelTemplate());
    copy->setElements(elements());
    copy->setIsProductionLabel(isProductionLabel());
    copy->setIsDualLabel(isDualLabel());
    copy->setCategoryTag(categoryTag());
    return copy;
}
