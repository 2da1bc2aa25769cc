#pragma once

#include "Views/Shared/FileDialogs.h"

#include <QDialog>

#include <functional>

class ModelContext;
class QBBusinessSettings;
class QBLabelTemplate;
class QBWorkOrder;
class QComboBox;
class QPushButton;
class WorkOrderTagPreview;

// "Print Options" for one work order: the full page printed through the
// browser or saved as PDF, and a tag on a label size chosen from the shop's
// label templates, which the picker follows while the sheet is open. With
// `onDismiss`, "Close" and "Skip" call it instead of closing the sheet.
class WorkOrderPrintSheet : public QDialog {
    Q_OBJECT

public:
    WorkOrderPrintSheet(QBWorkOrder& workOrder, std::function<void()> onDismiss, ModelContext& context,
                        FileDialogs& dialogs = FileDialogs::shared(), QWidget* parent = nullptr);

    QComboBox* labelSizePicker() const { return m_labelSize; }
    WorkOrderTagPreview* tagPreview() const { return m_preview; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* savePdfButton() const { return m_savePdf; }
    QPushButton* printTagButton() const { return m_printTag; }
    QPushButton* skipButton() const { return m_skip; }
    QPushButton* closeButton() const { return m_close; }
    QBLabelTemplate* selectedTemplate() const { return m_selected; }
    bool isGeneratingPDF() const { return m_generatingPDF; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeSummary();
    QWidget* makeFullSection();
    QWidget* makeTagSection();
    void reloadTemplates();
    void select(QBLabelTemplate* labelTemplate);
    const QBBusinessSettings* business() const;

    void printFullWorkOrder();
    void exportPDF();
    void finishPDF();
    void printTag();
    void dismissSheet();

    QBWorkOrder& m_workOrder;
    std::function<void()> m_onDismiss;
    ModelContext& m_context;
    FileDialogs& m_dialogs;
    QList<QBLabelTemplate*> m_templates;
    QBLabelTemplate* m_selected = nullptr;
    bool m_generatingPDF = false;

    QComboBox* m_labelSize = nullptr;
    WorkOrderTagPreview* m_preview = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_savePdf = nullptr;
    QPushButton* m_printTag = nullptr;
    QPushButton* m_skip = nullptr;
    QPushButton* m_close = nullptr;
};
