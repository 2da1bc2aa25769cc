#include "Views/Inventory/BulkEditInventoryView.h"

#include "Models/QBCategory.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/SegmentedStyle.h"
#include "Views/Shared/ColumnScrollArea.h"
#include "Views/Shared/SheetTopRow.h"
#include "Views/Shared/ThemedLabel.h"
#include "Views/Shared/ToastOverlay.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

BulkEditInventoryView::BulkEditInventoryView(ModelContext& context, QSet<PersistentIdentifier> selectedIDs,
                                             std::function<void()> onComplete, QWidget* parent,
                                             InventoryFormServices services)
    : QDialog(parent)
    , m_model(new BulkEditInventoryModel(context, std::move(selectedIDs), std::move(onComplete), services, this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
    , m_apply(new QPushButton(m_model->applyTitle(), this))
{
    setObjectName(QStringLiteral("bulkEditSheet"));
    setWindowTitle(tr("Bulk Edit"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(kMinimumSize, kMinimumSize);
    resize(480, 640);
    m_apply->setDefault(true);

    QHBoxLayout* topRow = SheetTopRow::make(m_cancel, SheetTopRow::title(tr("Bulk Edit"), this), m_apply);

    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setSpacing(12);
    column->addWidget(ThemedLabel::make(m_model->headerText(), AppTheme::label(), ThemedText::Level::Secondary, form));
    BulkEditState& state = m_model->state();
    QVBoxLayout* section = nullptr;

    addSection(column, tr("Category"), &section);
    QCheckBox* toggle = addSwitch(section, tr("Change Category"), &BulkEditState::applyCategory);
    m_category = new QComboBox(form);
    m_category->setAccessibleName(tr("Category"));
    section->addWidget(m_category);
    showWhile(toggle, m_category);
    connect(m_category, &QComboBox::activated, this, [this](int index) {
        m_model->state().selectedCategory = index > 0 ? m_model->categories().value(index - 1) : nullptr;
    });

    addSection(column, tr("Subcategory"), &section);
    toggle = addSwitch(section, tr("Change Subcategory"), &BulkEditState::applySubcategory);
    m_subcategory = new QComboBox(form);
    m_subcategory->setAccessibleName(tr("Subcategory"));
    section->addWidget(m_subcategory);
    showWhile(toggle, m_subcategory);
    connect(m_subcategory, &QComboBox::activated, this, [this](int index) {
        m_model->state().selectedSubcategory = index > 0 ? m_model->allSubcategories().value(index - 1) : nullptr;
    });

    addSection(column, tr("Type"), &section);
    m_typeSwitch = addSwitch(section, tr("Change Type"), &BulkEditState::applyType);
    m_typePicker = new QComboBox(form);
    m_typePicker->setAccessibleName(tr("Type"));
    m_typeField = new QLineEdit(form);
    m_typeField->setPlaceholderText(tr("Type"));
    section->addWidget(m_typePicker);
    section->addWidget(m_typeField);
    connect(m_typeSwitch, &QCheckBox::toggled, this, &BulkEditInventoryView::fillPickers);
    connect(m_typePicker, &QComboBox::activated, this,
            [this](int index) { m_model->state().selectedType = m_typePicker->itemData(index).toString(); });
    connect(m_typeField, &QLineEdit::textEdited, this, [this](const QString& text) { m_model->state().selectedType = text; });

    addSection(column, tr("Location"), &section);
    toggle = addSwitch(section, tr("Change Location"), &BulkEditState::applyLocation);
    m_location = new QLineEdit(form);
    m_location->setPlaceholderText(tr("Location"));
    section->addWidget(m_location);
    showWhile(toggle, m_location);
    connect(m_location, &QLineEdit::textEdited, this, [this](const QString& text) { m_model->state().location = text; });

    addSection(column, tr("Reorder Point"), &section);
    toggle = addSwitch(section, tr("Change Reorder Point"), &BulkEditState::applyReorderPoint);
    auto* stepper = new QWidget(form);
    auto* stepperRow = new QHBoxLayout(stepper);
    stepperRow->setContentsMargins(0, 0, 0, 0);
    m_reorderLabel = new QLabel(stepper);
    m_reorder = new QSpinBox(stepper);
    m_reorder->setRange(0, int(BulkEditInventoryModel::kMaxReorderPoint));
    stepperRow->addWidget(m_reorderLabel, 1);
    stepperRow->addWidget(m_reorder);
    section->addWidget(stepper);
    showWhile(toggle, stepper);
    connect(m_reorder, &QSpinBox::valueChanged, this, [this](int value) {
        m_model->state().reorderPoint = value;
        m_reorderLabel->setText(tr("Reorder at: %1").arg(value));
    });
    m_reorderLabel->setText(tr("Reorder at: %1").arg(0));

    addSection(column, tr("Sale Price"), &section);
    toggle = addSwitch(section, tr("Change Sale Price"), &BulkEditState::applySalePrice);
    m_salePrice = new QLineEdit(form);
    m_salePrice->setPlaceholderText(tr("Sale Price"));
    section->addWidget(m_salePrice);
    showWhile(toggle, m_salePrice);
    connect(m_salePrice, &QLineEdit::editingFinished, this, [this] {
        if (const std::optional<Decimal> amount = readAmount(m_salePrice->text()))
            m_model->state().salePrice = *amount;
        showSalePrice();
    });
    showSalePrice();

    addSection(column, tr("Sync Flags"), &section);
    const struct {
        const char* change;
        const char* value;
        bool BulkEditState::*apply;
        bool BulkEditState::*flag;
    } flags[] = {
        {QT_TR_NOOP("Change Sync to Square"), QT_TR_NOOP("Sync to Square"), &BulkEditState::applySyncToSquare,
         &BulkEditState::syncToSquare},
        {QT_TR_NOOP("Change Sync to Google"), QT_TR_NOOP("Sync to Google Sheets"), &BulkEditState::applySyncToGoogle,
         &BulkEditState::syncToGoogle},
        {QT_TR_NOOP("Change Sync to Shopify"), QT_TR_NOOP("Sync to Shopify"), &BulkEditState::applySyncToShopify,
         &BulkEditState::syncToShopify},
    };
    for (const auto& entry : flags) {
        toggle = addSwitch(section, tr(entry.change), entry.apply);
        auto* value = new QCheckBox(tr(entry.value), form);
        section->addWidget(value);
        showWhile(toggle, value);
        connect(value, &QCheckBox::toggled, this, [this, flag = entry.flag](bool on) { m_model->state().*flag = on; });
    }

    addSection(column, tr("Item Type"), &section);
    toggle = addSwitch(section, tr("Change Item Type"), &BulkEditState::applyIsComponent);
    auto* kinds = new QWidget(form);
    auto* kindRow = new QHBoxLayout(kinds);
    kindRow->setContentsMargins(0, 0, 0, 0);
    kindRow->setSpacing(0);
    auto* group = new QButtonGroup(kinds);
    for (const bool component : {false, true}) {
        auto* segment = new QPushButton(component ? tr("Internal Component") : tr("Product"), kinds);
        group->addButton(segment, int(component));
        kindRow->addWidget(segment, 1);
    }
    SegmentedStyle::apply(group->buttons());
    group->button(int(state.isComponent))->setChecked(true);
    section->addWidget(kinds);
    showWhile(toggle, kinds);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { m_model->state().isComponent = id == 1; });
    column->addStretch(1);

    auto* scroll = new ColumnScrollArea(this);
    scroll->setWidget(form);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topRow);
    layout->addWidget(scroll, 1);
    // The errors of an apply are told over the sheet that stays open.
    new ToastOverlay(this, *services.toasts);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_apply, &QPushButton::clicked, m_model, &BulkEditInventoryModel::applyChanges);
    connect(m_model, &BulkEditInventoryModel::finished, this, &QDialog::accept);
    fillPickers();
    refresh();
}

QWidget* BulkEditInventoryView::addSection(QVBoxLayout* column, const QString& title, QVBoxLayout** section)
{
    auto* box = new QWidget(column->parentWidget());
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(ThemedLabel::make(title, AppTheme::label(), ThemedText::Level::Secondary, box));
    column->addWidget(box);
    *section = layout;
    return box;
}

QCheckBox* BulkEditInventoryView::addSwitch(QVBoxLayout* section, const QString& title, bool BulkEditState::*apply)
{
    auto* toggle = new QCheckBox(title, section->parentWidget());
    section->addWidget(toggle);
    m_switches.append(toggle);
    connect(toggle, &QCheckBox::toggled, this, [this, apply](bool on) {
        m_model->state().*apply = on;
        refresh();
    });
    return toggle;
}

void BulkEditInventoryView::showWhile(QCheckBox* toggle, QWidget* control)
{
    control->setVisible(toggle->isChecked());
    connect(toggle, &QCheckBox::toggled, control, &QWidget::setVisible);
}

QCheckBox* BulkEditInventoryView::changeSwitch(const QString& title) const
{
    for (QCheckBox* toggle : m_switches) {
        if (toggle->text() == title)
            return toggle;
    }
    return nullptr;
}

void BulkEditInventoryView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_model->appear();
    fillPickers();
}

