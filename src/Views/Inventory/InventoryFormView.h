#pragma once

#include "Views/Inventory/InventoryFormModel.h"

#include <QWidget>

class ModelContext;
class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The form that creates or edits one inventory item. Opened as a sheet it
// carries the title in its window and Cancel and Add (or Save) in its top
// row; embedded with a dismiss override it shows the inline action row
// instead. Each time it comes on screen it fetches its lists and loads.
class InventoryFormView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 500;
    static constexpr int kMinimumHeight = 600;
    static constexpr int kImagePreviewHeight = 180;

    InventoryFormView(ModelContext& context, InventoryFormArguments arguments, QWidget* parent = nullptr,
                      InventoryFormServices services = InventoryFormServices::shared());

    // Opens the form as a window-modal sheet over `parent`'s window, given
    // no dismiss override; the sheet closes itself when the form is done.
    static QDialog* presentSheet(QWidget* parent, ModelContext& context, InventoryFormArguments arguments,
                                 InventoryFormServices services = InventoryFormServices::shared());

    InventoryFormModel& model() { return *m_model; }
    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* cancelButton() const { return m_cancel; }

    // At least 500 by 600, wider when the sections need more in the current language.
    QSize minimumSizeHint() const override;

protected:
    // Only a show the program asks for counts as coming on screen: a
    // restored window or a closed sheet above must not reload the fields.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildActionRow();
    QWidget* buildSections();
    void refresh();
    void refreshImagePreview();

    InventoryFormModel* m_model;
    QLabel* m_title = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_confirm = nullptr;
    QLabel* m_imagePreview = nullptr;
    QWidget* m_componentFields = nullptr;
    QWidget* m_linkToLocal = nullptr;
    std::optional<QByteArray> m_shownImage;
};
