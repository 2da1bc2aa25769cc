#pragma once

#include <QList>
#include <QWidget>

class DashboardModel;
class DashboardSearchRow;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

// The dashboard's search under its title: the field with its clear button,
// then the matching rows in a card, or the line that says nothing matched
// once no search is pending. It shows the model's search state.
class DashboardSearchSection : public QWidget {
    Q_OBJECT

public:
    static constexpr int kClearButtonSize = 44;

    explicit DashboardSearchSection(DashboardModel& model, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    QToolButton* clearButton() const { return m_clear; }
    QWidget* resultsCard() const { return m_card; }
    const QList<DashboardSearchRow*>& rows() const { return m_rows; }
    QLabel* noResultsLabel() const { return m_noResults; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showText();
    void showResults();
    void showDensity();
    void clearRows();
    void retranslate();

    DashboardModel& m_model;
    QWidget* m_fieldRow;
    QLineEdit* m_field;
    QToolButton* m_clear;
    QWidget* m_card;
    QVBoxLayout* m_cardColumn;
    QList<DashboardSearchRow*> m_rows;
    QLabel* m_noResults;
};