void BulkEditInventoryView::fillPickers()
{
    const BulkEditState& state = m_model->state();
    m_category->clear();
    m_category->addItem(tr("None"));
    for (const QBCategory* category : m_model->categories())
        m_category->addItem(category->name());
    m_category->setCurrentIndex(int(m_model->categories().indexOf(state.selectedCategory)) + 1);

    m_subcategory->clear();
    m_subcategory->addItem(tr("None"));
    for (const QBSubcategory* subcategory : m_model->allSubcategories())
        m_subcategory->addItem(BulkEditInventoryModel::subcategoryLabel(*subcategory));
    m_subcategory->setCurrentIndex(int(m_model->allSubcategories().indexOf(state.selectedSubcategory)) + 1);

    m_typePicker->clear();
    m_typePicker->addItem(tr("None"), QString());
    for (const QBItemType* type : m_model->allItemTypes())
        m_typePicker->addItem(type->name(), type->name());
    m_typePicker->setCurrentIndex(std::max(0, m_typePicker->findData(state.selectedType)));
    m_typeField->setText(state.selectedType);
    // Without any item type the name is typed instead of picked.
    const bool picking = !m_model->allItemTypes().isEmpty();
    m_typePicker->setVisible(m_typeSwitch->isChecked() && picking);
    m_typeField->setVisible(m_typeSwitch->isChecked() && !picking);
}

std::optional<Decimal> BulkEditInventoryView::readAmount(const QString& text)
{
    // The amount as the language writes it, its currency sign and grouping dropped.
    const QLocale locale;
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += QChar(u'0' + c.digitValue());
        else if (c == locale.decimalPoint().front())
            digits += u'.';
        else if (c == u'-' || c == locale.negativeSign().front())
            digits += u'-';
    }
    return Decimal::fromString(digits);
}

void BulkEditInventoryView::showSalePrice()
{
    m_salePrice->setText(LocaleFormatter::shared().currency(m_model->state().salePrice, u"USD"));
}

void BulkEditInventoryView::refresh()
{
    m_apply->setEnabled(m_model->state().hasChanges());
}
