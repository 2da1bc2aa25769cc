#pragma once

#include "Platform/Result.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/LinksAcrossRestore.h"
#include "Services/Backup/StoredRecordIndex.h"

#include <QSet>
#include <QString>

#include <optional>

// What a restore that removes every record of a type and makes them again
// from its file notes of a removed record that records of other types
// pointed at, to point them at the record made again: its serverId, the key
// a record keeps from one backup to the next once the shop syncs, and its
// key in this store, which a file this store wrote carries as the form's
// `storeIdentifier`, for a shop that never synced.
struct RemovedRecordKey {
    std::optional<QString> serverId;
    QString storeKey;

    // The records of `Source` whose `linkField` points at a record of
    // `Target`, each with that record's keys, read without loading a record.
    template <typename Target, typename Source>
    static Result<LinksAcrossRestore<RemovedRecordKey>> noteLinks(ModelContext& context, int linkField)
    {
        using Links = LinksAcrossRestore<RemovedRecordKey>;
        Result<typename Links::StoredLinks> links = Links::template readLinks<Source>(context, linkField);
        if (!links)
            return links.error();
        QSet<qint64> linked;
        Links::addTargets(links.value(), linked);
        const ModelContainer& container = context.container();
        const auto keys = Links::template keysOf<Target>(
            context, {Target::ServerId},
            [&container](const ValueRows& rows, qsizetype row) {
                return RemovedRecordKey{
                    rows.isAbsent(row, 0) ? std::nullopt : std::optional<QString>(rows.get<QString>(row, 0)),
                    container.recordKey({&Target::entity(), rows.id(row)})};
            },
            &linked);
        if (!keys)
            return keys.error();
        return Links::note(links.value(), keys.value());
    }
};

// The records a restore made from its file, found by a removed record's
// keys: the one with its serverId, else the one whose form carried its
// store key. Of several, a live one comes before one marked deleted.
template <typename T>
class RestoredByRemovedKey {
public:
    void add(T* record, const std::optional<QString>& formStoreKey)
    {
        if (const std::optional<QString> serverId = record->serverId())
            m_byServerId.add(*serverId, record);
        if (formStoreKey)
            m_byStoreKey.add(*formStoreKey, record);
    }

    T* find(const RemovedRecordKey& removed) const
    {
        T* sameServerRecord = removed.serverId ? m_byServerId.find(*removed.serverId) : nullptr;
        return sameServerRecord ? sameServerRecord : m_byStoreKey.find(removed.storeKey);
    }

private:
    StoredRecordIndex<T> m_byServerId;
    StoredRecordIndex<T> m_byStoreKey;
};
