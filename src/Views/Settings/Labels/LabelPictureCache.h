#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QSizeF>
#include <QString>

#include <optional>

class ModelContext;
class QBLabelImage;

// The pictures of image elements as the designer's canvas draws them. An
// element names its picture by QBLabelImage::idText(); only images that are
// not deleted are shown. Each picture is decoded once and kept scaled to the
// size it was last drawn at, so a redraw during a drag costs no decoding or
// scaling.
class LabelPictureCache {
public:
    explicit LabelPictureCache(ModelContext& context);

    // The images elements may show; forgets every picture decoded so far.
    void setImages(const QList<QBLabelImage*>& images);

    // The picture scaled to fit `box` (points) with its proportions kept, at
    // the device's pixel ratio; a null pixmap when the element names no shown
    // image or the bytes are no picture.
    QPixmap fitted(const std::optional<QString>& imageId, const QSizeF& box, qreal devicePixelRatio);

private:
    struct Entry {
        std::optional<QImage> decoded;
        QPixmap scaled;
    };

    Entry& entryFor(const QString& imageId);

    ModelContext& m_context;
    QSet<const QBLabelImage*> m_shown;
    QHash<QString, Entry> m_entries;
};
