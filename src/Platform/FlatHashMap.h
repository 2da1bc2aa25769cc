#pragma once

#include <QHashFunctions>
#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <type_traits>
#include <vector>

// A hash map of small, trivially copyable keys and values, kept in one array
// and probed in place. A lookup among a hundred thousand entries then costs
// about one cache miss, where QHash's spans cost two: a million lookups in a
// row, as a restore's movements make, spend much of their time in misses.
// Keys are hashed with qHash() and Qt's process-wide seed, so keys read from
// a file cannot be chosen to collide.
template <typename Key, typename Value>
class FlatHashMap {
    static_assert(std::is_trivially_copyable_v<Key> && std::is_trivially_copyable_v<Value>);

public:
    FlatHashMap() = default;

    void reserve(qsizetype count)
    {
        if (count * 2 > qsizetype(m_slots.size()))
            rehash(std::bit_ceil(size_t(count) * 2));
    }

    // Null when the key has no entry.
    const Value* find(const Key& key) const
    {
        if (m_slots.empty())
            return nullptr;
        for (size_t at = slotOf(key);; at = (at + 1) & m_mask) {
            const Slot& slot = m_slots[at];
            if (!slot.used)
                return nullptr;
            if (slot.key == key)
                return &slot.value;
        }
    }

    // Asks for the key's slot from memory ahead of a find(), so that the
    // misses of many lookups overlap instead of following one another.
    void prefetch(const Key& key) const
    {
        if (!m_slots.empty())
            __builtin_prefetch(&m_slots[slotOf(key)]);
    }

    // A later value for a key takes the entry over. Answers the value as
    // held, until the next insert.
    const Value& insert(const Key& key, const Value& value)
    {
        if ((m_size + 1) * 2 > qsizetype(m_slots.size()))
            rehash(std::max<size_t>(16, m_slots.size() * 2));
        return place(key, value);
    }

    qsizetype size() const { return m_size; }

    template <typename Visit>
    void forEach(const Visit& visit) const
    {
        for (const Slot& slot : m_slots) {
            if (slot.used)
                visit(slot.key, slot.value);
        }
    }

private:
    struct Slot {
        Key key{};
        Value value{};
        bool used = false;
    };

    size_t slotOf(const Key& key) const { return qHash(key, QHashSeed::globalSeed()) & m_mask; }

    const Value& place(const Key& key, const Value& value)
    {
        size_t at = slotOf(key);
        while (m_slots[at].used && !(m_slots[at].key == key))
            at = (at + 1) & m_mask;
        if (!m_slots[at].used)
            ++m_size;
        m_slots[at] = Slot{key, value, true};
        return m_slots[at].value;
    }

    void rehash(size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(m_slots);
        m_mask = capacity - 1;
        m_size = 0;
        for (const Slot& slot : old) {
            if (slot.used)
                place(slot.key, slot.value);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    qsizetype m_size = 0;
};
