#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/WorkOrderBackupFile.h"
#include "Services/Backup/RestoreLists.h"
#include "Services/Backup/RestoreProgress.h"

class ModelContext;

// Puts a work-order file in the place of the stored work orders, templates
// and progress tags. The file's customers are not restored: each stands for
// the stored customer with its first name, last name and e-mail, if any,
// and its work orders link to that one. Stock movements lose their work
// order when the old ones go; each is linked again to the restored work
// order with its old one's serverId, else to the one the file wrote from
// that same work order of this store. Works in the caller's context, which
// saves once or rolls back.
class WorkOrderRestore {
public:
    WorkOrderRestore(ModelContext& context, RestoreProgress::Report progress);

    // The file's lists are read through `lists`, in the order of the restore.
    Result<void> run(const WorkOrderBackupFile& file, const RestoreLists& lists = RestoreLists());

private:
    ModelContext& m_context;
    RestoreProgress::Report m_progress;
};
