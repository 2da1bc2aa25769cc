/*
 * Holds the state behind the print server screen and turns user actions into calls on the shared
 * print server service. Plain actions change a member and then emit the matching signal, so a
 * listener reading the model in its slot sees the new state. Network requests run as detached
 * coroutines in the tasks struct, which report back through setTesting and finishTestPrint. The
 * state marking a request as running is set before its coroutine starts, because the coroutine may
 * finish before the call returns.
 */
#include "Views/Settings/Printing/PrintServerSettingsModel.h"

#include "Platform/UserInput.h"
#include "Services/Printing/PrintServerService.h"
#include "Views/Settings/Printing/PrinterTestPage.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

// The requests of the screen; each writes back only while the screen lives.
struct PrintServerSettingsTasks {
    // The arguments are taken by value because the coroutine outlives the call that started it.
    // The model is sure to exist up to the first suspension; after co_await the QPointer may have
    // turned null.
    static QCoro::Task<> testConnection(QPointer<PrintServerSettingsModel> model, QString host, qint64 port)
    {
        const bool reached = co_await model->m_service.testConnection(host, port);
        if (model)
            model->setTesting(false, reached);
    }

    static QCoro::Task<> sendTestPage(QPointer<PrintServerSettingsModel> model, QString serverId,
                                      PrintServerPrinter printer, PrinterTestPage page)
    {
        const auto sent = co_await model->m_service.submitLabel(serverId, printer.name, page.html, page.widthPoints,
                                                                 page.heightPoints,
                                                                 QStringLiteral("Test Page - ") + printer.name);
        // Why it failed is not the user's concern here; the row says it did.
        if (model)
            model->finishTestPrint(printer.name, sent.ok());
    }
};

PrintServerSettingsModel::PrintServerSettingsModel(PrintServerService& service,
                                                   std::chrono::milliseconds testPrintResultDuration, QObject* parent)
    : QObject(parent), m_service(service), m_testPrintResultDuration(testPrintResultDuration)
{
}

// An entry under the server's id is enough; what the entry says is not looked at.
bool PrintServerSettingsModel::isReachable(const PrintServerConfig& server) const
{
    return m_service.serverHealth().contains(server.id);
}

// Ids play no part, so a discovered "pi" on port 9100 matches a kept "pi" on 9100 whatever their
// ids. "Pi", or "pi" on port 631, counts as another server.
bool PrintServerSettingsModel::isAlreadyAdded(const PrintServerConfig& discovered) const
{
    const QList<PrintServerConfig>& kept = m_service.servers();
    return std::any_of(kept.cbegin(), kept.cend(), [&](const PrintServerConfig& server) {
        return server.host == discovered.host && server.port == discovered.port;
    });
}

QList<PrintServerPrinter> PrintServerSettingsModel::selectedPrinters() const
{
    return m_selectedServerId ? m_service.printersByServer().value(*m_selectedServerId) : QList<PrintServerPrinter>();
}

// "631" gives 631, while "" or "80a" gives 9100.
qint64 PrintServerSettingsModel::portOf(const QString& text)
{
    return UserInput::wholeNumber(text).value_or(kDefaultPort);
}

QString PrintServerSettingsModel::addressText(const PrintServerConfig& server)
{
    return server.host + u':' + QString::number(server.port);
}

QString PrintServerSettingsModel::printerCountText(qint64 printers)
{
    return printers == 1 ? tr("%1 printer").arg(printers) : tr("%1 printers").arg(printers);
}

QString PrintServerSettingsModel::removeMessage(const QString& displayName)
{
    return tr("Remove \"%1\"? You can re-add it later.").arg(displayName);
}

// Unchanged text emits nothing, so a listener that writes the shown text back does not start a
// loop.
void PrintServerSettingsModel::setManualHost(const QString& host)
{
    if (m_manualHost == host)
        return;
    m_manualHost = host;
    Q_EMIT sheetChanged();
}

void PrintServerSettingsModel::setManualPort(const QString& port)
{
    if (m_manualPort == port)
        return;
    m_manualPort = port;
    Q_EMIT sheetChanged();
}

void PrintServerSettingsModel::setManualName(const QString& name)
{
    if (m_manualName == name)
        return;
    m_manualName = name;
    Q_EMIT sheetChanged();
}

