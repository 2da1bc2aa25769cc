#pragma once

#include "Views/COGS/BreakdownEntry.h"
#include "Views/Shared/RoundedBox.h"

#include <QList>

class COGSBreakdownRows;
class COGSCardTable;
class COGSReportModel;
class QComboBox;
class QLabel;
class QToolButton;

// The report's "BREAKDOWN" card: the period by item, type, day or month,
// the first, third and fourth sorted by clicking their column headers.
class COGSBreakdownCard : public RoundedBox {
    Q_OBJECT

public:
    static constexpr int kColumnWidth = 120;
    static constexpr int kCountWidth = 60;
    static constexpr int kRowPad = 4;
    static constexpr int kPickerMaxWidth = 180;

    explicit COGSBreakdownCard(COGSReportModel& report, QWidget* parent = nullptr);

    // How a sortable header shows: the accent colour and a chevron for the
    // column sorted by, the tertiary colour and no symbol for the others.
    struct HeaderLook {
        QColor color;
        QString symbol;
    };
    static HeaderLook headerLook(BreakdownSortColumn column, BreakdownSortColumn sortedBy, bool ascending);

    QComboBox* groupByPicker() const { return m_groupBy; }
    QLabel* hint() const { return m_hint; }
    // Name, Cost, Revenue, Profit.
    const QList<QToolButton*>& sortHeaders() const { return m_sortButtons; }
    QWidget* sortHeaderRow() const { return m_sortHeader; }
    QWidget* typeHeaderRow() const { return m_typeHeader; }
    COGSBreakdownRows& rows() const { return *m_rows; }
    COGSCardTable* table() const { return m_table; }

private:
    QWidget* buildSortHeader();
    QWidget* buildTypeHeader();
    void showRows();
    void showHeaders();
    void fitColumns();

    COGSReportModel& m_report;
    QComboBox* m_groupBy = nullptr;
    QLabel* m_hint = nullptr;
    QWidget* m_sortHeader = nullptr;
    QWidget* m_typeHeader = nullptr;
    QList<QToolButton*> m_sortButtons;
    COGSBreakdownRows* m_rows = nullptr;
    COGSCardTable* m_table = nullptr;
};
