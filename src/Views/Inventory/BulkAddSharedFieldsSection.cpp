#include "Views/Inventory/BulkAddSharedFieldsSection.h"

#include "Models/QBComponentField.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Inventory/BulkAddInlinePrompt.h"
#include "Views/Inventory/BulkAddItemsModel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const char* const kFieldNameProperty = "componentFieldName";

}

BulkAddSharedFieldsSection::BulkAddSharedFieldsSection(BulkAddItemsModel& model, QWidget* parent)
    : QGroupBox(tr("Shared Component Fields"), parent)
    , m_model(model)
    , m_emptyText(new QLabel(tr("No component fields defined."), this))
    , m_rowsLayout(new QVBoxLayout)
{
    setObjectName(QStringLiteral("sharedFieldsSection"));
    ThemedText::apply(m_emptyText, ThemedText::Level::Tertiary);

    auto* addField = new QPushButton(SymbolImage::icon(QStringLiteral("plus.circle"), AppTheme::accent()),
                                     tr("Add Field"), this);
    addField->setObjectName(QStringLiteral("addComponentField"));
    addField->setFlat(true);
    connect(addField, &QPushButton::clicked, this, [this] {
        BulkAddInlinePrompt::open(this, m_model, BulkAddItemsModel::InlineRecord::ComponentField);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_emptyText);
    layout->addLayout(m_rowsLayout);
    layout->addWidget(addField, 0, Qt::AlignLeft);

    connect(&m_model, &BulkAddItemsModel::listsChanged, this, &BulkAddSharedFieldsSection::rebuildRows);
    connect(&m_model, &BulkAddItemsModel::changed, this, &BulkAddSharedFieldsSection::refresh);
    rebuildRows();
}

void BulkAddSharedFieldsSection::rebuildRows()
{
    qDeleteAll(m_rows);
    m_rows.clear();
    for (const QBComponentField* field : m_model.componentFields()) {
        const QString name = field->name();
        auto* row = new QWidget(this);
        row->setProperty(kFieldNameProperty, name);
        auto* toggle = new QCheckBox(name, row);
        toggle->setMaximumWidth(200);
        ThemedText::apply(toggle, ThemedText::Level::Primary);
        connect(toggle, &QCheckBox::toggled, this, [this, name](bool on) { m_model.setSharedFieldToggle(name, on); });

        QWidget* value = nullptr;
        if (BulkAddItemsModel::isDateField(name)) {
            auto* date = new QDateEdit(row);
            date->setCalendarPopup(true);
            connect(date, &QDateEdit::dateChanged, this,
                    [this, name](QDate day) { m_model.setSharedFieldDate(name, day); });
            value = date;
        } else {
            auto* text = new QLineEdit(row);
            text->setPlaceholderText(tr("Value"));
            connect(text, &QLineEdit::textEdited, this,
                    [this, name](const QString& typed) { m_model.setSharedFieldValue(name, typed); });
            value = text;
        }
        value->setObjectName(QStringLiteral("sharedFieldValue"));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(toggle);
        rowLayout->addWidget(value, 1);
        // Keeps the switch at the left while its value is hidden.
        rowLayout->addStretch(0);
        m_rowsLayout->addWidget(row);
        m_rows.append(row);
    }
    refresh();
}

void BulkAddSharedFieldsSection::refresh()
{
    setVisible(m_model.isInternalComponent());
    m_emptyText->setVisible(m_model.componentFields().isEmpty());
    for (QWidget* row : std::as_const(m_rows)) {
        const QString name = row->property(kFieldNameProperty).toString();
        const bool on = m_model.sharedFieldToggle(name);
        auto* toggle = row->findChild<QCheckBox*>();
        const QSignalBlocker blockToggle(toggle);
        toggle->setChecked(on);
        auto* value = row->findChild<QWidget*>(QStringLiteral("sharedFieldValue"));
        value->setVisible(on);
        const QSignalBlocker blockValue(value);
        if (auto* date = qobject_cast<QDateEdit*>(value))
            date->setDate(m_model.sharedFieldDate(name));
        else if (auto* text = qobject_cast<QLineEdit*>(value); text->text() != m_model.sharedFieldValue(name))
            text->setText(m_model.sharedFieldValue(name));
    }
}
