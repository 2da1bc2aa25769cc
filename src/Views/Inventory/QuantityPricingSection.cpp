#include "Views/Inventory/QuantityPricingSection.h"

#include "Theme/AppTheme.h"
#include "Views/Inventory/FormSectionRows.h"
#include "Views/Inventory/InventoryFormModel.h"
#include "Views/Shared/LineEdits.h"
#include "Views/Shared/UnitChoices.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

QuantityPricingSection::QuantityPricingSection(InventoryFormModel& model, QWidget* parent)
    : QGroupBox(tr("Quantity & Pricing"), parent)
    , m_model(model)
    , m_quantity(countField("quantity", &InventoryFormState::quantity, WholeNumberField::Focus::SelectsAll))
    , m_unit(new QComboBox(this))
    , m_customUnit(new QLineEdit(this))
    , m_unitsPerLabel(new QLabel(this))
    , m_unitsPerPackage(countField("unitsPerPackage", &InventoryFormState::unitsPerPackage))
    , m_unitCost(amountField("unitCost", &InventoryFormState::unitCostString))
    , m_salePrice(amountField("salePrice", &InventoryFormState::salePriceString))
    , m_reorderPoint(countField("reorderPoint", &InventoryFormState::reorderPoint))
    , m_reorderQuantity(countField("reorderQuantity", &InventoryFormState::reorderQuantity))
{
    setObjectName(QStringLiteral("quantityPricingSection"));
    m_unitsPerPackage->setPlaceholderText(QStringLiteral("1"));
    m_unit->setObjectName(QStringLiteral("unitPicker"));
    m_unit->setFixedWidth(kUnitWidth);
    for (const QString& unit : UnitChoices::standardUnits())
        m_unit->addItem(unit, unit);
    m_unit->addItem(tr("Custom"), UnitChoices::kCustomMarker.toString());
    m_customUnit->setObjectName(QStringLiteral("customUnit"));
    m_customUnit->setPlaceholderText(tr("e.g. spool"));
    m_customUnit->setAlignment(Qt::AlignRight);
    m_customUnit->setFixedWidth(kUnitWidth);
    m_unitsPerLabel->setObjectName(QStringLiteral("unitsPerLabel"));

    m_customUnitRow = FormSectionRows::labelled(tr("Custom Unit"), m_customUnit, this);
    m_unitsPerRow = FormSectionRows::row({m_unitsPerLabel, m_unitsPerPackage}, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FormSectionRows::labelled(tr("Quantity"), m_quantity, this));
    layout->addWidget(FormSectionRows::labelled(tr("Unit of Measure"), m_unit, this));
    layout->addWidget(m_customUnitRow);
    layout->addWidget(m_unitsPerRow);
    layout->addWidget(FormSectionRows::labelled(tr("Unit Cost"), m_unitCost, this));
    layout->addWidget(FormSectionRows::labelled(tr("Sale Price"), m_salePrice, this));
    layout->addWidget(FormSectionRows::labelled(tr("Reorder Point"), m_reorderPoint, this));
    layout->addWidget(FormSectionRows::labelled(tr("Reorder Quantity"), m_reorderQuantity, this));

    connect(m_unit, &QComboBox::activated, this, [this] {
        m_model.state().unitOfMeasure = m_unit->currentData().toString();
        m_model.edited();
    });
    connect(m_customUnit, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.state().customUOM = text;
        m_model.edited();
    });
    connect(&m_model, &InventoryFormModel::changed, this, &QuantityPricingSection::refresh);
    refresh();
}

WholeNumberField* QuantityPricingSection::countField(const char* objectName, qint64 InventoryFormState::*field,
                                                     WholeNumberField::Focus focus)
{
    auto* number = new WholeNumberField(this, focus);
    number->setObjectName(QLatin1String(objectName));
    number->setFont(AppTheme::monoBody());
    number->setAlignment(Qt::AlignRight);
    number->setFixedWidth(kNumberWidth);
    number->setPlaceholderText(QStringLiteral("0"));
    connect(number, &WholeNumberField::valueEdited, this, [this, field](qint64 value) {
        m_model.state().*field = value;
        m_model.edited();
    });
    return number;
}

QLineEdit* QuantityPricingSection::amountField(const char* objectName, QString InventoryFormState::*field)
{
    auto* amount = new QLineEdit(this);
    amount->setObjectName(QLatin1String(objectName));
    amount->setFont(AppTheme::monoBody());
    amount->setAlignment(Qt::AlignRight);
    amount->setFixedWidth(kNumberWidth);
    amount->setPlaceholderText(LineEdits::amountPlaceholder());
    connect(amount, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        m_model.state().*field = text;
        m_model.edited();
    });
    return amount;
}

void QuantityPricingSection::refresh()
{
    const InventoryFormState& state = m_model.state();
    m_quantity->setValue(state.quantity);
    m_unitsPerPackage->setValue(state.unitsPerPackage);
    m_reorderPoint->setValue(state.reorderPoint);
    m_reorderQuantity->setValue(state.reorderQuantity);
    FormSectionRows::setText(m_unitCost, state.unitCostString);
    FormSectionRows::setText(m_salePrice, state.salePriceString);
    {
        const QSignalBlocker block(m_unit);
        m_unit->setCurrentIndex(m_unit->findData(state.unitOfMeasure));
    }
    m_customUnitRow->setVisible(state.unitOfMeasure == UnitChoices::kCustomMarker);
    FormSectionRows::setText(m_customUnit, state.customUOM);
    const QString unit = state.effectiveUOM();
    m_unitsPerRow->setVisible(unit != UnitChoices::kEach);
    m_unitsPerLabel->setText(UnitChoices::unitsPerLabel(unit));
}
