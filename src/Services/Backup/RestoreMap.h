#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// A backup id in the text form the writer gives every id, an upper-case
// hyphenated UUID, held as its 128 bits. That text and the bits stand for
// each other one to one, so comparing the bits compares the texts.
struct RestoreMapUuidKey {
    quint64 high = 0;
    quint64 low = 0;

    // None for any other text: lower-case digits, braces, blanks, another
    // length, no UUID at all.
    static std::optional<RestoreMapUuidKey> of(QStringView id);

    friend bool operator==(const RestoreMapUuidKey&, const RestoreMapUuidKey&) = default;
};

inline size_t qHash(const RestoreMapUuidKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.high, key.low);
}

// A restore's records by the backup id of the form each was made from; a
// later form with the same id takes the entry over. Ids are compared as
// exact texts. A million movements look up their item here: the ids the
// writer made are held as their bits, which spares hashing and comparing
// their texts; any other id is held as its text.
template <typename T>
class RestoreMap {
public:
    void reserve(qsizetype size) { m_byUuid.reserve(size); }

    void insert(const QString& id, T* record)
    {
        if (const std::optional<RestoreMapUuidKey> key = RestoreMapUuidKey::of(id))
            m_byUuid.insert(*key, record);
        else
            m_byText.insert(id, record);
    }

    // Null when no form had this id.
    T* value(const QString& id) const
    {
        if (const std::optional<RestoreMapUuidKey> key = RestoreMapUuidKey::of(id))
            return m_byUuid.value(*key, nullptr);
        return m_byText.value(id, nullptr);
    }

    bool contains(const QString& id) const
    {
        if (const std::optional<RestoreMapUuidKey> key = RestoreMapUuidKey::of(id))
            return m_byUuid.contains(*key);
        return m_byText.contains(id);
    }

    // The record of every id, in no particular order.
    QList<T*> values() const { return m_byUuid.values() + m_byText.values(); }

private:
    QHash<RestoreMapUuidKey, T*> m_byUuid;
    QHash<QString, T*> m_byText;
};

// The record a link field names: none when the field is absent or names no
// entry.
template <typename T>
T* restoreMapLookUp(const RestoreMap<T>& map, const std::optional<QString>& id)
{
    return id ? map.value(*id) : nullptr;
}
