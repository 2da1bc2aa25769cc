/*
 * Shows the model's custom fields as blocks, with a label, a type picker, a remove button and an
 * options line that is visible for the Select type. Edits go to the model by field id.
 * listsChanged() rebuilds the blocks, while changed() updates nothing but the labels in place, so
 * a new type or new options set in the model appear with the next rebuild.
 */
#include "Views/Settings/WorkOrderTemplates/WOTemplateFieldsEditor.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplateFormModel.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A free function has no tr() of its own, so it borrows the editor's and its translation context.
QString typeName(CustomFieldType type)
{
    switch (type) {
    case CustomFieldType::Text:
        return WOTemplateFieldsEditor::tr("Text");
    case CustomFieldType::Number:
        return WOTemplateFieldsEditor::tr("Number");
    case CustomFieldType::Select:
        return WOTemplateFieldsEditor::tr("Select");
    }
    return {};
}

}

WOTemplateFieldsEditor::WOTemplateFieldsEditor(WOTemplateFormModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_fields(new QVBoxLayout),
      m_add(new QPushButton(SymbolImage::icon(QStringLiteral("plus"), AppTheme::accent()), tr("Add Custom Field"),
                            this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_fields->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_fields);
    m_add->setAutoDefault(false);
    column->addWidget(m_add, 0, Qt::AlignLeft);
    connect(m_add, &QPushButton::clicked, &m_model, &WOTemplateFormModel::addCustomField);
    connect(&m_model, &WOTemplateFormModel::listsChanged, this, &WOTemplateFieldsEditor::rebuild);
    connect(&m_model, &WOTemplateFormModel::changed, this, &WOTemplateFieldsEditor::refresh);
    rebuild();
}

void WOTemplateFieldsEditor::rebuild()
{
    LayoutRows::clear(m_fields);
    m_blocks.clear();
    for (const CustomFieldDefinition& field : m_model.customFields()) {
        // Copied for the handlers below, which outlive the loop's reference to the field.
        const QUuid id = field.id;
        auto* holder = new QWidget(this);
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        auto* row = new QHBoxLayout;
        auto* label = new QLineEdit(holder);
        label->setPlaceholderText(tr("Field label"));
        label->setAccessibleName(tr("Field label"));
        auto* type = new QComboBox(holder);
        type->setAccessibleName(tr("Type"));
        type->setFixedWidth(kTypePickerWidth);
        // Stores the enum value as item data, so reading a type back does not depend on the order
        // or the translated text of the entries.
        for (const CustomFieldType kind : kCustomFieldTypes.allCases())
            type->addItem(typeName(kind), int(kind));
        type->setCurrentIndex(type->findData(int(field.type)));
        auto* remove = new IconActionButton(QStringLiteral("minus.circle.fill"), tr("Remove"), AppTheme::danger(),
                                            holder);
        row->addWidget(label, 1);
        row->addWidget(type);
        row->addWidget(remove);
        column->addLayout(row);
        auto* options = new QLineEdit(holder);
        options->setPlaceholderText(tr("Options (comma-separated)"));
        options->setAccessibleName(tr("Options (comma-separated)"));
        options->setFont(AppTheme::captionAdaptive());
        options->setText(m_model.fieldOptionsText(id));
        // Hidden and not left out for the other types, so every block has an options field to
        // point to.
        options->setVisible(field.type == CustomFieldType::Select);
        column->addWidget(options);
        m_fields->addWidget(holder);

        connect(label, &QLineEdit::textEdited, this, [this, id](const QString& text) { m_model.setFieldLabel(id, text); });
        // activated() is limited to choices by the user, and the type is read from the item data
        // under the given index.
        connect(type, &QComboBox::activated, this, [this, id, type](int index) {
            m_model.setFieldType(id, static_cast<CustomFieldType>(type->itemData(index).toInt()));
        });
        connect(remove, &QToolButton::clicked, this, [this, id] { m_model.removeCustomField(id); });
        connect(options, &QLineEdit::textEdited, this,
                [this, id](const QString& text) { m_model.setFieldOptionsText(id, text); });
        // Replaces the typed text with the model's own form of the options once editing ends.
        // Doing this on each keystroke could change the text under the cursor.
        connect(options, &QLineEdit::editingFinished, this,
                [this, id, options] { options->setText(m_model.fieldOptionsText(id)); });
        m_blocks.append({id, label, type, remove, options});
    }
    refresh();
}

// Matches blocks and fields by position and stops at the shorter list, in case changed() arrives
// before the rebuild.
void WOTemplateFieldsEditor::refresh()
{
    const QList<CustomFieldDefinition>& fields = m_model.customFields();
    for (qsizetype at = 0; at < m_blocks.size() && at < fields.size(); ++at) {
        const Block& block = m_blocks.at(at);
        // The label being typed already equals the model's, so its cursor is not moved by
        // setText().
        if (block.label->text() != fields.at(at).label)
            block.label->setText(fields.at(at).label);
    }
}
