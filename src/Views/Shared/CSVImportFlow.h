#pragma once

#include "Views/Shared/CSVImportCheck.h"

#include <functional>
#include <optional>

class QWidget;

// The import check with its sheets, for the screens that import CSV files.
// The screen hands in the text it opened and what to do once the columns
// are understood; the flow keeps the parsed file pending while a sheet is
// up and drops it when the user cancels.
namespace CSVImportFlow {

using Proceed = std::function<void(CSVService::Table table, std::optional<CSVService::ColumnMapping> mapping)>;
using Approved = std::function<void(const QList<CSVRowMap>& rows, const QSet<QString>& categories,
                                    const QSet<QString>& subcategories, const QSet<QString>& types)>;

// Runs the check. Empty: nothing else happens and the screen shows its own
// message. Ready: `proceed` runs at once, without a mapping. NeedsMapping:
// the column-mapping sheet opens over the window, and `proceed` runs with
// its mapping once the user confirms it.
CSVImportCheck::Outcome start(QWidget* window, QStringView text, const QStringList& knownHeaders, Proceed proceed);

// Shows the classification approval sheet over the window; `approved` runs
// with the analysis's rows and the approved keys once the user confirms,
// after the sheet is gone.
void askApproval(QWidget* window, CSVHierarchyAnalysis analysis, Approved approved);

}
