#pragma once

#include "Models/LabelElementType.h"
#include "Views/Shared/FileDialogs.h"
#include "Views/Shared/ToastManager.h"

#include <QFrame>
#include <QPointer>
#include <QWidget>

#include <functional>

class LabelCanvasView;
class LabelDesignerInspector;
class LabelDesignerModel;
class QBLabelDesign;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The label designer for one design: the label on a canvas at screen scale
// with the label size and production flag above it, and beside it the
// palette of element types and the inspector of the selected element. Close
// drops unsaved element edits; Save writes them and keeps the designer open.
// Everything it needs comes from the design and its context: the live label
// sizes and images it reads itself.
class LabelDesignerView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSideColumnWidth = 280;

    explicit LabelDesignerView(QBLabelDesign& design, ToastManager& toasts = ToastManager::shared(),
                               FileDialogs& dialogs = FileDialogs::shared(), QWidget* parent = nullptr);

    // The designer as a window-modal sheet over the parent's window, deleted once closed.
    static QDialog* open(QWidget* parent, QBLabelDesign& design);

    LabelDesignerModel& model() const { return *m_model; }
    void setDismiss(std::function<void()> dismiss) { m_dismiss = std::move(dismiss); }

    QComboBox* sizePicker() const { return m_sizePicker; }
    QCheckBox* productionSwitch() const { return m_production; }
    QToolButton* infoButton() const { return m_info; }
    QLabel* sizeText() const { return m_sizeText; }
    LabelCanvasView* canvas() const { return m_canvas; }
    LabelDesignerInspector* inspector() const { return m_inspector; }
    // The inspector, or the hint while no element is selected.
    QWidget* inspectorPane() const;
    QToolButton* paletteTile(LabelElementType type) const;
    QPushButton* saveButton() const { return m_save; }
    QPushButton* closeButton() const { return m_close; }
    // The production information, while it is open.
    QFrame* productionInfo() const { return m_productionInfo; }

    void importImage();
    void toggleProductionInfo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* buildTopRow();
    QLayout* buildTopBar();
    QWidget* buildPalette();
    QWidget* buildInspectorPane();
    void addElement(LabelElementType type);
    void refreshDesign();
    void refreshSizes();
    void refreshInspectorPane();

    LabelDesignerModel* m_model;
    FileDialogs& m_dialogs;
    std::function<void()> m_dismiss;
    QPushButton* m_close = nullptr;
    QPushButton* m_save = nullptr;
    QLabel* m_title = nullptr;
    QComboBox* m_sizePicker = nullptr;
    QCheckBox* m_production = nullptr;
    QToolButton* m_info = nullptr;
    QLabel* m_sizeText = nullptr;
    LabelCanvasView* m_canvas = nullptr;
    QList<QToolButton*> m_tiles;
    QStackedWidget* m_inspectorPages = nullptr;
    QWidget* m_hint = nullptr;
    LabelDesignerInspector* m_inspector = nullptr;
    QPointer<QFrame> m_productionInfo;
};
