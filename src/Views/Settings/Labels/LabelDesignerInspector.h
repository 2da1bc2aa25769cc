#pragma once

#include "Views/Settings/Labels/LabelDesignerModel.h"

#include <QList>
#include <QWidget>

class FlowLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;
class SegmentedPicker;

// The property pane of the element selected on the designer's canvas: its
// type, content and placeholder chips, barcode format, font, position and
// size, and Delete Element. Each control shows its field (or the field's
// default when absent) and writes only when the user changes it.
class LabelDesignerInspector : public QWidget {
    Q_OBJECT

public:
    explicit LabelDesignerInspector(LabelDesignerModel& model, QWidget* parent = nullptr);

    QLabel* typeValue() const { return m_typeValue; }
    // The note that the selected code prints finer than a 203-dpi printer's
    // dots; null while it is hidden.
    QLabel* fineSymbolWarning() const;
    QLineEdit* contentField() const { return m_content; }
    const QList<QToolButton*>& chips() const { return m_chips; }
    SegmentedPicker* formatPicker() const { return m_format; }
    QLineEdit* fontSizeField() const { return m_fontSize; }
    SegmentedPicker* weightPicker() const { return m_weight; }
    SegmentedPicker* alignPicker() const { return m_align; }
    QSlider* slider(LabelDesignerModel::BoxField field) const;
    QLabel* sliderValue(LabelDesignerModel::BoxField field) const;
    QPushButton* deleteButton() const { return m_delete; }
    // The sections shown for the selected element's type, by object name.
    QStringList shownSections() const;

private:
    struct BoxRow {
        LabelDesignerModel::BoxField field;
        QSlider* slider;
        QLabel* value;
    };

    QWidget* buildFineWarning();
    QWidget* buildContentSection();
    QWidget* buildFormatSection();
    QWidget* buildTextStyleSection();
    QWidget* buildBoxSection(const QString& title, LabelDesignerModel::BoxField first,
                             LabelDesignerModel::BoxField second, const QString& objectName);
    QLabel* fieldLabel(const QString& text);
    void rebuildChips();
    void refresh();
    void refreshBox(const LabelElement& element);

    LabelDesignerModel& m_model;
    QLabel* m_typeValue = nullptr;
    QWidget* m_fineWarningRow = nullptr;
    QLabel* m_fineWarning = nullptr;
    QWidget* m_contentSection = nullptr;
    QLineEdit* m_content = nullptr;
    FlowLayout* m_chipFlow = nullptr;
    QList<QToolButton*> m_chips;
    QList<LabelPlaceholder> m_chipPlaceholders;
    QWidget* m_formatSection = nullptr;
    SegmentedPicker* m_format = nullptr;
    QWidget* m_textStyleSection = nullptr;
    QLineEdit* m_fontSize = nullptr;
    SegmentedPicker* m_weight = nullptr;
    SegmentedPicker* m_align = nullptr;
    QList<QWidget*> m_sections;
    QList<BoxRow> m_boxRows;
    QPushButton* m_delete = nullptr;
};
