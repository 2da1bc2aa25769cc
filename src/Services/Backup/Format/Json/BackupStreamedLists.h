#pragma once

#include "Services/Backup/Format/Json/BackupJsonReader.h"
#include "Services/Backup/Format/Json/BackupOutline.h"
#include "Services/Backup/Format/Json/BackupTextSource.h"

#include <QList>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

// The long lists of an outlined backup file, left in the file until a
// restore reaches them and then read a part at a time: the forms of a part
// (about a megabyte of the text) are made when asked for, used and let go
// of, so however long the file, only a few parts' forms are held at once.
// Helper threads read the parts ahead, in the order the restore will ask
// for them, a bounded number of parts ahead of it; whoever asks for a part
// no helper has taken reads it itself, so nothing waits without helpers.
//
// Members that only need to be valid (one no form declares, or the first of
// a member named twice) are read too and their forms dropped. Once any part
// fails, every later ask fails: a reading in order then names the fault.
class BackupStreamedLists {
public:
    // Makes the forms of one part; `batch` is the list of them.
    using ReadBatch = bool (*)(BackupJsonDocument::PartReader& reader, const BackupTextSource& source,
                               const BackupOutline::Part& part, BackupFault& fault, void*& batch);
    using DropBatch = void (*)(void* batch);

    // The outline must outlive this.
    BackupStreamedLists(BackupTextSource source, const BackupOutline& outline);
    ~BackupStreamedLists();
    BackupStreamedLists(const BackupStreamedLists&) = delete;
    BackupStreamedLists& operator=(const BackupStreamedLists&) = delete;

    // The list at `list` (left empty in its form) holds the elements of
    // the outline's member `member`.
    void defer(const void* list, size_t member, ReadBatch read, DropBatch drop);
    // The member is read only to check it; `read` null reads each element
    // as JSON of any form.
    void check(size_t member, ReadBatch read = nullptr, DropBatch drop = nullptr);

    bool holds(const void* list) const { return m_lists.contains(list); }
    qsizetype count(const void* list) const;
    size_t partCount(const void* list) const;

    // Reads ahead in this order first, the rest after it in the file's.
    // Helpers start with the first call; none start for a file without
    // parts.
    void readAhead(const std::vector<const void*>& order);

    // The forms of part `part` of the list, waited for or read here; false
    // once any part failed. `batch` goes back with release().
    bool take(const void* list, size_t part, void*& batch);
    void release(const void* list, void* batch);

    // Reads every part no one took, waits for the helpers and stops them:
    // whether every part read. Then nothing more can be taken.
    bool finish();

    // Whether a part failed to read.
    bool failed();

    // The fault of the first part that failed where it was read by the
    // thread that asked for it (a reading in order, with no helpers).
    const std::optional<BackupFault>& fault() const { return m_fault; }

    // The records of a list, read whole or left in `lists`.
    template <typename Form>
    static qsizetype countOf(const BackupStreamedLists* lists, const QList<Form>& list)
    {
        return lists && lists->holds(&list) ? lists->count(&list) : list.size();
    }

    // Forms of one kind read in batches: the list's own when it was read
    // whole (`lists` null or not holding it), else part after part.
    template <typename Form, typename Use>
    static bool forEachBatch(BackupStreamedLists* lists, const QList<Form>& list, const Use& use)
    {
        if (!lists || !lists->holds(&list))
            return use(list, qsizetype(0));
        for (size_t part = 0; part < lists->partCount(&list); ++part) {
            void* batch = nullptr;
            if (!lists->take(&list, part, batch))
                return false;
            const auto* forms = static_cast<const QList<Form>*>(batch);
            const bool used = use(*forms, lists->firstIndexOf(&list, part));
            lists->release(&list, batch);
            if (!used)
                return false;
        }
        return true;
    }

private:
    struct List {
        size_t member = 0;
        ReadBatch read = nullptr;
        DropBatch drop = nullptr;
        // Where its first part stands in the reading order.
        size_t firstPlanned = 0;
        bool checkOnly = false;
    };
    enum class State { Unread, Reading, Read, Taken };
    struct Planned {
        const List* list = nullptr;
        const BackupOutline::Part* part = nullptr;
        State state = State::Unread;
        void* batch = nullptr;
    };

    qsizetype firstIndexOf(const void* list, size_t part) const;
    void addList(const void* key, List list);
    void plan(const std::vector<const void*>& order);
    // Reads one planned part, the lock released meanwhile; false when it failed.
    bool readPlanned(std::unique_lock<std::mutex>& lock, size_t at, BackupJsonDocument::PartReader& reader,
                     bool keepFault);
    void advanceBase();
    void help();
    void stopHelpers();

    BackupTextSource m_source;
    const BackupOutline& m_outline;
    std::unordered_map<const void*, List> m_lists;
    // Keys of checked members, which no one takes.
    std::vector<std::unique_ptr<char>> m_checkKeys;
    std::vector<const void*> m_fileOrder;
    std::vector<Planned> m_planned;
    bool m_planMade = false;
    // The first planned part not yet taken or checked: helpers read at most
    // a window of parts from there.
    size_t m_base = 0;
    std::vector<std::thread> m_helpers;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<DropBatch, void*>> m_toDrop;
    bool m_failed = false;
    bool m_stopping = false;
    std::optional<BackupFault> m_fault;
    BackupJsonDocument::PartReader m_ownReader;
};
