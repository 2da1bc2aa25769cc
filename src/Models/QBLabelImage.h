#pragma once

#include "Models/SyncableModel.h"

// An image placed by image elements of label designs. Designs do not link
// to it: an element names it by idText(), which stays valid for the life of
// the store since store ids are never reused. The text carries the store's
// identifier, so a design brought over from another store (a backup, a
// sync) never shows a local picture that merely has the same number.
class QBLabelImage : public SyncableModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        Name,
        ImageData,
        CreatedAt,
        UpdatedAt,
    };

    static const EntityDescriptor& entity();
    QBLabelImage(const QString& name, const QByteArray& imageData);
    explicit QBLabelImage(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    // The image named by an element's imageId ("<store UUID>/QBLabelImage/42");
    // null when the text names no stored image of this store, or an image
    // removed for good.
    static QBLabelImage* fromIdText(ModelContext& context, QStringView idText);

    // Empty until the image is inserted into a context.
    QString idText() const;

    QString name() const { return text(Name); }
    void setName(const QString& name) { setValue(Name, name); }
    // The bytes exactly as given, of any length.
    QByteArray imageData() const { return bytes(ImageData).value_or(QByteArray()); }
    void setImageData(const QByteArray& data) { setValue(ImageData, data); }
};
