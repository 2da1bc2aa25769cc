#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/BOMBackupFile.h"
#include "Services/Backup/RestoreLists.h"
#include "Services/Backup/RestoreProgress.h"

class ModelContext;

// Puts a bill-of-materials file in the place of every bill and BOM line.
// The file's items are not restored: each names the stored item with
// exactly its SKU, and a bill or line whose item's SKU matches none comes
// back without that item. The file's categories are not read. Works in the
// context given, inside its write transaction; the caller saves once or
// rolls back.
class BOMRestore {
public:
    BOMRestore(ModelContext& context, RestoreProgress::Report progress);

    // The file's lists are read through `lists`, in the order of the restore.
    Result<void> run(const BOMBackupFile& file, const RestoreLists& lists = RestoreLists());

private:
    ModelContext& m_context;
    RestoreProgress::Report m_progress;
};
