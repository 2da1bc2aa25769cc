/*
 * Lays out a list of the existing fields above a small form for a new one, both bound to a
 * ProductionFieldsModel that does the reading and saving. Input travels from the line edit, the
 * type picker and the buttons into the model. What comes back arrives by two signals:
 * newFieldNameChanged updates the form, and fieldsChanged rebuilds the whole list. The dialog
 * keeps no copy of the fields.
 */
#include "Views/Production/ProductionFieldsManager.h"

#include "Models/QBProductionField.h"
#include "Theme/AppTheme.h"
#include "Theme/ThemedText.h"
#include "Views/Production/ProductionFieldsModel.h"
#include "Views/Shared/IconActionButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The titles of ProductionFieldType as translation keys.
[[maybe_unused]] constexpr const char* kTypeTitleKeys[] = {
    QT_TRANSLATE_NOOP("ProductionFieldType", "Text"),
    QT_TRANSLATE_NOOP("ProductionFieldType", "Number"),
    QT_TRANSLATE_NOOP("ProductionFieldType", "Date"),
};

// The model's English title serves as the translation key: a Number field gives "Number", which is
// looked up in the "ProductionFieldType" context. A title without a translation comes back in
// English.
QString localizedTypeTitle(ProductionFieldType type)
{
    return QCoreApplication::translate("ProductionFieldType",
                                       ProductionFieldsModel::typeTitle(type).toUtf8().constData());
}

}

ProductionFieldsManager::ProductionFieldsManager(ModelContext& context, ToastManager& toasts, QWidget* parent)
    : QDialog(parent)
    , m_model(new ProductionFieldsModel(context, toasts, this))
    , m_list(new QWidget)
    , m_listLayout(new QVBoxLayout(m_list))
    , m_name(new QLineEdit(this))
    , m_type(new QComboBox(this))
    , m_add(new QPushButton(tr("Add Field"), this))
{
    setObjectName(QStringLiteral("productionFieldsManager"));
    setWindowTitle(tr("Production Fields"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto* existing = new QGroupBox(tr("Existing Fields"), this);
    auto* scroll = new QScrollArea(existing);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Hands m_list, made without a parent, to the scroll area, which owns it from here on.
    scroll->setWidget(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    (new QVBoxLayout(existing))->addWidget(scroll);

    auto* adding = new QGroupBox(tr("Add Field"), this);
    auto* form = new QFormLayout(adding);
    m_name->setPlaceholderText(tr("Field Name"));
    m_name->setAccessibleName(tr("Field Name"));
    // Each item carries its type as data, so the handler below does not depend on the position of
    // an item matching the value of the type.
    for (ProductionFieldType type : kProductionFieldTypes.allCases())
        m_type->addItem(localizedTypeTitle(type), int(type));
    form->addRow(tr("Field Name"), m_name);
    form->addRow(tr("Type"), m_type);
    form->addRow(m_add);

    auto* buttons = new QDialogButtonBox(this);
    m_done = buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(existing, 1);
    layout->addWidget(adding);
    layout->addWidget(buttons);

    // textEdited is sent for the user's typing but not for setText(), so the update coming back
    // from the model does not return to it.
    connect(m_name, &QLineEdit::textEdited, m_model, &ProductionFieldsModel::setNewFieldName);
    connect(m_type, &QComboBox::activated, this,
            [this](int index) { m_model->setNewFieldType(ProductionFieldType(m_type->itemData(index).toInt())); });
    connect(m_add, &QPushButton::clicked, m_model, &ProductionFieldsModel::addField);
    connect(m_model, &ProductionFieldsModel::newFieldNameChanged, this, [this] {
        // While the user types, both texts already match and nothing is set, since setText() would
        // move the cursor to the end. They differ when the model empties the name after a
        // successful add, and then the field is cleared.
        if (m_name->text() != m_model->newFieldName())
            m_name->setText(m_model->newFieldName());
        m_add->setEnabled(m_model->canAdd());
    });
    connect(m_model, &ProductionFieldsModel::fieldsChanged, this, &ProductionFieldsManager::rebuildList);
    // The model read its fields in its constructor, before these connections existed, so the first
    // state has to be fetched by hand.
    m_add->setEnabled(m_model->canAdd());
    rebuildList();
}

QWidget* ProductionFieldsManager::fieldRow(QBProductionField* field)
{
    auto* row = new QWidget(m_list);
    auto* name = new QLabel(field->name(), row);
    // The name is typed by the user; plain text keeps something like "<b>Lot</b>" from being read
    // as markup.
    name->setTextFormat(Qt::PlainText);
    name->setFont(AppTheme::label());
    auto* type = new QLabel(localizedTypeTitle(field->fieldType()), row);
    type->setFont(AppTheme::monoCaptionAdaptive());
    ThemedText::apply(type, ThemedText::Level::Secondary);
    auto* remove = new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), row);
    // The row holds on to the field's pointer, so it must not outlive the list it was built from;
    // rebuildList() replaces every row whenever the model reads its fields again.
    connect(remove, &IconActionButton::clicked, m_model, [this, field] { m_model->deleteField(field); });

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addWidget(name);
    layout->addStretch(1);
    layout->addWidget(type);
    layout->addWidget(remove);
    return row;
}

// Builds the list afresh instead of patching it. It can run in the middle of a click on one of its
// own rows, because deleteField() reads the fields again before it returns.
void ProductionFieldsManager::rebuildList()
{
    // takeAt() hands over the layout item but not its widget, so the two are disposed of
    // separately. The stretch at the end is an item without a widget and only needs the delete.
    while (QLayoutItem* item = m_listLayout->takeAt(0)) {
        // Later: the click that deletes a field comes from a button of its row.
        if (QWidget* widget = item->widget()) {
            // Deletion waits for the event loop, so without hiding, the old rows would stay
            // visible among the new ones until then.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    QList<QWidget*> rows;
    if (m_model->fields().isEmpty()) {
        auto* none = new QLabel(tr("No custom production fields defined."), m_list);
        none->setObjectName(QStringLiteral("noFieldsNote"));
        none->setFont(AppTheme::captionAdaptive());
        ThemedText::apply(none, ThemedText::Level::Tertiary);
        rows.append(none);
    }
    for (QBProductionField* field : m_model->fields())
        rows.append(fieldRow(field));
    for (QWidget* row : rows) {
        m_listLayout->addWidget(row);
        // At once rather than on the layout's next turn: the list follows the store as it changes.
        row->show();
    }
    // Takes up the spare height, so a few rows stay together at the top.
    m_listLayout->addStretch(1);
}
