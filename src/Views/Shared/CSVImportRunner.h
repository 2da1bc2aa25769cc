#pragma once

#include "Platform/Result.h"
#include "Services/CSVService.h"

#include <functional>

class ModelContainer;
class ModelContext;
class QWidget;

// Runs one CSV import in a working context of its own on the container, so
// none of its records ever sits in the main context (whose autosave may run
// while the progress dialog lets events through). The import saves once;
// the saved records reach the main context's lists at once. The context is
// dropped when the import ends, with everything it loaded or, on failure,
// inserted.
//
// An import that lasts over half a second shows a window-modal progress
// dialog with the given label until it ends.
namespace CSVImportRunner {

using Work = std::function<Result<int>(ModelContext& context, const CSVService::Progress& progress)>;

constexpr int kDialogDelayMs = 500;

Result<int> run(QWidget* window, ModelContainer& container, const QString& label, const Work& work);

}
