#pragma once

#include "Platform/Store/PersistentIdentifier.h"

#include <vector>

// Identities of records in the order they were added, held as runs of
// consecutive store ids of one type: the rows a bulk save writes or removes
// are numbered one after another, so a million of them take a few runs
// instead of a million entries.
class IdentifierRuns {
public:
    void add(const PersistentIdentifier& identifier);
    // How many identities were added.
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    void clear();
    // Drops the identities added after the first `count`.
    void truncate(size_t count);

    // `visit(identifier)` for each identity, in the order added.
    template <typename Visit>
    void forEach(const Visit& visit) const
    {
        for (const Run& run : m_runs) {
            for (qint64 id = run.first; id <= run.last; ++id)
                visit(PersistentIdentifier{run.entity, id});
        }
    }

    // `visit(entity, first, last)` for each run of consecutive ids, in the order added.
    template <typename Visit>
    void forEachRun(const Visit& visit) const
    {
        for (const Run& run : m_runs)
            visit(*run.entity, run.first, run.last);
    }

private:
    struct Run {
        const EntityDescriptor* entity = nullptr;
        qint64 first = 0;
        qint64 last = 0;
    };
    std::vector<Run> m_runs;
    size_t m_size = 0;
};
