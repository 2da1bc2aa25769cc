#pragma once

#include <QList>
#include <QWidget>

class COGSChartCard;
class COGSReportModel;
class COGSSummaryCard;
class ModelContext;
class QDateEdit;
class QPushButton;
class ToastManager;

// The COGS Report area: a period, the four summary figures and the chart
// of cost against revenue for it, and "Print" in the screen's top row.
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
    QList<QPushButton*> quickRangeButtons() const { return m_quickRanges; }
    const QList<COGSSummaryCard*>& summaryCards() const { return m_cards; }
    // Absent (hidden) while the period holds no movement.
    COGSChartCard* chartCard() const { return m_chart; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildTopRow(ModelContext& context, QWidget* parent);
    QWidget* buildPeriodCard(QWidget* parent);
    QWidget* buildSummaryGrid(QWidget* parent);
    void showPeriod();
    void showFigures();

    COGSReportModel* m_model;
    QPushButton* m_print = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QList<QPushButton*> m_quickRanges;
    QList<COGSSummaryCard*> m_cards;
    COGSChartCard* m_chart = nullptr;
};
