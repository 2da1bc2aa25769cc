#pragma once

#include "Services/Printing/PrintServerPrinter.h"

#include <QColor>
#include <QFrame>

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

// A printer of the selected print server: its symbol, names, brand and role
// badges, state, loaded stock, size check, and the test-page button, under
// which the outcome of the last test lies for a while.
class PrintServerPrinterRow : public QFrame {
    Q_OBJECT

public:
    // `testing`: this printer's test page is under way. `outcome`: the
    // result of its last test, while it shows.
    PrintServerPrinterRow(const PrintServerPrinter& printer, bool canTest, bool testing,
                          std::optional<bool> outcome, QWidget* parent = nullptr);

    static QColor brandBadgeColor(const QString& brand);
    static QColor statusColor(const QString& status);

    const PrintServerPrinter& printer() const { return m_printer; }
    QPushButton* testButton() const { return m_test; }
    // Null when no outcome shows.
    QLabel* resultBadge() const { return m_result; }
    QLabel* statusLabel() const { return m_status; }

Q_SIGNALS:
    void testRequested();

private:
    PrintServerPrinter m_printer;
    QLabel* m_status;
    QPushButton* m_test;
    QLabel* m_result = nullptr;
};
