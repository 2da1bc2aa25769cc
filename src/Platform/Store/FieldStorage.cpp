#include "Platform/Store/FieldStorage.h"

#include "Platform/Store/EntityDescriptor.h"
#include "Platform/Store/FieldCondition.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <new>
#include <type_traits>

namespace {

template <typename T>
struct Tag {
    using Type = T;
};

// Calls `visit` with the slot type of a field kind.
template <typename Visit>
decltype(auto) withSlotType(FieldKind kind, Visit&& visit)
{
    switch (kind) {
    case FieldKind::Text:
        return visit(Tag<QString>{});
    case FieldKind::Integer:
    case FieldKind::Link:
        return visit(Tag<qint64>{});
    case FieldKind::Real:
        return visit(Tag<double>{});
    case FieldKind::Flag:
        return visit(Tag<bool>{});
    case FieldKind::Time:
        return visit(Tag<QDateTime>{});
    case FieldKind::Bytes:
        return visit(Tag<QByteArray>{});
    case FieldKind::Uuid:
        return visit(Tag<QUuid>{});
    case FieldKind::Decimal:
        break;
    }
    return visit(Tag<Decimal>{});
}

constexpr size_t kBitSets = 2;

}

FieldLayout FieldLayout::of(const EntityDescriptor& entity)
{
    FieldLayout layout;
    layout.bitWords = size_t(entity.fieldCount() + 63) / 64;
    layout.offsets.resize(size_t(entity.fieldCount()));
    for (const FieldDescriptor& field : entity.fields()) {
        withSlotType(field.kind, [&](auto tag) {
            using T = typename decltype(tag)::Type;
            if constexpr (!std::is_trivially_copyable_v<T>)
                layout.managedFields.push_back(int(layout.kinds.size()));
        });
        layout.kinds.push_back(field.kind);
    }
    // Slots go in order of falling alignment, so none is padded: a record
    // type with flags between its numbers would otherwise spend a word on each.
    std::vector<int> order(layout.kinds.size());
    std::iota(order.begin(), order.end(), 0);
    const auto alignmentOf = [&](int field) {
        return withSlotType(layout.kinds[size_t(field)], [](auto tag) {
            return alignof(typename decltype(tag)::Type);
        });
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return alignmentOf(a) > alignmentOf(b); });
    size_t at = kBitSets * layout.bitWords * sizeof(quint64);
    for (int field : order) {
        withSlotType(layout.kinds[size_t(field)], [&](auto tag) {
            using T = typename decltype(tag)::Type;
            static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
            at = (at + alignof(T) - 1) / alignof(T) * alignof(T);
            layout.offsets[size_t(field)] = quint32(at);
            at += sizeof(T);
        });
    }
    layout.size = at;
    return layout;
}

FieldStorage::FieldStorage(const EntityDescriptor& entity)
    : m_layout(&entity.layout()),
      m_data(static_cast<std::byte*>(::operator new(m_layout->size)))
{
    // Every record read from the store starts here. The plain slots (whole
    // numbers, reals, flags, UUIDs, decimals) are zero bytes by default;
    // the others are constructed.
    std::memset(m_data, 0, m_layout->size);
    for (int i : m_layout->managedFields) {
        withSlotType(kind(i), [&](auto tag) {
            using T = typename decltype(tag)::Type;
            new (m_data + offset(i)) T();
        });
    }
    // Every field absent.
    quint64* absent = bits(0);
    for (size_t word = 0; word < m_layout->bitWords; ++word) {
        const size_t fieldsInWord = std::min<size_t>(64, size_t(fieldCount()) - word * 64);
        absent[word] = fieldsInWord == 64 ? ~quint64(0) : (quint64(1) << fieldsInWord) - 1;
    }
}

FieldStorage::FieldStorage(const FieldStorage& other)
    : m_layout(other.m_layout),
      m_data(static_cast<std::byte*>(::operator new(m_layout->size)))
{
    // The bits and the plain slots are copied as bytes; the others are then
    // constructed over their bytes, as copies of their own.
    std::memcpy(m_data, other.m_data, m_layout->size);
    for (int i : m_layout->managedFields) {
        withSlotType(kind(i), [&](auto tag) {
            using T = typename decltype(tag)::Type;
            new (m_data + offset(i)) T(*reinterpret_cast<const T*>(other.m_data + offset(i)));
        });
    }
}

FieldStorage::~FieldStorage()
{
    for (int i : m_layout->managedFields) {
        withSlotType(kind(i), [&](auto tag) {
            using T = typename decltype(tag)::Type;
            reinterpret_cast<T*>(m_data + offset(i))->~T();
        });
    }
    ::operator delete(m_data);
}

Value FieldStorage::get(int field) const
{
    if (isAbsent(field))
        return {};
    return withSlotType(kind(field), [&](auto tag) -> Value {
        using T = typename decltype(tag)::Type;
        return *reinterpret_cast<const T*>(m_data + offset(field));
    });
}

void FieldStorage::set(int field, const Value& value)
{
    putBit(1, field, false);
    withSlotType(kind(field), [&](auto tag) {
        using T = typename decltype(tag)::Type;
        T& held = *reinterpret_cast<T*>(m_data + offset(field));
        if (const T* given = std::get_if<T>(&value)) {
            held = *given;
            putBit(0, field, false);
        } else {
            held = T();
            putBit(0, field, true);
        }
    });
}

bool FieldStorage::equals(int field, const Value& value) const
{
    if (!isLoaded(field))
        return false;
    if (isAbsent(field))
        return ::isAbsent(value);
    return withSlotType(kind(field), [&](auto tag) {
        using T = typename decltype(tag)::Type;
        const T* given = std::get_if<T>(&value);
        return given && *given == *reinterpret_cast<const T*>(m_data + offset(field));
    });
}

void FieldStorage::setUnloaded(int field)
{
    set(field, Value());
    putBit(1, field, true);
}

std::partial_ordering FieldStorage::compare(int field, const FieldStorage& other) const
{
    const bool absent = isAbsent(field);
    if (absent || other.isAbsent(field))
        return other.isAbsent(field) <=> absent;
    if (const auto* text = slot<QString>(field))
        return compareText(*text, *other.slot<QString>(field));
    if (const auto* integer = slot<qint64>(field))
        return *integer <=> *other.slot<qint64>(field);
    if (const auto* time = slot<QDateTime>(field))
        return time->toMSecsSinceEpoch() <=> other.slot<QDateTime>(field)->toMSecsSinceEpoch();
    return compareStored(get(field), other.get(field));
}
