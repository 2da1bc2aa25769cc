#include "Services/Backup/Format/LabelDesignDTO.h"

#include "Models/QBLabelDesign.h"
#include "Services/Backup/Format/BackupSyncFields.h"

LabelDesignDTO LabelDesignDTO::from(const QBLabelDesign& design, const QString& id,
                                    const std::optional<QString>& templateId)
{
    LabelDesignDTO form;
    form.id = id;
    form.name = design.name();
    form.elementsData = design.elementsData();
    form.isProductionLabel = design.isProductionLabel();
    form.isDualLabel = design.isDualLabel();
    form.categoryTag = design.categoryTag();
    form.isFavorite = design.isFavorite();
    BackupSyncFields::copy(form, design);
    form.createdAt = design.createdAt();
    form.updatedAt = design.updatedAt();
    form.templateId = templateId;
    form.builtInId = design.builtInId();
    return form;
}

std::unique_ptr<QBLabelDesign> LabelDesignDTO::toModel(QBLabelTemplate* size) const
{
    auto design = std::make_unique<QBLabelDesign>(name);
    design->setElementsData(elementsData);
    design->setIsProductionLabel(isProductionLabel);
    design->setIsDualLabel(isDualLabel);
    design->setCategoryTag(categoryTag);
    design->setIsFavorite(isFavorite);
    BackupSyncFields::apply(*this, *design);
    design->setCreatedAt(createdAt);
    design->setUpdatedAt(updatedAt);
    design->setLabelTemplate(size);
    design->setBuiltInId(builtInId);
    return design;
}
