#include "Services/Sync/SyncHold.h"

#include "Services/Sync/Manager/SyncManager.h"

#include <utility>

SyncHold::SyncHold(SyncManager& manager)
    : m_manager(&manager)
    , m_held(true)
{
}

SyncHold::~SyncHold()
{
    release();
}

SyncHold::SyncHold(SyncHold&& other) noexcept
    : m_manager(std::move(other.m_manager))
    , m_held(std::exchange(other.m_held, false))
{
}

SyncHold& SyncHold::operator=(SyncHold&& other) noexcept
{
    if (this != &other) {
        release();
        m_manager = std::move(other.m_manager);
        m_held = std::exchange(other.m_held, false);
    }
    return *this;
}

bool SyncHold::isHeld() const
{
    return m_held && m_manager;
}

bool SyncHold::release(const AtRest& atRest)
{
    const bool held = isHeld();
    m_held = false;
    if (!held)
        return false;
    SyncManager* manager = m_manager.get();
    m_manager.clear();
    return manager->releaseHold(atRest);
}
