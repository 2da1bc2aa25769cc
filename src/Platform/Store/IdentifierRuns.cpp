#include "Platform/Store/IdentifierRuns.h"

void IdentifierRuns::add(const PersistentIdentifier& identifier)
{
    ++m_size;
    if (!m_runs.empty() && m_runs.back().entity == identifier.entity && m_runs.back().last + 1 == identifier.id) {
        m_runs.back().last = identifier.id;
        return;
    }
    m_runs.push_back({identifier.entity, identifier.id, identifier.id});
}

void IdentifierRuns::clear()
{
    m_runs.clear();
    m_size = 0;
}

void IdentifierRuns::truncate(size_t count)
{
    while (m_size > count) {
        Run& last = m_runs.back();
        const size_t excess = m_size - count;
        const auto length = size_t(last.last - last.first + 1);
        if (length > excess) {
            last.last -= qint64(excess);
            m_size = count;
            return;
        }
        m_size -= length;
        m_runs.pop_back();
    }
}
