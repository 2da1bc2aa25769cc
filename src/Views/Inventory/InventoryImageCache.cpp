/*
 * Turns picture bytes into decoded images through one process-wide map: image() asks cached()
 * first and reaches the decoder only on a miss.
 */
#include "Views/Inventory/InventoryImageCache.h"

#include "Platform/PictureDecoder.h"

InventoryImageCache& InventoryImageCache::shared()
{
    static InventoryImageCache cache;
    return cache;
}

std::optional<QImage> InventoryImageCache::image(const QByteArray& bytes)
{
    if (std::optional<QImage> found = cached(bytes))
        return found;
    std::optional<QImage> decoded = PictureDecoder::decode(bytes);
    if (!decoded)
        return std::nullopt;
    // Room is made before the insert: at 200 entries 50 go, leaving 150, and the new picture makes
    // 151, so kMaxEntries is not exceeded.
    evictIfNeeded();
    m_cache.insert(bytes, *decoded);
    return decoded;
}

std::optional<QImage> InventoryImageCache::cached(const QByteArray& bytes) const
{
    const auto found = m_cache.constFind(bytes);
    if (found == m_cache.cend())
        return std::nullopt;
    return *found;
}

void InventoryImageCache::evictIfNeeded()
{
    if (m_cache.size() < kMaxEntries)
        return;
    auto it = m_cache.begin();
    for (int i = 0; i < kEvictedAtOnce && it != m_cache.end(); ++i)
        it = m_cache.erase(it);
}
