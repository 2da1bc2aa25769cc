#pragma once

#include "Views/Production/ManualLabelEntryModel.h"

#include <QWidget>

class LabelPreviewView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Manual Label" sheet: a production design, a serial, a product name
// and an optional manufacture date, with a live preview of the label, queued
// by "Add to Queue". A failed save keeps the sheet and what was typed.
class ManualLabelEntryView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{400, 400};
    static constexpr int kPreviewMaxWidth = 250;
    static constexpr int kPreviewMaxHeight = 150;

    explicit ManualLabelEntryView(ModelContext& context, PrintQueueService& printQueue = PrintQueueService::shared(),
                                  ToastManager& toasts = ToastManager::shared(), QWidget* parent = nullptr);

    // Opens the sheet over the parent's window; it is deleted once closed.
    static QDialog* present(QWidget* parent, ModelContext& context, PrintQueueService& printQueue,
                            ToastManager& toasts);

    ManualLabelEntryModel& model() const { return *m_model; }
    // The text shown instead of the picker while no production design exists.
    QLabel* noDesignsText() const { return m_noDesigns; }
    QComboBox* designPicker() const { return m_design; }
    QLineEdit* serialField() const { return m_serial; }
    QLineEdit* productNameField() const { return m_productName; }
    QCheckBox* includeDateToggle() const { return m_includeDate; }
    QDateEdit* dateField() const { return m_date; }
    // Null while no design is chosen.
    LabelPreviewView* preview() const;
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* addButton() const { return m_add; }

private:
    void refreshDesigns();
    void refreshValues();
    void addToQueue();
    void dismiss();

    ManualLabelEntryModel* m_model;
    QPushButton* m_cancel;
    QPushButton* m_add;
    QLabel* m_noDesigns;
    QWidget* m_designRow;
    QComboBox* m_design;
    QLineEdit* m_serial;
    QLineEdit* m_productName;
    QCheckBox* m_includeDate;
    QLabel* m_dateLabel;
    QDateEdit* m_date;
    QGroupBox* m_previewSection;
    LabelPreviewView* m_preview;
};
