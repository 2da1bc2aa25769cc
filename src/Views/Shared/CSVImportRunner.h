#pragma once

#include "Platform/Result.h"
#include "Services/CSV/CSVService.h"

#include <functional>

class ModelContainer;
class ModelContext;
class QWidget;

// Runs one CSV import through ContextWork: a working context of its own,
// saved once (in parts inside one transaction), so none of its records ever
// sits in the main context, whose autosave waits while the import's save is
// open and the progress dialog lets events through. The saved records reach
// the main context's lists once it commits.
//
// An import that lasts over half a second shows a window-modal progress
// dialog with the given label until it ends.
namespace CSVImportRunner {

using Work = std::function<Result<int>(ModelContext& context, const CSVService::Progress& progress)>;

Result<int> run(QWidget* window, ModelContainer& container, const QString& label, const Work& work);

}
