/*
 * Builds the form for a new label design and mirrors the fields held by LabelDesignsSettingsModel.
 * User input goes straight to the model, and the model's signals lead to refresh, which writes its
 * values back into the widgets. The sheet keeps no copy of the name or chosen size, so the model
 * is held by reference and must outlive it.
 */
#include "Views/Settings/Labels/NewLabelDesignSheet.h"

#include "Models/QBLabelTemplate.h"
#include "Views/Settings/Labels/LabelDesignerTexts.h"
#include "Views/Settings/Labels/LabelDesignsSettingsModel.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/FormSheetFrame.h"
#include "Views/Shared/LabelSizeOutline.h"
#include "Views/Shared/RecordPicker.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NewLabelDesignSheet::NewLabelDesignSheet(LabelDesignsSettingsModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("newLabelDesign"));
    setMinimumSize(kMinimumSize);
    const FormSheetFrame frame =
        FormSheetFrame::build(this, tr("Cancel"), tr("Create"), QStringLiteral("newLabelDesignSections"));
    m_cancel = frame.cancel;
    m_create = frame.confirm;

    auto* nameBox = new QGroupBox(tr("Design Name"), frame.content);
    auto* nameColumn = new QVBoxLayout(nameBox);
    // Starts with the model's name, so a draft left earlier is there from the beginning.
    m_name = new QLineEdit(m_model.newDesignName(), nameBox);
    m_name->setObjectName(QStringLiteral("newDesignName"));
    m_name->setAccessibleName(tr("Design Name"));
    m_name->setPlaceholderText(tr("e.g. Work Order Tag"));
    nameColumn->addWidget(m_name);
    frame.sections->addWidget(nameBox);

    auto* sizeBox = new QGroupBox(tr("Label Size"), frame.content);
    auto* sizeForm = new QFormLayout(sizeBox);
    m_template = new QComboBox(sizeBox);
    m_template->setObjectName(QStringLiteral("newDesignTemplate"));
    m_template->setAccessibleName(tr("Template"));
    sizeForm->addRow(tr("Template"), m_template);
    m_previewRow = new QWidget(sizeBox);
    auto* previewLine = new QHBoxLayout(m_previewRow);
    previewLine->setContentsMargins(0, 12, 0, 12);
    m_preview = new LabelSizeOutline(m_previewRow);
    m_preview->setObjectName(QStringLiteral("newDesignPreview"));
    // Equal stretches on both sides keep the outline centred in the row.
    previewLine->addStretch(1);
    previewLine->addWidget(m_preview);
    previewLine->addStretch(1);
    sizeForm->addRow(m_previewRow);
    frame.sections->addWidget(sizeBox);
    frame.sections->addStretch(1);

    // textEdited and activated fire only for user actions, not for changes made by code. Values
    // written by refresh therefore do not travel back to the model as new input.
    connect(m_name, &QLineEdit::textEdited, &m_model, &LabelDesignsSettingsModel::setNewDesignName);
    connect(m_template, &QComboBox::activated, this,
            [this] { m_model.setNewDesignTemplate(RecordPicker::chosen<QBLabelTemplate>(m_template)); });
    connect(m_cancel, &QPushButton::clicked, &m_model, &LabelDesignsSettingsModel::cancelNewDesign);
    connect(m_create, &QPushButton::clicked, &m_model, &LabelDesignsSettingsModel::createDesign);
    connect(&m_model, &LabelDesignsSettingsModel::newDesignChanged, this, &NewLabelDesignSheet::refresh);
    connect(&m_model, &LabelDesignsSettingsModel::labelTemplatesChanged, this, &NewLabelDesignSheet::refresh);
    // Fills the picker and sets the preview and the Create button before a signal has arrived.
    refresh();
}

QDialog* NewLabelDesignSheet::present(QWidget* parent, LabelDesignsSettingsModel& model)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("newLabelDesignSheet"));
    // The form is a child of the dialog and is destroyed with it.
    FormSheet::present(sheet, new NewLabelDesignSheet(model, sheet), tr("New Label Design"));
    return sheet;
}

LabelSizeOutline* NewLabelDesignSheet::preview() const
{
    // isHidden reports what refresh set explicitly. isVisible would also be false while the sheet
    // itself is not yet on screen.
    return m_previewRow->isHidden() ? nullptr : m_preview;
}

void NewLabelDesignSheet::refresh()
{
    // setText moves the cursor to the end, so writing an equal text back would disturb someone
    // typing in the middle of the name.
    if (m_name->text() != m_model.newDesignName())
        m_name->setText(m_model.newDesignName());
    // The first entry carries the null value. With no size chosen, valueOf(chosen) is that same
    // value, so the prompt is the entry to select.
    RecordPicker::Entries entries{{tr("Select a label size..."), RecordPicker::valueOf(nullptr)}};
    for (const QBLabelTemplate* labelSize : m_model.labelTemplates())
        entries.append({LabelDesignerTexts::sizeChoice(*labelSize), RecordPicker::valueOf(labelSize)});
    QBLabelTemplate* chosen = m_model.newDesignTemplate();
    RecordPicker::sync(m_template, entries, RecordPicker::valueOf(chosen));
    // Hides the whole row and not just the outline, so its margins of 12 above and below disappear
    // too. preview() relies on this flag.
    m_previewRow->setHidden(!chosen);
    // The outline is updated only for a chosen size, since both arguments dereference the pointer.
    // Without one it keeps its last content inside the hidden row.
    if (chosen)
        m_preview->setOutline(LabelDesignsSettingsModel::previewOutlineSize(*chosen), chosen->dimensionLabel());
    m_create->setEnabled(m_model.canCreate());
}
