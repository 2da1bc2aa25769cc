#include "Views/WorkOrders/WorkOrderCustomFieldsSection.h"

#include "Theme/AppTheme.h"
#include "Theme/ThemedText.h"
#include "Views/WorkOrders/WorkOrderFormModel.h"

#include "Views/Shared/LayoutRows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

WorkOrderCustomFieldsSection::WorkOrderCustomFieldsSection(WorkOrderFormModel& model, QWidget* parent)
    : QGroupBox(tr("Custom Fields"), parent), m_model(model), m_rows(new QVBoxLayout(this))
{
    connect(&m_model, &WorkOrderFormModel::changed, this, &WorkOrderCustomFieldsSection::refresh);
    refresh();
}

QWidget* WorkOrderCustomFieldsSection::inputFor(const CustomFieldDefinition& definition)
{
    const QString label = definition.label;
    if (definition.type == CustomFieldType::Select) {
        auto* picker = new QComboBox(this);
        picker->setFixedWidth(200);
        picker->addItem(tr("Select..."), QString());
        for (const QString& option : definition.options.value_or(QStringList()))
            picker->addItem(option, option);
        connect(picker, &QComboBox::activated, this, [this, picker, label](int index) {
            m_model.setCustomFieldValue(label, picker->itemData(index).toString());
        });
        return picker;
    }
    auto* field = new QLineEdit(this);
    field->setAlignment(Qt::AlignRight);
    if (definition.type == CustomFieldType::Number) {
        field->setPlaceholderText(QStringLiteral("0"));
        field->setFont(AppTheme::monoBody());
        field->setFixedWidth(100);
    } else {
        field->setFixedWidth(200);
    }
    connect(field, &QLineEdit::textEdited, this,
            [this, label](const QString& typed) { m_model.setCustomFieldValue(label, typed); });
    return field;
}

void WorkOrderCustomFieldsSection::rebuild(const QList<CustomFieldDefinition>& definitions)
{
    LayoutRows::clear(m_rows);
    m_inputs.clear();
    m_shown = definitions;
    for (const CustomFieldDefinition& definition : definitions) {
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* name = new QLabel(definition.label, row);
        ThemedText::apply(name, ThemedText::Level::Secondary);
        line->addWidget(name);
        line->addStretch(1);
        QWidget* input = inputFor(definition);
        input->setParent(row);
        input->setAccessibleName(definition.label);
        line->addWidget(input);
        m_rows->addWidget(row);
        m_inputs.append(input);
    }
}

void WorkOrderCustomFieldsSection::refresh()
{
    const QList<CustomFieldDefinition> definitions = m_model.sortedCustomFieldDefinitions();
    setVisible(!definitions.isEmpty());
    if (definitions != m_shown)
        rebuild(definitions);
    for (int at = 0; at < m_shown.size(); ++at) {
        const QString value = m_model.customFieldValue(m_shown.at(at).label);
        if (auto* field = qobject_cast<QLineEdit*>(m_inputs.at(at))) {
            if (field->text() != value)
                field->setText(value);
        } else if (auto* picker = qobject_cast<QComboBox*>(m_inputs.at(at))) {
            // A value among no option shows "Select...", as an empty one does.
            picker->setCurrentIndex(std::max(0, picker->findData(value)));
        }
    }
}
