#pragma once

#include "Platform/Store/PersistentIdentifier.h"

#include <QSharedData>
#include <QSharedDataPointer>

#include <initializer_list>
#include <iterator>
#include <map>

// A set of record identities held as runs of consecutive store ids of each
// type. A save names the records it wrote or removed, and a restore's save
// names millions, numbered one after another: they take a few runs here
// where a hash set took tens of bytes for each. Copies share the runs until
// one of them changes, so handing a save's set to every context is cheap.
class IdentifierSet {
    using Runs = std::map<qint64, qint64>; // first id -> last id, disjoint and not touching
    using Types = std::map<const EntityDescriptor*, Runs>;

public:
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = PersistentIdentifier;
        using difference_type = std::ptrdiff_t;
        using pointer = const PersistentIdentifier*;
        using reference = PersistentIdentifier;

        const_iterator() = default;
        PersistentIdentifier operator*() const { return {m_type->first, m_id}; }
        const_iterator& operator++();
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const
        {
            return m_type == other.m_type && (m_type == m_typesEnd || m_id == other.m_id);
        }

    private:
        friend class IdentifierSet;
        const_iterator(Types::const_iterator type, Types::const_iterator typesEnd);

        Types::const_iterator m_type;
        Types::const_iterator m_typesEnd;
        Runs::const_iterator m_run;
        qint64 m_id = 0;
    };

    IdentifierSet();
    IdentifierSet(std::initializer_list<PersistentIdentifier> identifiers);

    void insert(const PersistentIdentifier& identifier) { insertRun(*identifier.entity, identifier.id, identifier.id); }
    // Every id from `first` to `last` of the type.
    void insertRun(const EntityDescriptor& entity, qint64 first, qint64 last);
    void remove(const PersistentIdentifier& identifier) { removeRun(*identifier.entity, identifier.id, identifier.id); }
    // Every id from `first` to `last` of the type that is here.
    void removeRun(const EntityDescriptor& entity, qint64 first, qint64 last);
    bool contains(const PersistentIdentifier& identifier) const
    {
        return overlaps(*identifier.entity, identifier.id, identifier.id);
    }
    IdentifierSet& unite(const IdentifierSet& other);
    IdentifierSet& subtract(const IdentifierSet& other);
    void clear();

    qsizetype size() const { return m_data->size; }
    bool isEmpty() const { return m_data->size == 0; }
    // Whether a record of the type is among them.
    bool touches(const EntityDescriptor& entity) const { return m_data->types.contains(&entity); }

    // In order of type, then of id.
    const_iterator begin() const { return {m_data->types.cbegin(), m_data->types.cend()}; }
    const_iterator end() const { return {m_data->types.cend(), m_data->types.cend()}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // `visit(entity, first, last)` for each run, in order.
    template <typename Visit>
    void forEachRun(const Visit& visit) const
    {
        for (const auto& [entity, runs] : m_data->types) {
            for (const auto& [first, last] : runs)
                visit(*entity, first, last);
        }
    }

    bool operator==(const IdentifierSet& other) const
    {
        return m_data == other.m_data || m_data->types == other.m_data->types;
    }

private:
    bool overlaps(const EntityDescriptor& entity, qint64 first, qint64 last) const;

    struct Data : QSharedData {
        Types types;
        qsizetype size = 0;
    };
    QSharedDataPointer<Data> m_data;
};
