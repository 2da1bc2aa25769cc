#pragma once

#include <QWidget>

class ProductionScreenModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The row above the unit table: search, status filter, sort key, sort
// direction and the count of listed units. Every control writes the
// screen's state at once; the search follows each keystroke.
class FilterSortBar : public QWidget {
    Q_OBJECT

public:
    explicit FilterSortBar(ProductionScreenModel& screen, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    QComboBox* statusPicker() const { return m_status; }
    QComboBox* sortPicker() const { return m_sort; }
    QToolButton* directionButton() const { return m_direction; }
    QLabel* countLabel() const { return m_count; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void refreshFromScreen();
    void refreshCount();

    ProductionScreenModel& m_screen;
    QLineEdit* m_search;
    QComboBox* m_status;
    QComboBox* m_sort;
    QToolButton* m_direction;
    QLabel* m_count;
};
