#pragma once

#include "Platform/Store/FieldKind.h"
#include "Platform/Store/Value.h"

#include <QtGlobal>

#include <compare>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <vector>

class EntityDescriptor;

// The C++ types field values are held in, one per field kind.
template <typename T>
concept FieldSlotType = std::same_as<T, QString> || std::same_as<T, qint64> || std::same_as<T, double>
    || std::same_as<T, bool> || std::same_as<T, QDateTime> || std::same_as<T, QByteArray> || std::same_as<T, QUuid>
    || std::same_as<T, Decimal>;

// Where each field of a record type sits in its records' storage block.
// Every field gets a slot of its own C++ type (text as QString, flags as
// bool, ...), so a loaded record costs one allocation and about the size of
// its values, not one tagged variant per field.
struct FieldLayout {
    std::vector<FieldKind> kinds;
    std::vector<quint32> offsets;
    // Fields whose slot type is copied and freed by its own code; the other
    // slots are plain bytes.
    std::vector<int> managedFields;
    size_t bitWords = 0;
    size_t size = 0;

    static FieldLayout of(const EntityDescriptor& entity);
};

// The field values of one record. Absent values are a bit, not a slot
// state, and a large byte field can be left unloaded until it is read.
class FieldStorage {
public:
    explicit FieldStorage(const EntityDescriptor& entity);
    // A copy is always asked for by name: records never share or copy
    // their values by accident.
    explicit FieldStorage(const FieldStorage& other);
    ~FieldStorage();
    FieldStorage& operator=(const FieldStorage&) = delete;

    Value get(int field) const;
    // The value must fit the field's kind.
    void set(int field, const Value& value);
    // Writes a present value straight into its slot; T must be the slot type.
    template <typename T>
    void put(int field, T value)
    {
        Q_ASSERT(isSlotType<T>(m_layout->kinds[size_t(field)]));
        *reinterpret_cast<T*>(m_data + offset(field)) = std::move(value);
        putBit(0, field, false);
        putBit(1, field, false);
    }
    void putAbsent(int field) { set(field, Value()); }
    bool equals(int field, const Value& value) const;
    // Orders two records' values of one field as compareStored() does,
    // without copying them out; both fields must be loaded.
    std::partial_ordering compare(int field, const FieldStorage& other) const;
    bool isAbsent(int field) const { return testBit(0, field); }
    int fieldCount() const { return int(m_layout->kinds.size()); }
    FieldKind kind(int field) const { return m_layout->kinds[size_t(field)]; }

    // A field not read from the store yet holds nothing until it is loaded.
    bool isLoaded(int field) const { return !testBit(1, field); }
    void setUnloaded(int field);

    // Whether the field's values are held as T.
    template <typename T>
    bool holds(int field) const
    {
        return isSlotType<T>(kind(field));
    }

    // The slot of a present value; null when absent or of another type.
    template <typename T>
    const T* slot(int field) const
    {
        if (isAbsent(field) || !isSlotType<T>(m_layout->kinds[size_t(field)]))
            return nullptr;
        return reinterpret_cast<const T*>(m_data + offset(field));
    }

private:
    template <typename T>
    static constexpr bool isSlotType(FieldKind kind)
    {
        if constexpr (std::is_same_v<T, QString>)
            return kind == FieldKind::Text;
        else if constexpr (std::is_same_v<T, qint64>)
            return kind == FieldKind::Integer || kind == FieldKind::Link;
        else if constexpr (std::is_same_v<T, double>)
            return kind == FieldKind::Real;
        else if constexpr (std::is_same_v<T, bool>)
            return kind == FieldKind::Flag;
        else if constexpr (std::is_same_v<T, QDateTime>)
            return kind == FieldKind::Time;
        else if constexpr (std::is_same_v<T, QByteArray>)
            return kind == FieldKind::Bytes;
        else if constexpr (std::is_same_v<T, QUuid>)
            return kind == FieldKind::Uuid;
        else
            return kind == FieldKind::Decimal;
    }

    size_t offset(int field) const { return m_layout->offsets[size_t(field)]; }
    quint64* bits(size_t set) const
    {
        return reinterpret_cast<quint64*>(m_data) + set * m_layout->bitWords;
    }
    bool testBit(size_t set, int field) const
    {
        return (bits(set)[size_t(field) / 64] >> (size_t(field) % 64)) & 1U;
    }
    void putBit(size_t set, int field, bool on)
    {
        quint64& word = bits(set)[size_t(field) / 64];
        const quint64 mask = quint64(1) << (size_t(field) % 64);
        word = on ? (word | mask) : (word & ~mask);
    }

    const FieldLayout* m_layout;
    std::byte* m_data;
};
