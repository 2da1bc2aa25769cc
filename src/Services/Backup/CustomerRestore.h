#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/CustomerBackupFile.h"
#include "Services/Backup/RestoreLists.h"
#include "Services/Backup/RestoreProgress.h"

class ModelContext;

// Puts a customer file in the place of the stored customers. Work orders,
// serialized units and production orders lose their customer when the old
// customers go; each is linked again to the restored customer with its old
// customer's serverId, else with its first name, last name and e-mail.
// Works in the caller's context, which saves once or rolls back.
class CustomerRestore {
public:
    CustomerRestore(ModelContext& context, RestoreProgress::Report progress);

    // The file's lists are read through `lists`, in the order of the restore.
    Result<void> run(const CustomerBackupFile& file, const RestoreLists& lists = RestoreLists());

private:
    ModelContext& m_context;
    RestoreProgress::Report m_progress;
};
