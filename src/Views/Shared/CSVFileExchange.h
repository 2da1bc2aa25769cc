#pragma once

#include "Services/CSV/CSVService.h"
#include "Services/ErrorReportingService.h"
#include "Views/Shared/FileDialogs.h"
#include "Views/Shared/ToastManager.h"

#include <QString>

#include <optional>

class QWidget;

// The save and open panels of every CSV export and import, limited to CSV
// files. A failed write is reported and told ("CSV save failed: " and the
// reason). An opened file comes back parsed, header row first, read off the
// main thread with its progress shown; one that cannot be read, is not
// UTF-8 or has a quote that never closes is an error saying so, for the
// screen to tell as it tells its import's failures.
class CSVFileExchange {
public:
    explicit CSVFileExchange(QWidget* window, FileDialogs& dialogs = FileDialogs::shared(),
                             ToastManager& toasts = ToastManager::shared(),
                             ErrorReportingService& reports = ErrorReportingService::shared());

    // True when the text was written where the user chose.
    bool saveCSV(const QString& text, const QString& suggestedName);
    // None when the panel was cancelled.
    Result<std::optional<CSVService::Table>> openCSVTable();

    static QString csvFilter();

private:
    QWidget* m_window;
    FileDialogs& m_dialogs;
    ToastManager& m_toasts;
    ErrorReportingService& m_reports;
};
