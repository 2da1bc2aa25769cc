#pragma once

#include "Platform/FlatHashMap.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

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

// A restore's records by the backup id of the form each was made from, as
// `Value` (a record, or the store id of a row written at once); a later form
// with the same id takes the entry over. Ids are compared as exact texts. A
// million movements look up their item here: the ids the writer made are
// held as their bits, which spares hashing and comparing their texts; any
// other id is held as its text.
template <typename Value>
class RestoreIndex {
public:
    void reserve(qsizetype size) { m_byUuid.reserve(size); }

    void insert(const QString& id, Value value)
    {
        if (const std::optional<RestoreMapUuidKey> key = RestoreMapUuidKey::of(id))
            m_byUuid.insert(*key, value);
        else
            m_byText.insert(id, value);
    }

    // Value() when no form had this id.
    Value value(const QString& id) const
    {
        if (const std::optional<RestoreMapUuidKey> key = RestoreMapUuidKey::of(id))
            return valueOr(m_byUuid.find(*key));
        return m_byText.value(id, Value());
    }

    // The value of each form's id, in the forms' order, as value() finds
    // them. A million forms naming a hundred thousand records would wait for
    // memory at nearly every lookup; each entry is asked for a few forms
    // ahead instead.
    template <typename Forms, typename IdOf>
    std::vector<Value> valuesOf(const Forms& forms, const IdOf& idOf) const
    {
        constexpr size_t kLookAhead = 16;
        std::vector<std::optional<RestoreMapUuidKey>> keys;
        keys.reserve(size_t(forms.size()));
        for (const auto& form : forms) {
            const std::optional<QString>& id = std::invoke(idOf, form);
            keys.push_back(id ? RestoreMapUuidKey::of(*id) : std::nullopt);
        }
        std::vector<Value> found(keys.size(), Value());
        for (size_t at = 0; at < keys.size(); ++at) {
            if (at + kLookAhead < keys.size() && keys[at + kLookAhead])
                m_byUuid.prefetch(*keys[at + kLookAhead]);
            if (keys[at])
                found[at] = valueOr(m_byUuid.find(*keys[at]));
            else if (const std::optional<QString>& id = std::invoke(idOf, forms[qsizetype(at)]))
                found[at] = m_byText.value(*id, Value());
        }
        return found;
    }

    bool contains(const QString& id) const
    {
        if (const std::optional<RestoreMapUuidKey> key = RestoreMapUuidKey::of(id))
            return m_byUuid.find(*key) != nullptr;
        return m_byText.contains(id);
    }

    // The value of every id, in no particular order.
    QList<Value> values() const
    {
        QList<Value> all = m_byText.values();
        all.reserve(all.size() + m_byUuid.size());
        m_byUuid.forEach([&all](const RestoreMapUuidKey&, Value value) { all.append(value); });
        return all;
    }

private:
    static Value valueOr(const Value* found) { return found ? *found : Value(); }

    FlatHashMap<RestoreMapUuidKey, Value> m_byUuid;
    QHash<QString, Value> m_byText;
};

// A restore's records by backup id.
template <typename T>
using RestoreMap = RestoreIndex<T*>;
// The store ids of rows a restore wrote at once, by backup id; 0 for none.
using RestoreIds = RestoreIndex<qint64>;

// The record a link field names: none when the field is absent or names no
// entry.
template <typename T>
T* restoreMapLookUp(const RestoreMap<T>& map, const std::optional<QString>& id)
{
    return id ? map.value(*id) : nullptr;
}

// The store id a link field names: 0 when the field is absent or names no
// entry.
inline qint64 restoreIdLookUp(const RestoreIds& map, const std::optional<QString>& id)
{
    return id ? map.value(*id) : 0;
}
