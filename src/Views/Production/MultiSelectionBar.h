#pragma once

#include <QWidget>

class ProductionScreenModel;
class QLabel;
class QMessageBox;
class QPushButton;

// The bar above the unit table while units are multi-selected: how many are
// selected (the whole set, listed or not), and the buttons that queue their
// labels and, after asking, delete them.
class MultiSelectionBar : public QWidget {
    Q_OBJECT

public:
    explicit MultiSelectionBar(ProductionScreenModel& screen, QWidget* parent = nullptr);

    QLabel* countLabel() const { return m_count; }
    QPushButton* queueLabelsButton() const { return m_queueLabels; }
    QPushButton* deleteButton() const { return m_delete; }
    // The delete confirmation while it is open.
    QMessageBox* deleteConfirmation() const { return m_confirmation; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void refreshCount();
    void refreshIcons();
    void confirmDelete();

    ProductionScreenModel& m_screen;
    QLabel* m_count;
    QLabel* m_hint;
    QPushButton* m_queueLabels;
    QPushButton* m_delete;
    QMessageBox* m_confirmation = nullptr;
};
