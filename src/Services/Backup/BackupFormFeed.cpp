#include "Services/Backup/BackupFormFeed.h"

void BackupFormFeed::show(const void* list, const void* forms, qsizetype ready)
{
    {
        const std::lock_guard lock(m_mutex);
        m_shown = list;
        m_shownForms = forms;
        m_shownReady = ready;
        m_moving = false;
    }
    m_changed.notify_all();
}

void BackupFormFeed::beforeMove(const void* list)
{
    std::unique_lock lock(m_mutex);
    if (m_shown != list)
        return;
    m_moving = true;
    m_changed.wait(lock, [this] { return !m_held; });
}

void BackupFormFeed::complete(const void* list)
{
    {
        const std::lock_guard lock(m_mutex);
        m_whole.insert(list);
        if (m_shown == list) {
            m_shown = nullptr;
            m_moving = false;
        }
    }
    m_changed.notify_all();
}

void BackupFormFeed::finish(bool read)
{
    {
        const std::lock_guard lock(m_mutex);
        m_finished = true;
        m_failed = !read;
        m_shown = nullptr;
        m_moving = false;
    }
    m_changed.notify_all();
}

BackupFormFeed::Member BackupFormFeed::waitForMember(const void* member)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return isWhole(member) || m_shown == member; });
    if (m_failed)
        return Member::Abandoned;
    return isWhole(member) ? Member::Whole : Member::Shown;
}

BackupFormFeed::Forms BackupFormFeed::waitForForms(const void* list, qsizetype taken)
{
    std::unique_lock lock(m_mutex);
    m_held = false;
    m_changed.notify_all();
    m_changed.wait(lock,
                   [&] { return isWhole(list) || (m_shown == list && !m_moving && m_shownReady > taken); });
    if (m_failed)
        return {nullptr, 0, false, true};
    if (isWhole(list))
        return {nullptr, 0, true, false};
    m_held = true;
    return {m_shownForms, m_shownReady, false, false};
}

void BackupFormFeed::release()
{
    {
        const std::lock_guard lock(m_mutex);
        m_held = false;
    }
    m_changed.notify_all();
}
