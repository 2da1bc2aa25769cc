#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/Json/BackupLayout.h"
#include "Services/Backup/Format/Json/BackupStreamedLists.h"

#include <QList>

#include <vector>

class WorkTurns;

// The lists of a backup file as a restore reads them: each either read
// whole with the file, or left in the file and read a part at a time
// (BackupStreamedLists), so that a restore holds a few parts' forms however
// long the file. Between parts, where it holds nothing of them, the restore
// offers the thread waiting for it a turn (WorkTurns).
class RestoreLists {
public:
    // Every list read whole, no turns offered.
    RestoreLists() = default;
    RestoreLists(BackupStreamedLists* streamed, WorkTurns* turns)
        : m_streamed(streamed)
        , m_turns(turns)
    {
    }

    template <typename Form>
    qsizetype count(const QList<Form>& list) const
    {
        return BackupStreamedLists::countOf(m_streamed, list);
    }

    // The records of every list of the file.
    template <BackupForm File>
    qint64 records(const File& file) const
    {
        return backupRecordCount(file, m_streamed);
    }

    // `use(forms, first)` for each batch of the list in order, `first` the
    // index of the batch's first form in the whole list; stops at the first
    // error `use` returns, and fails with unreadable() when a part of the
    // file cannot be read.
    template <typename Form, typename Use>
    Result<void> forEachBatch(const QList<Form>& list, const Use& use) const
    {
        Result<void> used;
        const bool read = BackupStreamedLists::forEachBatch(
            m_streamed, list, [&](const QList<Form>& forms, qsizetype first) {
                offerTurn();
                used = use(forms, first);
                return used.ok();
            });
        if (!used)
            return used;
        return read ? Result<void>() : unreadable();
    }

    // `use(form, index)` for each form of the list in order.
    template <typename Form, typename Use>
    Result<void> forEach(const QList<Form>& list, const Use& use) const
    {
        return forEachBatch(list, [&use](const QList<Form>& forms, qsizetype first) {
            for (qsizetype at = 0; at < forms.size(); ++at)
                use(forms.at(at), first + at);
            return Result<void>();
        });
    }

    // The parts of the lists left in the file are read ahead in this order,
    // the restore's own.
    void readAhead(const std::vector<const void*>& order) const;
    // Whether the whole file reads, the lists no step took included.
    bool finish() const;

    // A part of the file could not be read: a reading in order names why.
    static Error unreadable();

private:
    void offerTurn() const;

    BackupStreamedLists* m_streamed = nullptr;
    WorkTurns* m_turns = nullptr;
};
