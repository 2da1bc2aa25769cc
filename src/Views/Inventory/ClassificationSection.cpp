/*
 * Draws the three classification choices from the form model and hands the user's picks back to
 * it. The widgets are no store of their own: a pick or a keystroke goes to a setter of the model,
 * and whenever the model emits changed, refresh() redraws everything from its state. The handlers
 * listen to activated and textEdited, which Qt emits for user actions alone, so refresh() can fill
 * the widgets without calling the setters again.
 */
#include "Views/Inventory/ClassificationSection.h"

#include "Models/QBCategory.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Views/Inventory/FormSectionRows.h"
#include "Views/Inventory/InventoryFormModel.h"
#include "Views/Inventory/InventoryFormPrompt.h"
#include "Views/Shared/RecordPicker.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* picker(const char* objectName, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(objectName));
    return combo;
}

}

ClassificationSection::ClassificationSection(InventoryFormModel& model, QWidget* parent)
    : QGroupBox(tr("Classification"), parent)
    , m_model(model)
    , m_category(picker("categoryPicker", this))
    , m_subcategory(picker("subcategoryPicker", this))
    , m_typePicker(picker("typePicker", this))
    , m_typeText(new QLineEdit(this))
{
    setObjectName(QStringLiteral("classificationSection"));
    m_typeText->setObjectName(QStringLiteral("typeText"));
    m_typeText->setPlaceholderText(tr("Type"));
    QPushButton* newCategory = FormSectionRows::plusButton("newCategory", this);
    QPushButton* newSubcategory = FormSectionRows::plusButton("newSubcategory", this);
    QPushButton* newType = FormSectionRows::plusButton("newType", this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FormSectionRows::row({new QLabel(tr("Category"), this), m_category, newCategory}, this, 0));
    // Kept as a member so that refresh() can hide label, picker and "+" button together.
    m_subcategoryRow =
        FormSectionRows::row({new QLabel(tr("Subcategory"), this), m_subcategory, newSubcategory}, this, 0);
    layout->addWidget(m_subcategoryRow);
    layout->addWidget(
        FormSectionRows::row({new QLabel(tr("Type"), this), m_typePicker, m_typeText, newType}, this, 0));
    for (QComboBox* combo : {m_category, m_subcategory, m_typePicker})
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_typeText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(m_category, &QComboBox::activated, this,
            [this] { m_model.setSelectedCategory(RecordPicker::chosen<QBCategory>(m_category)); });
    connect(m_subcategory, &QComboBox::activated, this,
            [this] { m_model.setSelectedSubcategory(RecordPicker::chosen<QBSubcategory>(m_subcategory)); });
    // The type is stored as a name, not as a record, so the picker passes its entry's text to the
    // same setType() that the free text field uses.
    connect(m_typePicker, &QComboBox::activated, this,
            [this] { m_model.setType(m_typePicker->currentData().toString()); });
    connect(m_typeText, &QLineEdit::textEdited, &m_model, &InventoryFormModel::setType);
    connect(newCategory, &QPushButton::clicked, this, [this] { openPrompt(InlineRecord::Category); });
    connect(newSubcategory, &QPushButton::clicked, this, [this] { openPrompt(InlineRecord::Subcategory); });
    connect(newType, &QPushButton::clicked, this, [this] { openPrompt(InlineRecord::Type); });
    connect(&m_model, &InventoryFormModel::changed, this, &ClassificationSection::refresh);
    // The first drawing, as changed reports only later changes; it also settles which of the two
    // type widgets is seen.
    refresh();
}

void ClassificationSection::openPrompt(InlineRecord record)
{
    InventoryFormPrompt::open(this, m_model, record);
}

void ClassificationSection::refresh()
{
    const InventoryFormState& state = m_model.state();
    const QString none = tr("None");
    RecordPicker::sync(m_category, RecordPicker::entriesOf(m_model.categories(), none),
                       RecordPicker::valueOf(state.selectedCategory));
    // Without a category there is nothing to narrow subcategories by, so the whole row goes.
    m_subcategoryRow->setVisible(state.selectedCategory != nullptr);
    RecordPicker::sync(m_subcategory, RecordPicker::entriesOf(m_model.filteredSubcategories(), none),
                       RecordPicker::valueOf(state.selectedSubcategory));
    // Fetched once, so that the entries and the visibility below rest on the same list: with two
    // types the picker shows, with none the text field takes its place.
    const QList<QBItemType*> types = m_model.filteredItemTypes();
    // A type matching no offered name shows no entry and stays as it is.
    RecordPicker::sync(m_typePicker, RecordPicker::namesOf(types, none), state.type);
    m_typePicker->setVisible(!types.isEmpty());
    m_typeText->setVisible(types.isEmpty());
    // Filled even while hidden, so it already holds the current type when the last qualifying type
    // drops out.
    FormSectionRows::setText(m_typeText, state.type);
}
