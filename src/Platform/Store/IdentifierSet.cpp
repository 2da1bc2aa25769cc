#include "Platform/Store/IdentifierSet.h"

#include <algorithm>
#include <utility>

IdentifierSet::const_iterator::const_iterator(Types::const_iterator type, Types::const_iterator typesEnd)
    : m_type(type), m_typesEnd(typesEnd)
{
    // A type is kept only while it has a run.
    if (m_type != m_typesEnd) {
        m_run = m_type->second.cbegin();
        m_id = m_run->first;
    }
}

IdentifierSet::const_iterator& IdentifierSet::const_iterator::operator++()
{
    if (m_id < m_run->second) {
        ++m_id;
        return *this;
    }
    if (++m_run == m_type->second.cend()) {
        if (++m_type == m_typesEnd)
            return *this;
        m_run = m_type->second.cbegin();
    }
    m_id = m_run->first;
    return *this;
}

IdentifierSet::IdentifierSet() : m_data(new Data) {}

IdentifierSet::IdentifierSet(std::initializer_list<PersistentIdentifier> identifiers) : IdentifierSet()
{
    for (const PersistentIdentifier& identifier : identifiers)
        insert(identifier);
}

void IdentifierSet::insertRun(const EntityDescriptor& entity, qint64 first, qint64 last)
{
    Runs& runs = m_data->types[&entity];
    // The runs it overlaps or touches become one.
    auto it = runs.upper_bound(first);
    if (it != runs.begin() && std::prev(it)->second >= first - 1)
        --it;
    qint64 joinedFirst = first;
    qint64 joinedLast = last;
    qsizetype held = 0;
    while (it != runs.end() && it->first <= last + 1) {
        joinedFirst = std::min(joinedFirst, it->first);
        joinedLast = std::max(joinedLast, it->second);
        held += qsizetype(it->second - it->first + 1);
        it = runs.erase(it);
    }
    runs.emplace_hint(it, joinedFirst, joinedLast);
    m_data->size += qsizetype(joinedLast - joinedFirst + 1) - held;
}

void IdentifierSet::removeRun(const EntityDescriptor& entity, qint64 first, qint64 last)
{
    // A set shared with copies stays shared where nothing goes.
    if (!overlaps(entity, first, last))
        return;
    const auto type = m_data->types.find(&entity);
    Runs& runs = type->second;
    auto it = runs.upper_bound(first);
    if (it != runs.begin() && std::prev(it)->second >= first)
        --it;
    while (it != runs.end() && it->first <= last) {
        const auto [runFirst, runLast] = *it;
        it = runs.erase(it);
        m_data->size -= qsizetype(std::min(runLast, last) - std::max(runFirst, first) + 1);
        if (runFirst < first)
            runs.emplace_hint(it, runFirst, first - 1);
        if (runLast > last)
            it = runs.emplace_hint(it, last + 1, runLast);
    }
    if (runs.empty())
        m_data->types.erase(type);
}

bool IdentifierSet::overlaps(const EntityDescriptor& entity, qint64 first, qint64 last) const
{
    const auto type = m_data->types.find(&entity);
    if (type == m_data->types.cend())
        return false;
    // Of the runs that start by `last`, the latest reaches furthest.
    const auto after = type->second.upper_bound(last);
    return after != type->second.cbegin() && std::prev(after)->second >= first;
}

IdentifierSet& IdentifierSet::unite(const IdentifierSet& other)
{
    if (isEmpty()) {
        m_data = other.m_data;
        return *this;
    }
    if (m_data == other.m_data)
        return *this;
    other.forEachRun([this](const EntityDescriptor& entity, qint64 first, qint64 last) { insertRun(entity, first, last); });
    return *this;
}

IdentifierSet& IdentifierSet::subtract(const IdentifierSet& other)
{
    if (m_data == other.m_data) {
        clear();
        return *this;
    }
    other.forEachRun([this](const EntityDescriptor& entity, qint64 first, qint64 last) { removeRun(entity, first, last); });
    return *this;
}

void IdentifierSet::clear()
{
    if (!isEmpty())
        m_data = new Data;
}
