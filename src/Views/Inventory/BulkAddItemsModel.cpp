#include "Views/Inventory/BulkAddItemsModel.h"

#include "Models/QBCategory.h"
#include "Models/QBComponentField.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Platform/DayText.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Services/SKUGenerator.h"
#include "Views/Inventory/ComponentValueText.h"
#include "Views/Shared/SaveFeedback.h"
#include "Views/Shared/UnitChoices.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBulkAdd, "com.marrowindgear.quenbridge.BulkAddItemsView")

namespace {

// An unreadable count is one piece; an unreadable cost is free.
qint64 rowQuantity(const BulkAddRow& row)
{
    return UserInput::wholeNumber(row.quantity).value_or(1);
}

Decimal rowUnitCost(const BulkAddRow& row)
{
    return UserInput::leadingDecimal(row.unitCostString).value_or(Decimal());
}

}

BulkAddItemsModel::BulkAddItemsModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_toasts(toasts)
{
}

void BulkAddItemsModel::fetchData()
{
    m_choices = TaxonomyChoices::fetch(m_context);
    auto fields = QBComponentField::liveFieldsAddingDefaults(m_context);
    if (fields) {
        m_componentFields = fields.value();
    } else {
        // An empty list here must not add the built-in fields a second time.
        qCWarning(lcBulkAdd) << "Could not load component fields:" << fields.error().message;
        m_componentFields.clear();
    }
    resetSharedFieldInputs();
    Q_EMIT listsChanged();
    Q_EMIT changed();
}

void BulkAddItemsModel::resetSharedFieldInputs()
{
    for (const QBComponentField* field : std::as_const(m_componentFields)) {
        m_sharedFieldToggles.insert(field->name(), false);
        m_sharedFieldValues.insert(field->name(), QString());
    }
}

void BulkAddItemsModel::reloadComponentFields()
{
    FetchDescriptor<QBComponentField> bySortOrder;
    bySortOrder.sortFields = {SortField::ascendingBy(QBComponentField::SortOrder)};
    auto fields = m_context.fetchLive(bySortOrder);
    m_componentFields = fields ? fields.value() : QList<QBComponentField*>();
}

