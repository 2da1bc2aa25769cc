/*
 * Asks for a CSV path and then writes or reads the file, with failures of writing handled here and
 * those of reading handed back to the caller.
 */
#include "Views/Shared/CSVFileExchange.h"

#include "Views/Shared/BackgroundWork.h"

#include <QCoreApplication>

namespace {

const QString kFailureIcon = QStringLiteral("xmark.circle.fill");

}

CSVFileExchange::CSVFileExchange(QWidget* window, FileDialogs& dialogs, ToastManager& toasts,
                                 ErrorReportingService& reports)
    : m_window(window), m_dialogs(dialogs), m_toasts(toasts), m_reports(reports)
{
}

bool CSVFileExchange::saveCSV(const QString& text, const QString& suggestedName)
{
    const auto path = m_dialogs.chooseFileToSave(m_window, QString(), suggestedName, csvFilter());
    // False only means that nothing was saved: a cancelled panel shows no message, while a failed
    // write does.
    if (!path)
        return false;
    const Result<void> written = CSVService::writeCSVFile(*path, text);
    if (written)
        return true;
    const QString reason = written.error().message;
    // The report keeps fixed English wording and adds the path, while the toast is translated and
    // shows only the reason.
    m_reports.report(QStringLiteral("CSV save failed: ") + reason, QStringLiteral("CSVService.saveCSV"),
                     QStringLiteral("error"), {{QStringLiteral("path"), *path}});
    m_toasts.show(QCoreApplication::translate("CSVFileExchange", "CSV save failed: ") + reason, kFailureIcon,
                  ToastStyle::Error);
    return false;
}

Result<std::optional<CSVService::Table>> CSVFileExchange::openCSVTable()
{
    const auto path = m_dialogs.chooseFileToOpen(m_window, QString(), csvFilter());
    // Cancelling is a success with an empty optional, so callers must check for an error first and
    // then for a table.
    if (!path)
        return std::optional<CSVService::Table>();
    Result<CSVService::Table> table = BackgroundWork::compute(
        m_window, QCoreApplication::translate("CSVFileExchange", "Reading the file…"),
        [file = *path](const BackgroundWork::Report& report) { return CSVService::readCSVTable(file, report); });
    if (!table)
        return table.error();
    return std::optional(std::move(table).value());
}

QString CSVFileExchange::csvFilter()
{
    return QCoreApplication::translate("CSVFileExchange", "CSV files") + QStringLiteral(" (*.csv)");
}
