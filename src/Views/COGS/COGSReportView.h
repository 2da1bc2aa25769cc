#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class COGSBreakdownCard;
class COGSChartCard;
class COGSLedgerCard;
class COGSReportModel;
class COGSSummaryCard;
class ModelContext;
class QDateEdit;
class QDialog;
class QScrollArea;
class QPushButton;
class ToastManager;

// The COGS Report area: a period, the four summary figures, the chart of
// cost against revenue, the breakdown and the ledger for it, and "Print" and
// "Record Transaction" in the screen's top row.
class COGSReportView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMargin = 24;
    static constexpr int kSpacing = 24;
    static constexpr int kPickerMaxWidth = 220;

    explicit COGSReportView(ModelContext& context, QWidget* parent = nullptr);
    COGSReportView(ModelContext& context, ToastManager& toasts, QWidget* parent = nullptr);

    QString title() const;
    COGSReportModel& model() const { return *m_model; }
    QDateEdit* fromPicker() const { return m_from; }
    QDateEdit* toPicker() const { return m_to; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* recordTransactionButton() const { return m_recordTransaction; }
    QList<QPushButton*> quickRangeButtons() const { return m_quickRanges; }
    const QList<COGSSummaryCard*>& summaryCards() const { return m_cards; }
    // Absent (hidden) while the period holds no movement.
    COGSChartCard* chartCard() const { return m_chart; }
    COGSBreakdownCard* breakdownCard() const { return m_breakdown; }
    COGSLedgerCard* ledgerCard() const { return m_ledger; }
    // The open "Record Transaction" sheet, if any.
    QDialog* recordTransactionSheet() const { return m_sheet; }
    void showRecordTransaction();
    // Prints the period's report, with a progress dialog that can cancel it
    // once it lasts half a second.
    void printReport();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTopRow(ModelContext& context, QWidget* parent);
    QWidget* buildPeriodCard(QWidget* parent);
    QWidget* buildSummaryGrid(QWidget* parent);
    void showPeriod();
    void showFigures();

    COGSReportModel* m_model;
    ModelContext& m_context;
    ToastManager& m_toasts;
    QScrollArea* m_scroll = nullptr;
    QPushButton* m_recordTransaction = nullptr;
    COGSBreakdownCard* m_breakdown = nullptr;
    COGSLedgerCard* m_ledger = nullptr;
    QPointer<QDialog> m_sheet;
    QPushButton* m_print = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QList<QPushButton*> m_quickRanges;
    QList<COGSSummaryCard*> m_cards;
    COGSChartCard* m_chart = nullptr;
};
