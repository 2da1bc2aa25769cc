#pragma once

#include "Services/Printing/PrintServerConfig.h"
#include "Services/Printing/PrintServerPrinter.h"

#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

class PrintServerService;

// The state of the print-server settings screen. The servers, what
// discovery found, their health and printers are the service's, read as they
// stand; this holds only what the screen adds: the add-server sheet and its
// connection test, the selected server, the server waiting for the remove
// confirmation and the test page under way or its outcome. Nothing of it is
// stored. A request that ends after the screen is gone writes nothing back.
class PrintServerSettingsModel : public QObject {
    Q_OBJECT

public:
    struct TestPrintResult {
        QString printer;
        bool success = false;

        bool operator==(const TestPrintResult&) const = default;
    };

    static constexpr qint64 kDefaultPort = 9100;
    static constexpr std::chrono::milliseconds kTestPrintResultDuration{3000};

    explicit PrintServerSettingsModel(PrintServerService& service,
                                      std::chrono::milliseconds testPrintResultDuration = kTestPrintResultDuration,
                                      QObject* parent = nullptr);

    PrintServerService& service() const { return m_service; }

    // A health answer came from it at the last check.
    bool isReachable(const PrintServerConfig& server) const;
    // A kept server has its host (exactly) and port.
    bool isAlreadyAdded(const PrintServerConfig& discovered) const;
    bool isSelected(const PrintServerConfig& server) const { return m_selectedServerId == server.id; }
    // The selected server's printers; empty when none is selected or it reported none.
    QList<PrintServerPrinter> selectedPrinters() const;

    // The whole text as a decimal number (sign and digits, 64 bits), else 9100.
    static qint64 portOf(const QString& text);
    static QString addressText(const PrintServerConfig& server);
    static QString printerCountText(qint64 printers);
    static QString removeMessage(const QString& displayName);

    // The add-server sheet.
    bool showingAddServer() const { return m_showingAddServer; }
    const QString& manualHost() const { return m_manualHost; }
    const QString& manualPort() const { return m_manualPort; }
    const QString& manualName() const { return m_manualName; }
    void setManualHost(const QString& host);
    void setManualPort(const QString& port);
    void setManualName(const QString& name);
    bool isTesting() const { return m_isTesting; }
    std::optional<bool> testResult() const { return m_testResult; }
    // The host has at least one character (spaces count).
    bool canAdd() const { return !m_manualHost.isEmpty(); }
    bool canTest() const { return canAdd() && !m_isTesting; }
    qint64 sheetPort() const { return portOf(m_manualPort); }
    // The name as typed, or the host when it is empty.
    QString sheetDisplayName() const { return m_manualName.isEmpty() ? m_manualHost : m_manualName; }

    const std::optional<QString>& selectedServerId() const { return m_selectedServerId; }
    const std::optional<PrintServerConfig>& serverToRemove() const { return m_serverToRemove; }
    const std::optional<QString>& testPrintingPrinter() const { return m_testPrintingPrinter; }
    const std::optional<TestPrintResult>& testPrintResult() const { return m_testPrintResult; }
    // Ready ("idle" or "printing") and no test page under way.
    bool canTestPrint(const PrintServerPrinter& printer) const;

    // Asks every kept server again.
    void refresh();
    // Opens the sheet empty, on port 9100, without a result.
    void openAddServer();
    void cancelAddServer();
    void testConnection();
    // Keeps the sheet's server (a fresh id) and closes the sheet.
    void addServer();
    void adopt(const PrintServerConfig& discovered);
    void toggleSelection(const QString& serverId);
    void askToRemove(const PrintServerConfig& server);
    void answerRemoval(bool confirmed);
    // Sends the printer of the selected server its test page; the outcome
    // shows for a while, then clears.
    void testPrint(const PrintServerPrinter& printer);

Q_SIGNALS:
    // The sheet opened or closed, a field, the test or its result changed.
    void sheetChanged();
    void selectionChanged();
    void removalChanged();
    void testPrintChanged();

private:
    friend struct PrintServerSettingsTasks;

    void setTesting(bool testing, std::optional<bool> result);
    void finishTestPrint(const QString& printer, bool success);

    PrintServerService& m_service;
    std::chrono::milliseconds m_testPrintResultDuration;
    bool m_showingAddServer = false;
    QString m_manualHost;
    QString m_manualPort = QString::number(kDefaultPort);
    QString m_manualName;
    std::optional<QString> m_selectedServerId;
    bool m_isTesting = false;
    std::optional<bool> m_testResult;
    std::optional<QString> m_testPrintingPrinter;
    std::optional<TestPrintResult> m_testPrintResult;
    std::optional<PrintServerConfig> m_serverToRemove;
};
