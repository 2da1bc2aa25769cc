#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <unordered_set>

// How far the reading of a backup file's forms has come, for an encoder that
// writes the file on another thread while the store is still being read.
// The reader fills the file's lists in place, one after the other, and says
// when each is whole. It may also show the list it is filling form by form:
// the forms before `ready` are finished and stay where they are until the
// reader says they move. The encoder touches a list once it is whole, the
// finished forms of the list being shown, and anything else of the file
// once the reading is over. Lists are named by their address.
class BackupFormFeed {
public:
    // The reader's side.
    void show(const void* list, const void* forms, qsizetype ready);
    // The list shown is about to grow past its room: waits until the encoder
    // holds none of its forms and keeps it from taking any until the next show().
    void beforeMove(const void* list);
    void complete(const void* list);
    // The reading is over: every member may be read, or, when it failed,
    // none will ever be.
    void finish(bool read);

    // The encoder's side.
    enum class Member { Whole, Shown, Abandoned };
    // Waits until the member is whole (or the reading is over), is the list
    // being shown, or the reading failed.
    Member waitForMember(const void* member);
    struct Forms {
        // The finished forms of a list being shown, held until the next call or release().
        const void* forms = nullptr;
        qsizetype ready = 0;
        // The list is whole: read it itself.
        bool whole = false;
        bool abandoned = false;
    };
    // Waits until the list has more than `taken` finished forms, is whole,
    // or the reading failed.
    Forms waitForForms(const void* list, qsizetype taken);
    void release();

private:
    bool isWhole(const void* list) const { return m_finished || m_whole.count(list) != 0; }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::unordered_set<const void*> m_whole;
    const void* m_shown = nullptr;
    const void* m_shownForms = nullptr;
    qsizetype m_shownReady = 0;
    bool m_moving = false;
    bool m_held = false;
    bool m_finished = false;
    bool m_failed = false;
};
