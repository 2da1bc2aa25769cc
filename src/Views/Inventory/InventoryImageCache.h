#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>

#include <optional>

// Item pictures decoded once and shared by every row and panel that shows the
// same bytes. Keyed by the whole byte content; holds at most 200 pictures and,
// when full, drops 50 at once in the map's own order (no recency is kept), so
// eviction runs once per 50 new pictures. Main thread only.
class InventoryImageCache {
public:
    static constexpr int kMaxEntries = 200;
    static constexpr int kEvictedAtOnce = 50;

    static InventoryImageCache& shared();

    // The decoded picture, decoding and keeping it on a miss; none when the
    // bytes are no picture (then nothing is kept).
    std::optional<QImage> image(const QByteArray& bytes);
    // The picture when it is decoded already; never decodes.
    std::optional<QImage> cached(const QByteArray& bytes) const;
    int count() const { return int(m_cache.size()); }
    void evictIfNeeded();

private:
    QHash<QByteArray, QImage> m_cache;
};
