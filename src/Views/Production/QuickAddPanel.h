#pragma once

#include <QWidget>

class ProductionScreenModel;
class QCheckBox;
class QDateEdit;
class QGraphicsOpacityEffect;
class QLabel;
class QLineEdit;
class QPushButton;
class UnitQuickAdd;

// The quick-add panel at the top of the Serials tab: a header that opens
// and closes it, the Start and End serials, "Manual Override", the
// manufacture date and the buttons that apply and reset. Start takes text
// only with Manual Override on; otherwise it shows the proposed next serial.
class QuickAddPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSerialFieldWidth = 120;

    explicit QuickAddPanel(ProductionScreenModel& screen, QWidget* parent = nullptr);

    QPushButton* headerButton() const { return m_header; }
    QWidget* body() const { return m_body; }
    QLineEdit* startField() const { return m_start; }
    QLineEdit* endField() const { return m_end; }
    QCheckBox* manualOverrideBox() const { return m_manual; }
    QCheckBox* mfgDateBox() const { return m_includeDate; }
    QDateEdit* dateField() const { return m_date; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* resetButton() const { return m_reset; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildBody();
    QWidget* column(QLabel* caption, QWidget* control);
    void retranslate();
    void refresh();
    void refreshChevron();
    void apply();
    void confirmLongRange();

    ProductionScreenModel& m_screen;
    UnitQuickAdd& m_quickAdd;
    QPushButton* m_header;
    QWidget* m_body = nullptr;
    QLabel* m_startCaption = nullptr;
    QLabel* m_endCaption = nullptr;
    QLineEdit* m_start = nullptr;
    QGraphicsOpacityEffect* m_startOpacity = nullptr;
    QLineEdit* m_end = nullptr;
    QCheckBox* m_manual = nullptr;
    QCheckBox* m_includeDate = nullptr;
    QWidget* m_dateColumn = nullptr;
    QDateEdit* m_date = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_reset = nullptr;
    QLabel* m_help = nullptr;
};
