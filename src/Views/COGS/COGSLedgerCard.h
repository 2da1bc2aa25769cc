#pragma once

#include "Views/COGS/TransactionRowView.h"
#include "Views/Shared/RoundedBox.h"

class COGSCardTable;
class COGSLedgerRows;
class COGSReportModel;
class ModelContext;
class QBInventoryTransaction;
class QLabel;

// The report's "TRANSACTION LEDGER" card: every movement of the period,
// newest first, one drawn row each; one centred line when there is none.
class COGSLedgerCard : public RoundedBox {
    Q_OBJECT

public:
    static constexpr int kDateWidth = 100;
    static constexpr int kTypeWidth = 130;
    static constexpr int kQtyWidth = 60;
    static constexpr int kCostWidth = 100;
    static constexpr int kRowPad = 4;

    COGSLedgerCard(ModelContext& context, COGSReportModel& report, QWidget* parent = nullptr);

    // A movement's row with the ledger's widths, fonts and insets.
    static TransactionRowView rowView(const QBInventoryTransaction& transaction, const QString& currencyCode);

    COGSLedgerRows& rows() const { return *m_rows; }
    COGSCardTable* table() const { return m_table; }
    QLabel* emptyLine() const { return m_empty; }
    QWidget* headerRow() const { return m_header; }

private:
    QWidget* buildHeader();
    void reload();

    COGSReportModel& m_report;
    COGSLedgerRows* m_rows;
    QLabel* m_empty = nullptr;
    QWidget* m_header = nullptr;
    QWidget* m_divider = nullptr;
    COGSCardTable* m_table = nullptr;
};
