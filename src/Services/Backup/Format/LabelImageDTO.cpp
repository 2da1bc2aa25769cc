#include "Services/Backup/Format/LabelImageDTO.h"

#include "Models/QBLabelImage.h"
#include "Services/Backup/Format/BackupStoreKey.h"
#include "Services/Backup/Format/BackupSyncFields.h"

LabelImageDTO LabelImageDTO::from(const QBLabelImage& image, const QString& id)
{
    LabelImageDTO form;
    form.id = id;
    form.name = image.name();
    form.imageData = image.imageData();
    form.createdAt = image.createdAt();
    form.updatedAt = image.updatedAt();
    BackupSyncFields::copy(form, image);
    form.storeIdentifier = backupStoreKey(image);
    return form;
}

std::unique_ptr<QBLabelImage> LabelImageDTO::toModel() const
{
    auto image = std::make_unique<QBLabelImage>(name, imageData);
    image->setCreatedAt(createdAt);
    image->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *image);
    return image;
}
