#pragma once

#include "Views/BOM/BOMFormModel.h"
#include "Views/Shared/ToastManager.h"

#include <QWidget>

#include <functional>

class BOMComponentsEditor;
class GrowingTextEdit;
class LiveItemChoices;
class LiveItemPicker;
class ModelContext;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class WholeNumberField;

// The sheet that creates or edits a bill of materials: "Cancel" and
// "Create" (or "Save") in its top row, then "BOM Details", "Output",
// "Components" and "Cost Summary", each line's cost and the total following
// what is typed. Nothing is written before the confirmation; a failed save
// keeps the sheet open with every row.
class BOMFormView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 550;
    static constexpr int kMinimumHeight = 500;
    static constexpr int kOpeningWidth = 640;
    static constexpr int kOpeningHeight = 680;
    static constexpr int kQuantityWidth = 80;

    BOMFormView(ModelContext& context, BOMFormMode mode, ToastManager& toasts = ToastManager::shared(),
                QWidget* parent = nullptr);

    // Opens the form as a window-modal sheet over `parent`'s window; the
    // sheet deletes itself when it closes.
    static QDialog* presentSheet(QWidget* parent, ModelContext& context, BOMFormMode mode,
                                 ToastManager& toasts = ToastManager::shared());

    BOMFormModel& model() const { return *m_model; }
    void setDismiss(std::function<void()> dismiss) { m_dismiss = std::move(dismiss); }

    // The one list of items behind every picker of the form.
    LiveItemChoices& itemChoices() const { return *m_choices; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }
    QLineEdit* nameField() const { return m_name; }
    GrowingTextEdit* descriptionField() const { return m_description; }
    LiveItemPicker* outputPicker() const { return m_outputPicker; }
    WholeNumberField* outputQuantityField() const { return m_outputQuantity; }
    BOMComponentsEditor* components() const { return m_components; }
    QLabel* estimatedCostLabel() const { return m_estimatedCost; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildDetails(QWidget* parent);
    QWidget* buildOutput(QWidget* parent);
    QWidget* buildCostSummary(QWidget* parent);
    void refresh();
    void dismiss();

    BOMFormModel* m_model;
    LiveItemChoices* m_choices;
    std::function<void()> m_dismiss;
    bool m_loaded = false;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_confirm = nullptr;
    QLineEdit* m_name = nullptr;
    GrowingTextEdit* m_description = nullptr;
    LiveItemPicker* m_outputPicker = nullptr;
    WholeNumberField* m_outputQuantity = nullptr;
    BOMComponentsEditor* m_components = nullptr;
    QLabel* m_estimatedCost = nullptr;
};
