#pragma once

#include <QWidget>

class ProductionScreenModel;
class QComboBox;
class QProgressBar;
class QPushButton;

// The Serials tab's top row on the surface colour: the picker of the
// serialized item whose units are listed, and the buttons that open the
// production fields, the worksheet import and the print queue.
class ProductionItemBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPickerWidth = 350;

    explicit ProductionItemBar(ProductionScreenModel& screen, QWidget* parent = nullptr);

    QComboBox* itemPicker() const { return m_picker; }
    QPushButton* fieldsButton() const { return m_fields; }
    QPushButton* importButton() const { return m_import; }
    QPushButton* printQueueButton() const { return m_printQueue; }
    // Shown over the import button, in place of its label, while the worksheets are read.
    QProgressBar* importProgress() const { return m_importProgress; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void refreshItems();
    void refreshImportButton();
    void refreshIcons();

    ProductionScreenModel& m_screen;
    QComboBox* m_picker;
    QPushButton* m_fields;
    QPushButton* m_import;
    QPushButton* m_printQueue;
    QProgressBar* m_importProgress;
};
