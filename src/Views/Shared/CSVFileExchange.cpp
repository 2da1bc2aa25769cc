#include "Views/Shared/CSVFileExchange.h"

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
    if (!path)
        return false;
    const Result<void> written = CSVService::writeCSVFile(*path, text);
    if (written)
        return true;
    const QString reason = written.error().message;
    m_reports.report(QStringLiteral("CSV save failed: ") + reason, QStringLiteral("CSVService.saveCSV"),
                     QStringLiteral("error"), {{QStringLiteral("path"), *path}});
    m_toasts.show(QCoreApplication::translate("CSVFileExchange", "CSV save failed: ") + reason, kFailureIcon,
                  ToastStyle::Error);
    return false;
}

std::optional<CSVService::Table> CSVFileExchange::openCSVTable()
{
    const auto path = m_dialogs.chooseFileToOpen(m_window, QString(), csvFilter());
    if (!path)
        return std::nullopt;
    Result<CSVService::Table> table = CSVService::readCSVTable(*path);
    if (!table) {
        m_toasts.show(QCoreApplication::translate("CSVFileExchange", "Could not read the file."), kFailureIcon,
                      ToastStyle::Error);
        return std::nullopt;
    }
    return std::move(table).value();
}

QString CSVFileExchange::csvFilter()
{
    return QCoreApplication::translate("CSVFileExchange", "CSV files") + QStringLiteral(" (*.csv)");
}
