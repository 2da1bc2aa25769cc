#include "Services/Backup/Format/ProgressTagDTO.h"

#include "Models/QBProgressTag.h"
#include "Services/Backup/Format/BackupSyncFields.h"

ProgressTagDTO ProgressTagDTO::from(const QBProgressTag& tag, const QString& id)
{
    ProgressTagDTO form;
    form.id = id;
    form.tagId = tag.tagId();
    form.name = tag.name();
    form.colorHex = tag.colorHex();
    form.createdAt = tag.createdAt();
    BackupSyncFields::copy(form, tag);
    form.builtInId = tag.builtInId();
    return form;
}

std::unique_ptr<QBProgressTag> ProgressTagDTO::toModel() const
{
    auto tag = std::make_unique<QBProgressTag>(name, colorHex);
    // Work orders and templates name the tag by this, so it must survive.
    tag->setTagId(tagId);
    tag->setCreatedAt(createdAt);
    BackupSyncFields::apply(*this, *tag);
    tag->setBuiltInId(builtInId);
    return tag;
}
