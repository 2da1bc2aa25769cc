#include "Views/Inventory/BulkAddPropertiesSection.h"

#include "Models/QBCategory.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Inventory/BulkAddInlinePrompt.h"
#include "Views/Inventory/BulkAddItemsModel.h"
#include "Views/Shared/RecordPicker.h"
#include "Views/Shared/UnitChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

using Record = BulkAddItemsModel::InlineRecord;
QWidget* propertiesRow(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget, qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget) ? 1 : 0);
    return holder;
}

}

BulkAddPropertiesSection::BulkAddPropertiesSection(BulkAddItemsModel& model, QWidget* parent)
    : QGroupBox(tr("Shared Item Properties"), parent)
    , m_model(model)
    , m_applyCategory(new QCheckBox(tr("Apply Category"), this))
    , m_applyUOM(new QCheckBox(tr("Apply Unit of Measure"), this))
    , m_applyLocation(new QCheckBox(tr("Apply Location"), this))
    , m_location(new QLineEdit(this))
{
    setObjectName(QStringLiteral("sharedPropertiesSection"));
    m_applyCategory->setObjectName(QStringLiteral("applyCategory"));
    m_applyUOM->setObjectName(QStringLiteral("applyUOM"));
    m_applyLocation->setObjectName(QStringLiteral("applyLocation"));
    m_location->setObjectName(QStringLiteral("sharedLocation"));
    m_location->setPlaceholderText(tr("Location"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_applyCategory);
    layout->addWidget(buildCategoryGroup());
    layout->addWidget(m_applyUOM);
    layout->addWidget(buildUnitGroup());
    layout->addWidget(m_applyLocation);
    layout->addWidget(m_location);

    connect(m_applyCategory, &QCheckBox::toggled, &m_model, &BulkAddItemsModel::setApplyCategory);
    connect(m_applyUOM, &QCheckBox::toggled, &m_model, &BulkAddItemsModel::setApplyUOM);
    connect(m_applyLocation, &QCheckBox::toggled, &m_model, &BulkAddItemsModel::setApplyLocation);
    connect(m_location, &QLineEdit::textEdited, &m_model, &BulkAddItemsModel::setSharedLocation);
    connect(&m_model, &BulkAddItemsModel::changed, this, &BulkAddPropertiesSection::refresh);
    refresh();
}

QWidget* BulkAddPropertiesSection::addButton(const QString& objectName, int inlineRecord)
{
    auto* button = new QPushButton(SymbolImage::icon(QStringLiteral("plus.circle"), AppTheme::accent()), QString(), this);
    button->setObjectName(objectName);
    button->setFlat(true);
    connect(button, &QPushButton::clicked, this,
            [this, inlineRecord] { BulkAddInlinePrompt::open(this, m_model, Record(inlineRecord)); });
    return button;
}

QWidget* BulkAddPropertiesSection::buildCategoryGroup()
{
    m_categoryGroup = new QWidget(this);
    m_category = new QComboBox(m_categoryGroup);
    m_category->setObjectName(QStringLiteral("categoryPicker"));
    m_subcategory = new QComboBox(m_categoryGroup);
    m_subcategory->setObjectName(QStringLiteral("subcategoryPicker"));
    m_typePicker = new QComboBox(m_categoryGroup);
    m_typePicker->setObjectName(QStringLiteral("typePicker"));
    m_typeText = new QLineEdit(m_categoryGroup);
    m_typeText->setObjectName(QStringLiteral("typeText"));
    m_typeText->setPlaceholderText(tr("Type"));

    auto* rows = new QVBoxLayout(m_categoryGroup);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(propertiesRow(m_categoryGroup, {new QLabel(tr("Category"), m_categoryGroup), m_category,
                                          addButton(QStringLiteral("newCategory"), int(Record::Category))}));
    m_subcategoryRow = propertiesRow(m_categoryGroup, {new QLabel(tr("Subcategory"), m_categoryGroup), m_subcategory,
                                             addButton(QStringLiteral("newSubcategory"), int(Record::Subcategory))});
    rows->addWidget(m_subcategoryRow);
    rows->addWidget(propertiesRow(m_categoryGroup, {new QLabel(tr("Type"), m_categoryGroup), m_typePicker, m_typeText,
                                          addButton(QStringLiteral("newType"), int(Record::Type))}));

    connect(m_category, &QComboBox::activated, this, [this] {
        m_model.setSelectedCategory(RecordPicker::chosen<QBCategory>(m_category));
    });
    connect(m_subcategory, &QComboBox::activated, this, [this] {
        m_model.setSelectedSubcategory(RecordPicker::chosen<QBSubcategory>(m_subcategory));
    });
    connect(m_typePicker, &QComboBox::activated, this,
            [this] { m_model.setSelectedType(m_typePicker->currentData().toString()); });
    connect(m_typeText, &QLineEdit::textEdited, &m_model, &BulkAddItemsModel::setSelectedType);
    return m_categoryGroup;
}

QWidget* BulkAddPropertiesSection::buildUnitGroup()
{
    m_unitGroup = new QWidget(this);
    m_unit = new QComboBox(m_unitGroup);
    m_unit->setObjectName(QStringLiteral("unitPicker"));
    for (const QString& unit : UnitChoices::standardUnits())
        m_unit->addItem(unit, unit);
    m_unit->addItem(tr("Custom"), UnitChoices::kCustomMarker.toString());
    m_customUnit = new QLineEdit(m_unitGroup);
    m_customUnit->setObjectName(QStringLiteral("customUnit"));
    m_customUnit->setPlaceholderText(tr("Custom unit"));
    m_unitsPerLabel = new QLabel(m_unitGroup);
    m_unitsPerLabel->setObjectName(QStringLiteral("unitsPerLabel"));
    m_unitsPerPackage = new QSpinBox(m_unitGroup);
    m_unitsPerPackage->setObjectName(QStringLiteral("unitsPerPackage"));
    m_unitsPerPackage->setRange(0, std::numeric_limits<int>::max());
    m_unitsPerPackage->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_unitsPerPackage->setGroupSeparatorShown(true);
    m_unitsPerPackage->setAlignment(Qt::AlignRight);
    m_unitsPerPackage->setFont(AppTheme::monoBody());
    m_unitsPerPackage->setFixedWidth(80);

    m_unitsPerRow = propertiesRow(m_unitGroup, {m_unitsPerLabel});
    static_cast<QHBoxLayout*>(m_unitsPerRow->layout())->addStretch(1);
    m_unitsPerRow->layout()->addWidget(m_unitsPerPackage);
    auto* rows = new QVBoxLayout(m_unitGroup);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(propertiesRow(m_unitGroup, {new QLabel(tr("Unit"), m_unitGroup), m_unit}));
    rows->addWidget(m_customUnit);
    rows->addWidget(m_unitsPerRow);

    connect(m_unit, &QComboBox::activated, this, [this] { m_model.setUnitOfMeasure(m_unit->currentData().toString()); });
    connect(m_customUnit, &QLineEdit::textEdited, &m_model, &BulkAddItemsModel::setCustomUOM);
    connect(m_unitsPerPackage, &QSpinBox::valueChanged, this, [this](int units) { m_model.setUnitsPerPackage(units); });
    return m_unitGroup;
}

void BulkAddPropertiesSection::refresh()
{
    {
        const QSignalBlocker a(m_applyCategory), b(m_applyUOM), c(m_applyLocation);
        m_applyCategory->setChecked(m_model.applyCategory());
        m_applyUOM->setChecked(m_model.applyUOM());
        m_applyLocation->setChecked(m_model.applyLocation());
    }
    m_categoryGroup->setVisible(m_model.applyCategory());
    m_unitGroup->setVisible(m_model.applyUOM());
    m_location->setVisible(m_model.applyLocation());
    if (m_location->text() != m_model.sharedLocation())
        m_location->setText(m_model.sharedLocation());
    refreshTaxonomyPickers();

    {
        const QSignalBlocker block(m_unit);
        m_unit->setCurrentIndex(m_unit->findData(m_model.unitOfMeasure()));
    }
    const bool custom = m_model.unitOfMeasure() == UnitChoices::kCustomMarker;
    m_customUnit->setVisible(custom);
    if (m_customUnit->text() != m_model.customUOM())
        m_customUnit->setText(m_model.customUOM());
    const QString unit = m_model.bulkEffectiveUOM();
    m_unitsPerRow->setVisible(unit != UnitChoices::kEach);
    m_unitsPerLabel->setText(UnitChoices::unitsPerLabel(unit));
    if (m_unitsPerPackage->value() != m_model.unitsPerPackage()) {
        const QSignalBlocker block(m_unitsPerPackage);
        m_unitsPerPackage->setValue(int(std::clamp<qint64>(m_model.unitsPerPackage(), 0, std::numeric_limits<int>::max())));
    }
}

void BulkAddPropertiesSection::refreshTaxonomyPickers()
{
    const QString none = tr("None");
    RecordPicker::sync(m_category, RecordPicker::entriesOf(m_model.categories(), none),
                       RecordPicker::valueOf(m_model.selectedCategory()));
    m_subcategoryRow->setVisible(m_model.selectedCategory() != nullptr);
    RecordPicker::sync(m_subcategory, RecordPicker::entriesOf(m_model.filteredSubcategories(), none),
                       RecordPicker::valueOf(m_model.selectedSubcategory()));
    const QList<QBItemType*> types = m_model.filteredItemTypes();
    RecordPicker::sync(m_typePicker, RecordPicker::namesOf(types, none), m_model.selectedType());
    m_typePicker->setVisible(!types.isEmpty());
    m_typeText->setVisible(types.isEmpty());
    if (m_typeText->text() != m_model.selectedType())
        m_typeText->setText(m_model.selectedType());
}
