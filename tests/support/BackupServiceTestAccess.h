#pragma once

#include "Services/Backup/BackupService.h"

// Holds one of the service's flags on for as long as it lives, as a running
// backup or restore would.
class BackupServiceTestAccess {
public:
    enum class Flag { BackingUp, Restoring };

    BackupServiceTestAccess(BackupService& service, Flag flag) : m_service(service), m_flag(flag) { set(true); }
    ~BackupServiceTestAccess() { set(false); }
    BackupServiceTestAccess(const BackupServiceTestAccess&) = delete;
    BackupServiceTestAccess& operator=(const BackupServiceTestAccess&) = delete;

private:
    void set(bool on)
    {
        if (m_flag == Flag::BackingUp)
            m_service.setBackingUp(on);
        else
            m_service.setRestoring(on);
    }

    BackupService& m_service;
    Flag m_flag;
};
