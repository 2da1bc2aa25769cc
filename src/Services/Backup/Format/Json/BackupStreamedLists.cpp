#include "Services/Backup/Format/Json/BackupStreamedLists.h"

#include <algorithm>

namespace {

// Parts read ahead of the restore: a part's forms take a few times its
// megabyte of text, and more parts ahead gained nothing once the helpers
// kept up.
constexpr size_t kStreamedPartsAhead = 16;

bool readAnyBackupElements(BackupJsonDocument::PartReader& reader, const BackupTextSource& source,
                           const BackupOutline::Part& part, BackupFault& fault, void*& batch)
{
    batch = nullptr;
    return BackupJsonDocument::readPart(
        reader, source, part, fault, [](BackupValueReader& element, void*, qsizetype) { return element.skip(); },
        nullptr);
}

}

BackupStreamedLists::BackupStreamedLists(BackupTextSource source, const BackupOutline& outline)
    : m_source(std::move(source))
    , m_outline(outline)
{
}

BackupStreamedLists::~BackupStreamedLists()
{
    stopHelpers();
    for (Planned& planned : m_planned) {
        if (planned.batch)
            planned.list->drop(planned.batch);
    }
    for (const auto& [drop, batch] : m_toDrop)
        drop(batch);
}

void BackupStreamedLists::defer(const void* list, size_t member, ReadBatch read, DropBatch drop)
{
    // A member named twice is read from its last value; the first must
    // still be one a reading in order accepts.
    if (const auto earlier = m_lists.find(list); earlier != m_lists.end()) {
        const List replaced = earlier->second;
        m_lists.erase(earlier);
        std::erase(m_fileOrder, list);
        check(replaced.member, replaced.read, replaced.drop);
    }
    addList(list, {member, read, drop, 0, false});
}

void BackupStreamedLists::check(size_t member, ReadBatch read, DropBatch drop)
{
    m_checkKeys.push_back(std::make_unique<char>());
    addList(m_checkKeys.back().get(), {member, read ? read : &readAnyBackupElements, drop, 0, true});
}

void BackupStreamedLists::addList(const void* key, List list)
{
    m_lists.emplace(key, list);
    m_fileOrder.push_back(key);
}

qsizetype BackupStreamedLists::count(const void* list) const
{
    return m_outline.members()[m_lists.at(list).member].elements;
}

size_t BackupStreamedLists::partCount(const void* list) const
{
    return m_outline.members()[m_lists.at(list).member].parts.size();
}

qsizetype BackupStreamedLists::firstIndexOf(const void* list, size_t part) const
{
    return m_outline.members()[m_lists.at(list).member].parts[part].firstIndex;
}

void BackupStreamedLists::plan(const std::vector<const void*>& order)
{
    if (m_planMade)
        return;
    m_planMade = true;
    std::vector<const void*> keys;
    for (const void* list : order) {
        if (m_lists.contains(list) && std::find(keys.begin(), keys.end(), list) == keys.end())
            keys.push_back(list);
    }
    for (const void* list : m_fileOrder) {
        if (std::find(keys.begin(), keys.end(), list) == keys.end())
            keys.push_back(list);
    }
    for (const void* key : keys) {
        List& list = m_lists.at(key);
        list.firstPlanned = m_planned.size();
        for (const BackupOutline::Part& part : m_outline.members()[list.member].parts)
            m_planned.push_back({&list, &part, State::Unread, nullptr});
    }
}

void BackupStreamedLists::readAhead(const std::vector<const void*>& order)
{
    const std::lock_guard lock(m_mutex);
    plan(order);
    if (!m_helpers.empty() || m_planned.empty() || m_stopping)
        return;
    const int helpers = BackupJsonDocument::partHelperCount();
    try {
        for (int started = 0; started < helpers; ++started)
            m_helpers.emplace_back([this] { help(); });
    } catch (const std::system_error&) {
        // Fewer helpers only means more reading where the parts are asked for.
    }
}

