#include "Views/Settings/Labels/LabelPictureCache.h"

#include "Models/QBLabelImage.h"
#include "Platform/PictureDecoder.h"

#include <cmath>

LabelPictureCache::LabelPictureCache(ModelContext& context) : m_context(context) {}

void LabelPictureCache::setImages(const QList<QBLabelImage*>& images)
{
    m_shown = QSet<const QBLabelImage*>(images.cbegin(), images.cend());
    m_entries.clear();
}

LabelPictureCache::Entry& LabelPictureCache::entryFor(const QString& imageId)
{
    if (auto found = m_entries.find(imageId); found != m_entries.end())
        return *found;
    Entry entry;
    const QBLabelImage* image = QBLabelImage::fromIdText(m_context, imageId);
    if (image && m_shown.contains(image))
        entry.decoded = PictureDecoder::decode(image->imageData());
    return *m_entries.insert(imageId, std::move(entry));
}

QPixmap LabelPictureCache::fitted(const std::optional<QString>& imageId, const QSizeF& box, qreal devicePixelRatio)
{
    if (!imageId)
        return {};
    Entry& entry = entryFor(*imageId);
    if (!entry.decoded || entry.decoded->isNull())
        return {};
    const QSizeF pixels = QSizeF(entry.decoded->size()).scaled(box * devicePixelRatio, Qt::KeepAspectRatio);
    const QSize target(int(std::lround(pixels.width())), int(std::lround(pixels.height())));
    if (target.isEmpty())
        return {};
    if (entry.scaled.size() != target || entry.scaled.devicePixelRatio() != devicePixelRatio) {
        entry.scaled = QPixmap::fromImage(
            entry.decoded->scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        entry.scaled.setDevicePixelRatio(devicePixelRatio);
    }
    return entry.scaled;
}
