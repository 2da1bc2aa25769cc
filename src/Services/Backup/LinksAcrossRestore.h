#pragma once

#include "Platform/Result.h"
#include "Platform/Store/ModelContext.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <utility>

// Links that a restore's removal of one record type clears for good: records
// of other types pointing at a removed record lose the link. They are noted
// before the removal, each by a key of the record it pointed at (its
// serverId, a name), read from the stored values without loading a record;
// once the restore has made the new records, each noted record is linked to
// the new record with the same key, where there is one.
template <typename Key>
class LinksAcrossRestore {
public:
    // The key of every stored record of `Target`, by store id, read from the
    // values of `keyFields` by `keyOf(rows, row)`; given `only`, of the
    // records with those ids alone.
    template <typename Target, typename KeyOf>
    static Result<QHash<qint64, Key>> keysOf(ModelContext& context, QList<int> keyFields, KeyOf keyOf,
                                             const QSet<qint64>* only = nullptr)
    {
        QHash<qint64, Key> keys;
        const auto keep = [&](const ValueRows& rows, qsizetype row) {
            if (!only || only->contains(rows.id(row)))
                keys.insert(rows.id(row), keyOf(rows, row));
        };
        if (auto read = context.streamValues<Target>({}, std::move(keyFields), keep); !read)
            return read.error();
        return keys;
    }

    // The link of every record of `Source` that has one through
    // `linkField`, read once: a restore that wants the keys of the linked
    // records alone learns which they are from it before noting the links.
    struct StoredLinks {
        const EntityDescriptor* source = nullptr;
        int linkField = 0;
        ValueRows rows;
    };

    template <typename Source>
    static Result<StoredLinks> readLinks(ModelContext& context, int linkField)
    {
        const auto linking = FetchDescriptor<Source>::where({FieldCondition::notEqual(linkField, Value())});
        Result<ValueRows> rows = context.fetchValues<Source>(linking, {linkField});
        if (!rows)
            return rows.error();
        return StoredLinks{&Source::entity(), linkField, std::move(rows.value())};
    }

    // Adds the store id of every record the links name to `into`.
    static void addTargets(const StoredLinks& links, QSet<qint64>& into)
    {
        for (qsizetype row = 0; row < links.rows.size(); ++row)
            into.insert(links.rows.template get<qint64>(row, 0));
    }

    // The records whose link points at one of `targets`.
    static LinksAcrossRestore note(const StoredLinks& links, const QHash<qint64, Key>& targets)
    {
        LinksAcrossRestore noted(*links.source, links.linkField);
        for (qsizetype row = 0; row < links.rows.size(); ++row) {
            const auto target = targets.constFind(links.rows.template get<qint64>(row, 0));
            if (target != targets.cend())
                noted.m_links.append({links.rows.id(row), *target});
        }
        return noted;
    }

    // The records of `Source` whose `linkField` points at one of `targets`.
    template <typename Source>
    static Result<LinksAcrossRestore> note(ModelContext& context, int linkField, const QHash<qint64, Key>& targets)
    {
        Result<StoredLinks> links = readLinks<Source>(context, linkField);
        if (!links)
            return links.error();
        return note(links.value(), targets);
    }

    bool isEmpty() const { return m_links.isEmpty(); }

    // Hands `visit` the old target's key of each noted record.
    template <typename Visit>
    void forEachKey(Visit visit) const
    {
        for (const auto& noted : m_links)
            visit(noted.second);
    }

    // Clears the link of each noted record, loading it.
    void clear(ModelContext& context) const
    {
        loadInOnePass(context);
        for (const auto& noted : m_links) {
            if (PersistentModel* record = context.object(*m_source, noted.first))
                record->setLinkedObject(m_linkField, nullptr);
        }
    }

    // Links each noted record to `newTarget(key)` of its old target's key;
    // one it gives null for stays without the link.
    template <typename NewTarget>
    void relink(ModelContext& context, NewTarget newTarget) const
    {
        loadInOnePass(context);
        for (const auto& [recordId, key] : m_links) {
            PersistentModel* target = newTarget(key);
            PersistentModel* record = target ? context.object(*m_source, recordId) : nullptr;
            if (record)
                record->setLinkedObject(m_linkField, target);
        }
    }

private:
    // Records read one at a time cost a statement each: when the noted ones
    // are half of their table or more, one pass over it loads them for less.
    // Only a speed-up: after a failed read, each is loaded on its own.
    void loadInOnePass(ModelContext& context) const
    {
        if (m_links.size() < kFewestToLoadInOnePass)
            return;
        const Result<int> stored = context.countObjects(*m_source, {});
        if (stored && m_links.size() * 2 >= stored.value())
            (void)context.fetchObjects(*m_source, {});
    }
    static constexpr qsizetype kFewestToLoadInOnePass = 1000;

    LinksAcrossRestore(const EntityDescriptor& source, int linkField)
        : m_source(&source)
        , m_linkField(linkField)
    {
    }

    const EntityDescriptor* m_source;
    int m_linkField;
    QList<std::pair<qint64, Key>> m_links;
};