bool BackupStreamedLists::readPlanned(std::unique_lock<std::mutex>& lock, size_t at,
                                      BackupJsonDocument::PartReader& reader, bool keepFault)
{
    Planned& planned = m_planned[at];
    planned.state = State::Reading;
    lock.unlock();
    BackupFault fault;
    void* batch = nullptr;
    const bool read = planned.list->read(reader, m_source, *planned.part, fault, batch);
    lock.lock();
    if (!read) {
        m_failed = true;
        if (keepFault && !m_fault)
            m_fault = fault;
        if (batch)
            m_toDrop.emplace_back(planned.list->drop, batch);
    } else if (planned.list->checkOnly) {
        if (batch)
            m_toDrop.emplace_back(planned.list->drop, batch);
        planned.state = State::Taken;
        advanceBase();
    } else {
        planned.batch = batch;
        planned.state = State::Read;
    }
    m_changed.notify_all();
    return read;
}

void BackupStreamedLists::advanceBase()
{
    while (m_base < m_planned.size() && m_planned[m_base].state == State::Taken)
        ++m_base;
}

bool BackupStreamedLists::take(const void* list, size_t part, void*& batch)
{
    std::unique_lock lock(m_mutex);
    plan({});
    const size_t at = m_lists.at(list).firstPlanned + part;
    for (;;) {
        if (m_failed || m_stopping)
            return false;
        Planned& planned = m_planned[at];
        switch (planned.state) {
        case State::Read:
            batch = std::exchange(planned.batch, nullptr);
            planned.state = State::Taken;
            advanceBase();
            m_changed.notify_all();
            return true;
        case State::Unread:
            if (!readPlanned(lock, at, m_ownReader, true))
                return false;
            break;
        case State::Reading:
            m_changed.wait(lock);
            break;
        case State::Taken:
            return false;
        }
    }
}

void BackupStreamedLists::release(const void* list, void* batch)
{
    const DropBatch drop = m_lists.at(list).drop;
    std::unique_lock lock(m_mutex);
    // Letting go of a part's forms is left to a helper when one is there.
    if (!m_helpers.empty() && !m_stopping) {
        m_toDrop.emplace_back(drop, batch);
        m_changed.notify_one();
        return;
    }
    lock.unlock();
    drop(batch);
}

void BackupStreamedLists::help()
{
    BackupJsonDocument::PartReader reader;
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (!m_toDrop.empty()) {
            std::vector<std::pair<DropBatch, void*>> dropping = std::exchange(m_toDrop, {});
            lock.unlock();
            for (const auto& [drop, batch] : dropping)
                drop(batch);
            lock.lock();
            continue;
        }
        if (m_stopping)
            return;
        if (!m_failed) {
            const size_t end = std::min(m_planned.size(), m_base + kStreamedPartsAhead);
            size_t at = m_base;
            while (at < end && m_planned[at].state != State::Unread)
                ++at;
            if (at < end) {
                readPlanned(lock, at, reader, false);
                continue;
            }
        }
        m_changed.wait(lock);
    }
}

bool BackupStreamedLists::finish()
{
    std::unique_lock lock(m_mutex);
    plan({});
    for (size_t at = 0; at < m_planned.size() && !m_failed && !m_stopping;) {
        Planned& planned = m_planned[at];
        switch (planned.state) {
        case State::Unread:
            readPlanned(lock, at, m_ownReader, true);
            break;
        case State::Reading:
            m_changed.wait(lock);
            break;
        case State::Read:
            m_toDrop.emplace_back(planned.list->drop, std::exchange(planned.batch, nullptr));
            planned.state = State::Taken;
            ++at;
            break;
        case State::Taken:
            ++at;
            break;
        }
    }
    const bool whole = !m_failed && !m_stopping;
    lock.unlock();
    stopHelpers();
    return whole;
}

bool BackupStreamedLists::failed()
{
    const std::lock_guard lock(m_mutex);
    return m_failed;
}

void BackupStreamedLists::stopHelpers()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread& helper : m_helpers)
        helper.join();
    m_helpers.clear();
    const std::lock_guard lock(m_mutex);
    for (const auto& [drop, batch] : std::exchange(m_toDrop, {}))
        drop(batch);
}
