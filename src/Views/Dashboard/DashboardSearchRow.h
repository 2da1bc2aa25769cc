#pragma once

#include "Views/Dashboard/DashboardSearchResult.h"

#include <QWidget>

class QLabel;

// One row of the search results: the kind's symbol, the title over its line
// of detail, and the kind's badge. The whole row answers a click, with the
// pointing hand over it.
class DashboardSearchRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSpacing = 12;
    static constexpr int kCompactInset = 4;
    static constexpr int kComfortableInset = 12;

    DashboardSearchRow(const DashboardSearchResult& result, bool comfortable, QWidget* parent = nullptr);

    const DashboardSearchResult& result() const { return m_result; }
    QLabel* badge() const { return m_badge; }

Q_SIGNALS:
    void chosen(const DashboardSearchResult& result);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DashboardSearchResult m_result;
    QLabel* m_badge;
};