bool BulkAddItemsModel::createAll()
{
    const QList<BulkAddRow> rows = validRows();
    const QMap<QString, QString> componentValues = sharedComponentValues();
    const bool withCategory = m_applyCategory && m_selectedCategory;
    const std::optional<QString> categoryName =
        withCategory ? std::optional<QString>(m_selectedCategory->name()) : std::nullopt;
    const std::optional<QString> typeName =
        m_applyCategory && !m_selectedType.isEmpty() ? std::optional<QString>(m_selectedType) : std::nullopt;

    QList<PersistentModel*> inserted;
    for (const BulkAddRow& row : rows) {
        const QString name = UserInput::trimmed(row.name);
        const QString sku = SKUGenerator::generate(SKUFormat::Auto, name, categoryName, typeName);
        auto item = std::make_unique<QBInventoryItem>(name, sku, rowQuantity(row), rowUnitCost(row), 0, 0);
        item->setIsComponent(m_isInternalComponent);
        if (m_isInternalComponent)
            item->setComponentFields(componentValues);
        applySharedProperties(*item);
        inserted.append(m_context.insert(std::move(item)));
    }
    if (!SaveFeedback::save(m_context, inserted, {}, m_toasts))
        return false;

    const qsizetype count = rows.size();
    QString message;
    if (m_isInternalComponent)
        message = count == 1 ? tr("Created %1 internal component") : tr("Created %1 internal components");
    else
        message = count == 1 ? tr("Created %1 product") : tr("Created %1 products");
    m_toasts.show(message.arg(count), QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    return true;
}

QMap<QString, QString> BulkAddItemsModel::sharedComponentValues() const
{
    QMap<QString, QString> values;
    for (const QBComponentField* field : m_componentFields) {
        if (!m_sharedFieldToggles.value(field->name()))
            continue;
        const QString value = UserInput::trimmed(m_sharedFieldValues.value(field->name()));
        if (!value.isEmpty())
            values.insert(field->name(), value);
    }
    return values;
}

void BulkAddItemsModel::applySharedProperties(QBInventoryItem& item) const
{
    if (m_applyCategory && m_selectedCategory) {
        item.setCategory(m_selectedCategory);
        item.setSubcategory(m_selectedSubcategory);
        if (!m_selectedType.isEmpty())
            item.setType(m_selectedType);
    }
    if (m_applyUOM) {
        QString unit = bulkEffectiveUOM();
        if (unit.isEmpty())
            unit = UnitChoices::kEach.toString();
        item.setUnitOfMeasure(unit);
        item.setUnitsPerPackage(unit == UnitChoices::kEach || m_unitsPerPackage < 1 ? 1 : m_unitsPerPackage);
    }
    if (m_applyLocation) {
        const QString location = UserInput::trimmed(m_sharedLocation);
        if (!location.isEmpty())
            item.setLocation(location);
    }
}

void BulkAddItemsModel::setInternalComponent(bool on)
{
    m_isInternalComponent = on;
    Q_EMIT changed();
}

void BulkAddItemsModel::setSharedFieldToggle(const QString& fieldName, bool on)
{
    m_sharedFieldToggles.insert(fieldName, on);
    Q_EMIT changed();
}

void BulkAddItemsModel::setSharedFieldValue(const QString& fieldName, const QString& value)
{
    m_sharedFieldValues.insert(fieldName, value);
    Q_EMIT changed();
}

QDate BulkAddItemsModel::sharedFieldDate(const QString& fieldName) const
{
    return DayText::parse(m_sharedFieldValues.value(fieldName)).value_or(QDate::currentDate());
}

void BulkAddItemsModel::setSharedFieldDate(const QString& fieldName, QDate day)
{
    setSharedFieldValue(fieldName, DayText::format(day));
}

bool BulkAddItemsModel::isDateField(const QString& fieldName)
{
    return ComponentValueText::isDateField(fieldName);
}

void BulkAddItemsModel::setApplyCategory(bool on)
{
    m_applyCategory = on;
    Q_EMIT changed();
}

void BulkAddItemsModel::setSelectedCategory(QBCategory* category)
{
    m_selectedCategory = category;
    m_selectedSubcategory = nullptr;
    m_selectedType.clear();
    Q_EMIT changed();
}

void BulkAddItemsModel::setSelectedSubcategory(QBSubcategory* subcategory)
{
    m_selectedSubcategory = subcategory;
    m_selectedType.clear();
    Q_EMIT changed();
}

void BulkAddItemsModel::setSelectedType(const QString& type)
{
    m_selectedType = type;
    Q_EMIT changed();
}

QList<QBSubcategory*> BulkAddItemsModel::filteredSubcategories() const
{
    return m_choices.subcategoriesOf(m_selectedCategory);
}

QList<QBItemType*> BulkAddItemsModel::filteredItemTypes() const
{
    return m_choices.itemTypesFor(m_selectedCategory, m_selectedSubcategory);
}

void BulkAddItemsModel::setApplyUOM(bool on)
{
    m_applyUOM = on;
    Q_EMIT changed();
}

void BulkAddItemsModel::setUnitOfMeasure(const QString& unit)
{
    m_unitOfMeasure = unit;
    Q_EMIT changed();
}

void BulkAddItemsModel::setCustomUOM(const QString& unit)
{
    m_customUOM = unit;
    Q_EMIT changed();
}

void BulkAddItemsModel::setUnitsPerPackage(qint64 units)
{
    m_unitsPerPackage = units;
    Q_EMIT changed();
}

QString BulkAddItemsModel::bulkEffectiveUOM() const
{
    return UnitChoices::effectiveUnit(m_unitOfMeasure, m_customUOM);
}

void BulkAddItemsModel::setApplyLocation(bool on)
{
    m_applyLocation = on;
    Q_EMIT changed();
}

void BulkAddItemsModel::setSharedLocation(const QString& location)
{
    m_sharedLocation = location;
    Q_EMIT changed();
}

void BulkAddItemsModel::addRow()
{
    m_rows.append(BulkAddRow{});
    Q_EMIT changed();
}

void BulkAddItemsModel::removeRow(const QUuid& id)
{
    m_rows.removeIf([&](const BulkAddRow& row) { return row.id == id; });
    if (m_rows.isEmpty())
        m_rows.append(BulkAddRow{});
    Q_EMIT changed();
}

BulkAddRow* BulkAddItemsModel::row(const QUuid& id)
{
    for (BulkAddRow& row : m_rows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

void BulkAddItemsModel::setRowName(const QUuid& id, const QString& name)
{
    if (BulkAddRow* edited = row(id)) {
        edited->name = name;
        Q_EMIT changed();
    }
}

void BulkAddItemsModel::setRowQuantity(const QUuid& id, const QString& quantity)
{
    if (BulkAddRow* edited = row(id)) {
        edited->quantity = quantity;
        Q_EMIT changed();
    }
}

void BulkAddItemsModel::setRowUnitCost(const QUuid& id, const QString& unitCost)
{
    if (BulkAddRow* edited = row(id)) {
        edited->unitCostString = unitCost;
        Q_EMIT changed();
    }
}

QList<BulkAddRow> BulkAddItemsModel::validRows() const
{
    QList<BulkAddRow> valid;
    for (const BulkAddRow& row : m_rows) {
        if (!UserInput::isBlank(row.name))
            valid.append(row);
    }
    return valid;
}

QString BulkAddItemsModel::createButtonTitle() const
{
    const qsizetype count = validRows().size();
    return (count == 1 ? tr("Create %1 Item") : tr("Create %1 Items")).arg(count);
}

Decimal BulkAddItemsModel::totalUnits() const
{
    Decimal total;
    for (const BulkAddRow& row : validRows())
        total += Decimal(rowQuantity(row));
    return total;
}

Decimal BulkAddItemsModel::totalCost() const
{
    Decimal total;
    for (const BulkAddRow& row : validRows())
        total += Decimal(rowQuantity(row)) * rowUnitCost(row);
    return total;
}

QString BulkAddItemsModel::summaryText() const
{
    const qsizetype count = validRows().size();
    return (count == 1 ? tr("%1 item, %2 total units") : tr("%1 items, %2 total units"))
        .arg(count)
        .arg(totalUnits().toString());
}

QString BulkAddItemsModel::totalText() const
{
    return tr("Total: %1").arg(LocaleFormatter::shared().currency(totalCost()));
}

void BulkAddItemsModel::setPendingName(InlineRecord record, const QString& name)
{
    m_pendingNames.insert(record, name);
}

bool BulkAddItemsModel::create(InlineRecord record)
{
    const QString name = UserInput::trimmed(pendingName(record));
    if (name.isEmpty())
        return false;
    const bool created = record == InlineRecord::ComponentField ? createComponentField(name)
                                                                : createTaxonomyRecord(record, name);
    if (created)
        m_pendingNames.remove(record);
    Q_EMIT changed();
    return created;
}

bool BulkAddItemsModel::createComponentField(const QString& name)
{
    auto* field = m_context.insert(QBComponentField::userField(name, m_componentFields.size()));
    if (!SaveFeedback::save(m_context, {field}, {}, m_toasts))
        return false;
    reloadComponentFields();
    m_sharedFieldToggles.insert(name, false);
    m_sharedFieldValues.insert(name, QString());
    Q_EMIT listsChanged();
    return true;
}

bool BulkAddItemsModel::createTaxonomyRecord(InlineRecord record, const QString& name)
{
    PersistentModel* inserted = nullptr;
    switch (record) {
    case InlineRecord::Category:
        inserted = m_context.create<QBCategory>(name);
        break;
    case InlineRecord::Subcategory:
        inserted = m_context.create<QBSubcategory>(name, m_selectedCategory);
        break;
    case InlineRecord::Type:
        inserted = m_context.create<QBItemType>(name, m_selectedCategory, m_selectedSubcategory);
        break;
    case InlineRecord::ComponentField:
        return false;
    }
    if (!SaveFeedback::save(m_context, {inserted}, {}, m_toasts))
        return false;
    if (record == InlineRecord::Category)
        setSelectedCategory(static_cast<QBCategory*>(inserted));
    else if (record == InlineRecord::Subcategory)
        setSelectedSubcategory(static_cast<QBSubcategory*>(inserted));
    else
        setSelectedType(name);
    fetchData();
    return true;
}