// One running test page blocks every printer, not just the one it was sent to.
bool PrintServerSettingsModel::canTestPrint(const PrintServerPrinter& printer) const
{
    return printer.isAvailable() && !m_testPrintingPrinter;
}

void PrintServerSettingsModel::refresh()
{
    // Runs on by itself; the answers reach the screen through the service's signals.
    m_service.refreshAllServers();
}

void PrintServerSettingsModel::openAddServer()
{
    // A test still running from an earlier opening keeps running and may
    // still report here.
    m_manualHost.clear();
    m_manualPort = QString::number(kDefaultPort);
    m_manualName.clear();
    m_testResult.reset();
    m_showingAddServer = true;
    Q_EMIT sheetChanged();
}

// Also reached a second time when the view closes the sheet and the dialog reports that it
// finished. The flag is already false by then, which ends the round.
void PrintServerSettingsModel::cancelAddServer()
{
    if (!m_showingAddServer)
        return;
    m_showingAddServer = false;
    Q_EMIT sheetChanged();
}

void PrintServerSettingsModel::setTesting(bool testing, std::optional<bool> result)
{
    m_isTesting = testing;
    m_testResult = result;
    Q_EMIT sheetChanged();
}

void PrintServerSettingsModel::testConnection()
{
    if (!canTest())
        return;
    setTesting(true, std::nullopt);
    PrintServerSettingsTasks::testConnection(this, m_manualHost, sheetPort());
}

// Needs a host but no successful connection test. With host "pi" and the other fields empty, the
// server is kept as "pi" on port 9100.
void PrintServerSettingsModel::addServer()
{
    if (!canAdd())
        return;
    m_service.addServer(PrintServerConfig::make(sheetDisplayName(), m_manualHost, sheetPort(), false));
    cancelAddServer();
}

void PrintServerSettingsModel::adopt(const PrintServerConfig& discovered)
{
    m_service.adoptDiscovered(discovered);
}

// An empty selection equals no id, so the first click selects. Clicking A, B, B selects A, moves
// to B, then clears.
void PrintServerSettingsModel::toggleSelection(const QString& serverId)
{
    if (m_selectedServerId == serverId)
        m_selectedServerId.reset();
    else
        m_selectedServerId = serverId;
    Q_EMIT selectionChanged();
}

void PrintServerSettingsModel::askToRemove(const PrintServerConfig& server)
{
    m_serverToRemove = server;
    Q_EMIT removalChanged();
}

void PrintServerSettingsModel::answerRemoval(bool confirmed)
{
    if (!m_serverToRemove)
        return;
    // The pending server is copied out and cleared before the service is called, so slots running
    // during the removal find nothing pending and a second answer does nothing.
    const PrintServerConfig server = *std::exchange(m_serverToRemove, std::nullopt);
    if (confirmed) {
        m_service.removeServer(server);
        if (m_selectedServerId == server.id) {
            m_selectedServerId.reset();
            Q_EMIT selectionChanged();
        }
    }
    Q_EMIT removalChanged();
}

void PrintServerSettingsModel::testPrint(const PrintServerPrinter& printer)
{
    if (!m_selectedServerId)
        return;
    m_testPrintingPrinter = printer.name;
    m_testPrintResult.reset();
    Q_EMIT testPrintChanged();
    PrintServerSettingsTasks::sendTestPage(this, *m_selectedServerId, printer, PrinterTestPage::of(printer));
}

void PrintServerSettingsModel::finishTestPrint(const QString& printer, bool success)
{
    // The outcome is stored before the running mark is cleared, and one signal reports both.
    m_testPrintResult = TestPrintResult{printer, success};
    m_testPrintingPrinter.reset();
    Q_EMIT testPrintChanged();
    // A newer test of the same printer may lose its outcome early; one of
    // another printer keeps it.
    QTimer::singleShot(m_testPrintResultDuration, this, [this, printer] {
        // If A's outcome arrives at 0 s and B's at 1 s, A's timer at 3 s finds B and leaves it;
        // B's own timer clears it at 4 s.
        if (m_testPrintResult && m_testPrintResult->printer == printer) {
            m_testPrintResult.reset();
            Q_EMIT testPrintChanged();
        }
    });
}
