#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <chrono>

class EmptyStateView;
class PrintServerPrinterRow;
class PrintServerRow;
class PrintServerService;
class PrintServerSettingsModel;
class QDialog;
class QLabel;
class QMessageBox;
class QPushButton;
class QVBoxLayout;

// The print servers labels are printed through: those discovery found on
// the network, each with "Add" or "Added"; the kept ones with their state,
// printer count and version, added by hand through a sheet and removed after
// a confirmation; and below them the printers of the selected server, each
// ready one with its test page.
class PrintServerSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit PrintServerSettingsView(PrintServerService& service, std::chrono::milliseconds testPrintResultDuration,
                                     QWidget* parent = nullptr);
    // The application's print-server client.
    explicit PrintServerSettingsView(QWidget* parent = nullptr);
    // An open sheet sits on the window, not on this screen: it goes too.
    ~PrintServerSettingsView() override;

    PrintServerSettingsModel& model() const { return *m_model; }
    QLabel* scanningLabel() const { return m_scanning; }
    QLabel* noDiscoveredServers() const { return m_noDiscovered; }
    // The discovered rows' "Add" buttons and "Added" labels, one per row.
    const QList<QWidget*>& discoveredActions() const { return m_discoveredActions; }
    QLabel* serversHeading() const { return m_serversHeading; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* addServerButton() const { return m_addServer; }
    EmptyStateView* noServersState() const { return m_noServers; }
    const QList<PrintServerRow*>& serverRows() const { return m_serverRows; }
    // Hidden while no selected server has printers.
    QWidget* printerSection() const { return m_printerSection; }
    const QList<PrintServerPrinterRow*>& printerRows() const { return m_printerRows; }
    QDialog* addServerSheet() const { return m_sheet; }
    QMessageBox* removeAlert() const { return m_alert; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildDiscoverySection(QWidget* page);
    QWidget* buildServersSection(QWidget* page);
    QWidget* buildPrinterSection(QWidget* page);
    void rebuildDiscovered();
    void rebuildServers();
    void rebuildPrinters();
    void syncSheet();
    void syncRemoval();

    PrintServerSettingsModel* m_model;
    QWidget* m_scanningIndicator = nullptr;
    QLabel* m_scanning = nullptr;
    QLabel* m_noDiscovered = nullptr;
    QWidget* m_noDiscoveredRow = nullptr;
    QVBoxLayout* m_discovered = nullptr;
    QList<QWidget*> m_discoveredActions;
    QLabel* m_serversHeading = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_addServer = nullptr;
    EmptyStateView* m_noServers = nullptr;
    QVBoxLayout* m_servers = nullptr;
    QList<PrintServerRow*> m_serverRows;
    QWidget* m_printerSection = nullptr;
    QVBoxLayout* m_printers = nullptr;
    QList<PrintServerPrinterRow*> m_printerRows;
    QPointer<QDialog> m_sheet;
    QPointer<QMessageBox> m_alert;
};
